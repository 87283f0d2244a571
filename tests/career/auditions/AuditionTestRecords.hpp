#pragma once

#include <cstdint>
#include <string>

#include "state/TitleRecords.hpp"

namespace lumora::testing {

// A role of the actor as the casting board makes it, at the given stage; tests change the
// fields that matter to them.
inline Audition actorRole(std::int64_t filmId, std::int64_t stage, std::string title = "Role") {
  Audition a;
  a.filmId = filmId;
  a.typeOfFilm = kFeatureFilm;
  a.isPrincipal = 1;
  a.isUnion = 0;
  a.title = std::move(title);
  a.genres = {"Drama"};
  a.role = "Support";
  a.parentSeriesFilmId = -1;
  a.isContinued = -1;
  a.seasonNumber = -1;
  a.payment = 5000;
  a.funnelStage = stage;
  a.funnelStageSent = 0;
  a.isActive = true;
  a.didAct = 1;
  a.source = "Casting Access";
  return a;
}

}  // namespace lumora::testing
