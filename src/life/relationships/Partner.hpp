#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "life/family/Children.hpp"  // childAgeText
#include "life/family/TakeOver.hpp"  // estate
#include "state/Game.hpp"

// The partner: the hub's view of the relationship, the steps that move it forward (proposal with
// a ring, wedding with or without a prenup, a baby or an adoption), the four things the player
// does for the partner, the player's own break-up and divorce, and the partner's profile page.
// The endings themselves are shared with the other ways a relationship ends (MatchEndings).

namespace lumora {

inline constexpr std::int64_t kComplimentEnergyCost = 2;
inline constexpr std::int64_t kQualityTimeEnergyCost = 10;
inline constexpr std::int64_t kPoetryEnergyCost = 15;
inline constexpr std::int64_t kBreakUpEnergyCost = 25;
inline constexpr std::int64_t kFamilyEnergyCost = 25;  // a baby attempt or an adoption start
inline constexpr double kWeddingCost = 25'000.0;
inline constexpr std::int64_t kWeeksOfPregnancy = 37;
inline constexpr const char* kAdoptionDetailSegue = "goToAdoptionDetail";
inline constexpr const char* kPartnerEnergyTitle = "⚡️ Not Enough Energy ⚡️";
inline constexpr const char* kPartnerCashTitle = "💰 Not Enough Cash 💰";

// An alert with one action that only closes it.
struct PartnerAlert {
  std::string title;
  std::string message;
  std::string actionTitle;
};

// ---- the hub ----------------------------------------------------------------------------------

// The player's age for the baby rule: their age, or after a take-over the years since the
// youngest heir's birth year (0 when no legacy names one).
std::int64_t babyAge(const Game& game);
// The partner's age as the hub counts it: from the week they matched.
std::int64_t hubPartnerAge(const Game& game, const Matches& partner);
// Whether a married couple is offered an adoption rather than a baby: the picture name decides
// ("woman" up to 44, then "man" by the player's baby age).
bool offersAdoption(const Game& game, const Matches& partner);
// The expected birth: "NEXT WEEK" at 0 weeks, else "BABY COMING FEB 14, 2026".
std::string dueDateText(std::int64_t weekNumber, std::int64_t yearNumber, std::int64_t timeToBirth);
// A wait or a time together: "4 week(s)", "1 month(s)", "1 year(s)".
std::string durationText(std::int64_t weeks);
// What the partner brings to a marriage without a prenup: whole weekly pay × 13 × the years
// past 22 (at least 1).
std::int64_t partnerAssets(double weeklyEarnings, std::int64_t partnerAge);
// An amount through the hub's one currency formatter (its fraction digits are the last set).
std::string hubMoneyText(const Game& game, double amount);

struct PartnerHubView {
  bool hasPartner = false;
  std::string header = "Single";
  std::string findAMatchTitle = "FIND A MATCH";
  std::string image = "emptyProfileMale.png";
  double meter = 0.0;          // the bar shows meter / 100
  std::int64_t meterTint = 0;  // the meter cut to a whole number, for its colour
  std::string askForMoneyTitle;
  std::string eventTitle;
  bool eventIcon = false;  // the bolt after the title: the baby and the adoption
  bool eventShown = false;
  std::string dueDate;  // shown in place of the event while a baby is on the way
  bool childrenHeading = false;
};
PartnerHubView partnerHubView(const Game& game);

// ---- moving the relationship forward --------------------------------------------------------------

enum class RelationshipStep {
  RingShop,     // a dating partner is ready: the ring shop opens
  Prenup,       // an engaged couple is ready: the prenup question (alert holds it)
  BabyAttempt,  // a married couple tried (alert holds the test)
  Adoption,     // a married couple started an adoption: its screen opens
};
struct RelationshipEvent {
  RelationshipStep step = RelationshipStep::RingShop;
  PartnerAlert alert;
};
// Why the event button cannot go ahead now (an alert with "👍"); none when it can. No partner,
// a baby on the way, or an adoption screen that is not there refuse with an empty alert.
std::optional<PartnerAlert> relationshipEventRefusal(const Game& game);
// The event button: opens the ring shop, asks about the prenup, or spends 25 energy on a baby
// attempt (one draw of 0 to 100: a multiple of 7 conceives, else of 9 is refused) or an
// adoption start. Call only without a refusal.
RelationshipEvent runRelationshipEvent(Game& game);

// The wedding of the first engaged record: 25,000 off cash, the meter full; with a prenup the
// actor keeps their assets, without one the partner's assets join the cash. False, and nothing
// changes, when no record is engaged.
bool marry(Game& game, bool prenup);

// ---- the ring shop ----------------------------------------------------------------------------

struct Ring {
  double price;
  const char* suffix;
  const char* picture;
};
const std::array<Ring, 7>& ringTable();
// "$1,200,000 • Round Brilliant (14 Carat)" for ring 6 (1 to 7).
std::string ringLabelText(std::size_t ring);
// Buys ring 1 to 7, which is the proposal: the dating partner is engaged, the meter full. Refused
// with the cash alert when short, and with an empty alert when no record is dating.
std::optional<PartnerAlert> ringRefusal(const Game& game, std::size_t ring);
PartnerAlert buyRing(Game& game, std::size_t ring);

// ---- the four actions -------------------------------------------------------------------------

// What an action did: done false is a refusal for energy (alert with "👍"), nothing spent.
struct PartnerActionResult {
  bool done = true;
  PartnerAlert alert;
};
PartnerActionResult askPartnerForMoney(Game& game);
PartnerActionResult complimentPartner(Game& game);
PartnerActionResult spendQualityTime(Game& game);
PartnerActionResult readPoetryToPartner(Game& game);

// ---- the player's break-up and divorce --------------------------------------------------------

// Why the break-up button cannot go ahead: no partner (empty alert) or below 25 energy.
std::optional<PartnerAlert> breakUpRefusal(const Game& game);
// The question before the ending: refused (done false) below 25 energy; else the break-up or
// divorce question, whose alert's action title is the confirming button.
PartnerActionResult confirmBreakUp(Game& game);
// The confirmed ending: a break-up while dating or engaged, a divorce once married (the share
// taken unless a prenup was signed).
PartnerAlert endRelationship(Game& game);

// ---- the profile page -------------------------------------------------------------------------

// "Chill (+2⚡️)" to "Possessive (-4⚡️)" by upkeep.
std::string partnerType(std::int64_t maintenance);
struct PartnerProfile {
  std::string status;
  std::int64_t age = 0;
  std::string together;
  std::string occupation;  // "Nurse ($1,000/wk)"
  std::string type;
  std::int64_t rating = 0;
  std::string loves;
  std::string favorite;
  std::string image;
  double beauty = 0.0, intelligence = 0.0, personality = 0.0;  // 0 to 1 for the bars
};
std::optional<PartnerProfile> partnerProfile(const Game& game);

}  // namespace lumora
