#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.hpp"
#include "state/content/GameContent.hpp"

// The dating app: drawing the profiles to swipe, the like test, the first message that turns a
// match into a record, the match list's order and its taps (sliding into a match's messages while
// taken), and asking a match out.

namespace lumora {

inline constexpr std::int64_t kSwipeEnergyCost = 3;

// ---- profiles -------------------------------------------------------------------------------

// The weekly energy maximum a profile brings: a fifth of its chemistry (at least 1) with the
// adjustment of its upkeep band, never below 0.
std::int64_t suitorEnergyBonus(double chemistry, std::int64_t maintenance);
// Looks, brains and personality out of 10: 0 to 9, or 10 from 9.5 on.
std::int64_t ratingOutOfTen(std::int64_t beauty, std::int64_t intelligence, std::int64_t personality);
std::int64_t suitorRating(const Suitor& suitor);

// A new profile of the sex the player looks for (selection.fxySeekingGender), with chemistry
// from the player's creativity (talentTrait2). Draws, in order: age, distance, chemistry,
// occupation, beauty, intelligence, personality, upkeep, up to 16 interests, picture, tagline,
// name, pay and favourite film.
Suitor generateNewSuitor(Game& game);

// The profile's texts as the swipe screen shows them.
std::string chemistryText(double chemistry);             // "50  🔥"
std::string energyBonusText(std::int64_t bonus);         // "+8  ⚡️"
std::string occupationText(const std::string& job);      // "💼  Nurse"
std::string distanceText(std::int64_t minutes);          // "📍  12 minutes away"
std::string favoriteFilmText(const FavoriteFilm& film);  // 🍿 "Title" directed by Name

// ---- swiping --------------------------------------------------------------------------------

// The five ways to answer a profile: the two gestures and the three buttons.
enum class Swipe { Left, Right, Cross, Heart, Star };
std::optional<Swipe> swipeNamed(std::string_view name);  // "left", "right", "cross", "heart", "star"
const char* swipeName(Swipe swipe);

// The alert of a swipe without the energy for it.
inline constexpr const char* kSwipeEnergyTitle = "⚡️ Not Enough Energy ⚡️";
std::string swipeEnergyMessage(Swipe swipe);

// The like test on the shown profile: a match when randomBelow(201) comes out below its whole
// chemistry plus the player's creativity; a match becomes the pending match, not yet messaged.
bool checkForMatch(Game& game, const Suitor& shown);

struct SwipeResult {
  bool matched = false;
};
// Answers the shown profile (shown in selection.shown): 3 energy, the like test for a like, a
// new profile shown in its place. The star marks the pending match a super like after its test.
// Without 3 energy: none, and nothing changes.
std::optional<SwipeResult> swipe(Game& game, Swipe how);

// ---- the first message -----------------------------------------------------------------------

struct DatingAlert {
  std::string title;
  std::string message;
  std::string actionTitle;
};
// Sends a pickup line to the pending match and makes its record (the answer to a later ask-out
// settled now, half and half). A match gets one record: none when it was already messaged or
// there is no pending match, and nothing changes.
std::optional<DatingAlert> sendFirstMessage(Game& game);

// ---- the match list ---------------------------------------------------------------------------

// Partners first (married, engaged, dating), then plain matches, then exes; equal states keep
// their order.
void sortMatchesByRelationshipState(std::vector<Matches>& matches);
// How long an ex was dated: "3 week(s)" to 4 weeks, "2 month(s)" to 51, then "2 year(s)".
std::string datingLengthText(std::int64_t weeks);
// How long ago a match was made: "3 week(s) ago", or "this week".
std::string matchedAgoText(std::int64_t weeks);

// What a tap on the list's row did.
enum class MatchTap {
  OpenCard,  // selection.selectedMatchRow names the row
  Reminder,  // the player is taken and tapped the partner or an ex
  Caught,    // the partner saw the player sliding into a match's messages
  BrokeUp,   // ... and walked out
  Divorced,  // ... and filed for divorce
};
struct MatchTapResult {
  MatchTap kind = MatchTap::OpenCard;
  DatingAlert alert;  // empty for OpenCard
};
// A tap on the row; none for a row that names no record.
std::optional<MatchTapResult> chooseMatch(Game& game, std::int64_t row);

// ---- the match card ----------------------------------------------------------------------------

// The record whose card is open (selection.selectedMatchRow); null when the row names none.
const Matches* shownMatch(const Game& game);
// Whether the card offers asking out: a plain match while the player has no partner.
bool canAskOut(const Game& game, const Matches& match);
// The card's counters, read back from the store as it loads.
void loadMatchCardCounters(Game& game);

struct AskOutResult {
  bool yes = false;
  DatingAlert alert;
};
// Asks the card's match out: a yes makes them the partner (their energy bonus added to the
// weekly maximum, an announcement posted in their name), a no removes them from the list.
// None, and nothing changes, when the row names no record or asking out is not offered.
std::optional<AskOutResult> askOutMatch(Game& game);

// A post on the social network in a match's name (a new id, newest first, 5 to 2,000 likes with
// a tenth to a half of that in comments and in re-posts), saved with the id counter.
void postAsMatch(Game& game, const Matches& match, std::string message, std::string image);

// The text the card's share button hands on.
std::string shareMatchText(const std::string& pickupLine);

}  // namespace lumora
