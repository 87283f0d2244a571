#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "state/Game.hpp"

// Renewing a released studio title: the next season of a series or a sequel to a film.

namespace lumora {

// The studio's syndication income from a title: its payouts of type 4, in list order.
std::vector<EquityPayout> equityPayoutsOfType4ForFilm(const std::vector<EquityPayout>& payouts,
                                                      const Audition& title);
// A title's box-office rows at home (country 0) and abroad, in list order.
std::vector<BoxOffice> domesticBoxOfficeForFilm(const std::vector<BoxOffice>& rows, const Audition& title);
std::vector<BoxOffice> foreignBoxOfficeForFilm(const std::vector<BoxOffice>& rows, const Audition& title);
// The ranked stars with the cast member's id.
std::vector<Bankable> bankableEntriesForCastMember(const std::vector<Bankable>& stars,
                                                   const CastMember& member);

// The renewed title as the renewal screen shows it and the renewal copies it.
struct RenewalSource {
  bool hasTitle = false;         // a studio title with the chosen id exists
  bool hasFilm = false;          // and it has finished filming
  std::vector<CastMember> cast;  // its accepted cast, by name
  std::string plot;
  std::int64_t seasonNumber = 0;
  std::string title;
  std::string genre = "Drama";
  std::string writerName;
  std::int64_t writerRating = 0;
  std::int64_t typeOfFilm = 1;
  std::int64_t parentFilmId = 0;  // the franchise's first title
  std::string ageRating;
  double budget = 0.0;
  std::int64_t yearReleased = 0;
  double premiere = 0.0;  // viewers of a season's first and last week
  double finale = 0.0;
  double openingWeekend = 0.0;  // a released film's largest opening and its worldwide gross
  double gross = 0.0;
  double audienceScore = 0.0;
  std::int64_t criticScore = 0;
  std::int64_t reviewScore = 0;
  double totalReturn = 0.0;
};
RenewalSource renewalSource(const Game& game, std::int64_t filmId);

// "an increase of 12%" or "a decrease of 8%", from the premiere to the finale; a premiere of 0
// (no viewing yet) reads "an increase of 0%".
std::string viewerChangeText(double premiere, double finale);
// The summary's words up to the audience score ("... Audience reviews settled at ").
std::string renewalSummaryLead(const RenewalSource& source);
// The line above the plot: what the player edits.
std::string renewalEditPrompt(const RenewalSource& source);

// The refusal of an empty plot (checked first) or an empty title.
Verdict renewalVerdict(const std::string& title, const std::string& plot);
// Adds the next title of the franchise with this title and plot (stored as typed), an empty
// budget and the earlier cast as offers to answer; charges nothing. The new title's id.
std::int64_t createRenewal(Game& game, const RenewalSource& source, const std::string& title,
                           const std::string& plot);

}  // namespace lumora
