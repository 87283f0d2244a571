/*
 * A fixture base for tests of one studio title. Its constructor puts a directed audition for film
 * 40 and its budget into the game and selects that film, and addOffer appends cast offers for it.
 * The accessors reach the first audition and the first budget, and the members alias the test
 * game's state and its scripted random source.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/core/TestGame.hpp"

namespace lumora::testing {

// A game holding one studio title (a directed Audition and its Budget), selected as the
// portfolio selects it.
class StudioTitleTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFilmId = 40;

  StudioTitleTest() {
    Audition title;
    title.filmId = kFilmId;
    title.isPrincipal = 2;
    title.role = "Director";
    title.title = "Glass Harbour";
    title.description = "A lighthouse keeper finds a city under the ice.";
    title.genres = {"Drama"};
    title.equityPercentage = 100.0;
    title.writerRating = 60;
    game.allAuditionList.push_back(title);
    Budget budget;
    budget.filmId = kFilmId;
    budget.screenplay = 250'000.0;
    game.allBudgets.push_back(budget);
    game.selection.selectedStudioFilmId = kFilmId;
  }

  Audition& title() { return game.allAuditionList.front(); }
  Budget& budget() { return game.allBudgets.front(); }
  // Appends a cast offer for the fixture's film, named from its cast id, and returns the element
  // just stored at the back of the cast list.
  CastMember& addOffer(std::int64_t castId, std::int64_t response, double rating = 50.0,
                       std::int64_t lead = 0, double cash = 100'000.0, double royalty = 0.0) {
    CastMember member;
    member.filmId = kFilmId;
    member.castId = castId;
    member.name = "Star " + std::to_string(castId);
    member.rating = rating;
    member.isLead = lead;
    member.cashOffer = cash;
    member.royaltyPercentage = royalty;
    member.typeOfResponse = response;
    member.weeksRemaining = -1;
    game.allCastMembers.push_back(member);
    return game.allCastMembers.back();
  }

  // All members are initialised before the constructor body runs, so the body may use game even
  // though it is declared last. t must come before the references that bind to its parts.
  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
  ScriptedRandom& random = t.random;
};

}  // namespace lumora::testing
