#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

// Event codes of the summary's event buttons.
enum WeeklyEventCode : std::int64_t {
  kMeetAndGreetEvent = 1,
  kStreetMimeEvent = 2,
  kImprovNightEvent = 3,
  kAnnualCheckupEvent = 4,
  kBankrollOrCharityEvent = 5,  // "Bankroll a Film" with a signed manager, else a charity gift
  kCharityEvent = 6,
  kEndorsementOrFamilyEvent = 7,  // "Endorsement" with a signed manager, else the family ask
  kRoyaltyDealEvent = 8,
};

// One dressed event button. `amount` is what the button shows and what its event charges:
// the checkup price, or the donation of a charity gift or family ask.
struct WeeklyEventButton {
  std::int64_t code = 0;
  std::string title;
  Ink background{};
  bool showsBoltImage = false;  // the energy events show "bolt.fill" right of the title
  double amount = 0.0;
};

// The summary's up to three event buttons; an empty slot is a hidden button.
struct WeeklyEvents {
  std::array<std::optional<WeeklyEventButton>, 3> buttons;
  double charityEventDonation = 0.0;  // the last charity amount drawn
  double familyDonation = 0.0;        // the last family-ask amount drawn
};

// Draws how many buttons show this week (none to three) and dresses each.
WeeklyEvents pickWeeklyEvents(Game& game);

// Draws one event and dresses its button.
std::optional<WeeklyEventButton> configureEventButton(Game& game, WeeklyEvents& events);

// The screens the events open.
inline constexpr const char* kAngelInvestingSegue = "goToAngelInvesting";
inline constexpr const char* kEndorsementsSegue = "goToEndorsements";
inline constexpr const char* kRoyaltyDealSegue = "goToRoyaltyDeal";

// The amount of a charity gift or family ask: 5 to 15 units of the cash's order of magnitude,
// or 15 % of the cash when that would be more than the cash.
double eventDonationAmount(Game& game);

// What the street mime earns, by the actor's craft (talent traits 2 to 4).
double streetMimeEarnings(Game& game);

// The checkup's price: 100 per point of overall talent, at least 100.
std::int64_t annualCheckupPrice(const GameState& state);

// What a tap on an event button leads to. The screen performs `segue` when it is set and
// presents the alert when `showsAlert` is true (one action "👍"); never an empty alert.
struct WeeklyEventOutcome {
  bool showsAlert = false;
  std::string alertTitle;
  std::string alertMessage;
  std::string segue;  // "goToAngelInvesting", "goToEndorsements", "goToRoyaltyDeal" or empty
};

inline constexpr const char* kNotEnoughEnergyTitle = "⚡️ Not Enough Energy! ⚡️";
inline constexpr const char* kNotEnoughCashTitle = "💰 Not Enough Cash! 💰";

// Runs the event of one button once: checks energy or cash, applies the effect, stores the
// changed scalars and posts "mainNotification" with `sender` as its object.
WeeklyEventOutcome handleWeeklyEvent(Game& game, const WeeklyEventButton& button,
                                     const void* sender = nullptr);

// The position in companyEndorsementCatalogue of a company the actor can still endorse, walked
// in a shuffled order: not one with a running deal, nor of a category held by a running
// exclusive deal.
std::optional<std::int64_t> pickEndorsementCompany(Game& game);

}  // namespace lumora
