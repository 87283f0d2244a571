/*
 * Picks up to three weekly event buttons for the summary and runs the one the player taps.
 * pickWeeklyEvents rolls how many to show, and configureEventButton draws each one, recording
 * donation amounts in the WeeklyEvents it is given. handleWeeklyEvent later passes a button to
 * runEvent, which checks energy or cash before taking any, then stores the changed totals and
 * posts the main notification. Some codes act in two ways, chosen again at run time by whether a
 * manager or an agent is signed.
 */
#include "week/RandomEvents.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"
#include "state/content/GameContent.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {

// Returns the first manager whose isSigned equals 1, or null when none is signed.
const Manager* signedManager(const Game& game) {
  for (const Manager& manager : game.allManagers) {
    if (manager.isSigned == 1) return &manager;
  }
  return nullptr;
}

bool hasSignedAgent(const Game& game) {
  return std::any_of(game.allTalentAgents.begin(), game.allTalentAgents.end(),
                     [](const TalentAgent& agent) { return agent.isSigned == 1; });
}

// Energy buttons carry no amount; their cost is fixed inside runEvent.
WeeklyEventButton energyButton(std::int64_t code, std::string title, Ink background) {
  return WeeklyEventButton{code, std::move(title), background, true, 0.0};
}

// The label shows the amount as compact money text, with nothing added when it cannot be
// formatted. The button keeps the amount so runEvent charges exactly what was shown.
WeeklyEventButton moneyButton(std::int64_t code, const std::string& label, double amount) {
  return WeeklyEventButton{code, label + compactMoneyText(amount).value_or(""), palette::pinkPaletteUI, false,
                           amount};
}

WeeklyEventOutcome alert(std::string title, std::string message) {
  return WeeklyEventOutcome{true, std::move(title), std::move(message), ""};
}

WeeklyEventOutcome segueTo(std::string segue) {
  return WeeklyEventOutcome{false, "", "", std::move(segue)};
}

WeeklyEventOutcome notEnoughEnergy(std::string message) {
  return alert(kNotEnoughEnergyTitle, std::move(message));
}

WeeklyEventOutcome notEnoughCash(std::string message) {
  return alert(kNotEnoughCashTitle, std::move(message));
}

// The gift raises philanthropyBonus, which the fame score counts at one point per 1,000,000. The
// cause is drawn at random and only appears in the message.
WeeklyEventOutcome charityGift(Game& game, double donation, const std::string& title) {
  GameState& state = game.state;
  if (state.totalCashAvailable < donation) {
    return notEnoughCash("\nYou do not have enough cash to make this donation.");
  }
  state.totalCashAvailable -= donation;
  state.philanthropyBonus += donation;
  const TextTable& causes = charityList();
  const std::string& cause =
      causes[static_cast<std::size_t>(game.random.randomBelow(static_cast<std::int64_t>(causes.size())))];
  return alert(title, "\nYou made a gift towards " + cause +
                          " and grew your philanthrophy total which helps increase your fame!");
}

WeeklyEventOutcome runEvent(Game& game, const WeeklyEventButton& button) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  // Each branch checks energy or cash before deducting, so a refusal for either leaves those
  // totals unchanged.
  switch (button.code) {
    case kMeetAndGreetEvent: {
      if (state.totalEnergyAvailable < 25) {
        return notEnoughEnergy("\nYou do not have the energy to meet strangers and pretend you like them.");
      }
      state.totalEnergyAvailable -= 25;
      // 1 + randomBelow(10) adds 1 to 10 fans.
      const std::int64_t fans = 1 + random.randomBelow(10);
      state.totalFans += fans;
      return alert("🎭 Meet and Greet 🎭",
                   "\nWhat a fun night, you had some admirers and gained +" + decimalText(fans) + " fans!");
    }
    case kStreetMimeEvent: {
      if (state.totalEnergyAvailable < 30) {
        return notEnoughEnergy("\nYou do not have enough energy available to mime silently for hours.");
      }
      state.totalEnergyAvailable -= 30;
      const double earned = streetMimeEarnings(game);
      state.totalCashAvailable += earned;
      return alert("✋ Street Mime ✋",
                   "\nYou mimed silenty on a street corner and people watched in awe! You gained " +
                       moneyText(earned) + " 💰");
    }
    case kImprovNightEvent: {
      if (state.totalEnergyAvailable < 15) {
        return notEnoughEnergy("\nYou do not have enough energy for a night of improv.");
      }
      state.totalEnergyAvailable -= 15;
      // This gives 1 to 3 experience points, and one shared index picks both the improv game's
      // title and its rules.
      const std::int64_t gained = 1 + random.randomBelow(3);
      state.experiencePoints += static_cast<double>(gained);
      const TextTable& titles = improvGameTitles();
      const auto gameIndex =
          static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(titles.size())));
      game.allWeeklyExperienceList.push_back(Experience{"Improv Night", static_cast<double>(gained)});
      // The experience list is stored here because handleWeeklyEvent stores only five scalar
      // totals.
      game.save(game.allWeeklyExperienceList);
      return alert("🎭 Improv Night! 🎭", "\nYou had an impromptu improv night with friends and played " +
                                            titles[gameIndex] + ".\n\nRULES\n" +
                                            improvGameDescriptions()[gameIndex] + "\n\nYou gained +" +
                                            decimalText(gained) + " experience");
    }
    case kAnnualCheckupEvent: {
      const double price = button.amount;
      if (state.totalCashAvailable < price) {
        return notEnoughCash("\nYou do not have enough cash available to evaluate your energy levels.");
      }
      state.totalCashAvailable -= price;
      // randomBelow(5) - 2 moves the maximum by -2 to +2, and the change is also tracked in
      // annualCheckupTotal for the energy breakdown.
      const std::int64_t change = random.randomBelow(5) - 2;
      state.totalEnergyMax += change;
      state.annualCheckupTotal += change;
      // Kept at once: the year's roll-over would store it only if the game ran that long.
      game.save(&GameState::totalEnergyMax, &GameState::annualCheckupTotal);
      if (change < 0) {
        return alert("⚡️ Health Checkup! ⚡️",
                     "\nYou have seen some decline in your energy levels. Your total energy decreased by " +
                         std::to_string(change));
      }
      if (change == 0) {
        return alert("⚡️ Health Checkup! ⚡️",
                     "\nYour energy levels have neither decreased or increased.");
      }
      return alert("⚡️ Health Checkup! ⚡️",
                   "\nYou have seen an increase in your energy levels. Your total energy increased by " +
                       std::to_string(change));
    }
    case kBankrollOrCharityEvent:
      // Whether a manager is signed is read again here, not taken from how the button was drawn.
      if (signedManager(game) != nullptr) {
        if (state.totalEnergyAvailable < 25) {
          return notEnoughEnergy("\nYou do not have enough energy to hear out a film pitch.");
        }
        state.totalEnergyAvailable -= 25;
        return segueTo(kAngelInvestingSegue);
      }
      return charityGift(game, button.amount, "❤️ A Philanthropist! ❤️ ");
    case kCharityEvent:
      return charityGift(game, button.amount, "❤️  A Philanthropist! ❤️ ");
    case kEndorsementOrFamilyEvent: {
      if (const Manager* manager = signedManager(game)) {
        if (state.totalEnergyAvailable < 15) {
          return notEnoughEnergy("\nYou do not have enough energy to meet with a brand.");
        }
        // The previous company id is cleared first, so a failed pick leaves -1 rather than an
        // earlier choice; energy is taken only when a company is found.
        state.eventEndorsementCompanyId = -1;
        if (std::optional<std::int64_t> company = pickEndorsementCompany(game)) {
          state.eventEndorsementCompanyId = *company;
          state.totalEnergyAvailable -= 15;
          return segueTo(kEndorsementsSegue);
        }
        return alert("My Mistake",
                     "\nThis deal was pulled last minute after they discovered you signed an exclusivity "
                     "agreement for the industry... \n\n-" +
                         manager->name + ", Talent Manager");
      }
      // Without a manager this code is the family ask, paid from the button's amount.
      if (state.totalCashAvailable < button.amount) {
        return notEnoughCash("\nYou do not have enough cash to give to your family.");
      }
      state.totalCashAvailable -= button.amount;
      return alert("❤️  Family ❤️ ",
                   "\nYour family asked you for money and you came through! It takes a village...");
    }
    case kRoyaltyDealEvent:
      // With no signed agent the outcome is empty: no alert, no segue and nothing taken.
      if (!hasSignedAgent(game)) return WeeklyEventOutcome{};
      if (state.totalEnergyAvailable < 25) {
        return notEnoughEnergy("\nYou do not have enough energy to look over a royalty deal.");
      }
      state.totalEnergyAvailable -= 25;
      return segueTo(kRoyaltyDealSegue);
    default:
      return WeeklyEventOutcome{};
  }
}

}  // namespace

WeeklyEvents pickWeeklyEvents(Game& game) {
  WeeklyEvents events;
  // x runs from 0 to 100. A draw of 0-20 shows no button (21 of 101 draws), 21-60 shows one, 61-90
  // two and 91-100 three, so x = 75 shows two.
  const std::int64_t x = game.random.randomBelow(101);
  const std::size_t shown = x >= 91 ? 3 : x >= 61 ? 2 : x >= 21 ? 1 : 0;
  // Buttons fill from the first slot, and the events are passed in so that money buttons can
  // record their amounts.
  for (std::size_t i = 0; i < shown; ++i) events.buttons[i] = configureEventButton(game, events);
  return events;
}

std::optional<WeeklyEventButton> configureEventButton(Game& game, WeeklyEvents& events) {
  GameState& state = game.state;
  // Draws 0 to 6, or 0 to 7 when hasAgentRoyalty is at least 1; only in that case can the royalty
  // deal (the default case) come up.
  const std::int64_t a = game.random.randomBelow(state.hasAgentRoyalty >= 1 ? 8 : 7);
  const bool hasManager = signedManager(game) != nullptr;
  switch (a) {
    case 0:
      return energyButton(kMeetAndGreetEvent, "Meet and Greet 25", palette::paleYellowPaletteUI);
    case 1:
      return energyButton(kStreetMimeEvent, "Street Mime 30", palette::greenPaletteUI);
    case 2:
      return energyButton(kImprovNightEvent, "Improv Night 15", palette::purplePaletteUI);
    case 3: {
      const auto price = static_cast<double>(annualCheckupPrice(state));
      return WeeklyEventButton{kAnnualCheckupEvent, "Annual Checkup " + moneyText(price),
                               palette::pinkPaletteUI, false, price};
    }
    case 4:
      if (hasManager)
        return energyButton(kBankrollOrCharityEvent, "Bankroll a Film 25", palette::bluePaletteUI);
      // Without a manager, a draw of 4 becomes a charity button. Its code a + 1 is then 5, while a
      // draw of 5 gives 6.
      [[fallthrough]];
    case 5: {
      // Each button keeps its own amount: two gifts in one summary charge what each shows.
      events.charityEventDonation = eventDonationAmount(game);
      return moneyButton(a + 1, "Charity Event ", events.charityEventDonation);
    }
    case 6:
      if (hasManager)
        return energyButton(kEndorsementOrFamilyEvent, "Endorsement 15", palette::greenPaletteUI);
      events.familyDonation = eventDonationAmount(game);
      // Without a manager the same code offers the family ask, with its own amount.
      return moneyButton(kEndorsementOrFamilyEvent, "Family Ask ", events.familyDonation);
    default:
      return energyButton(kRoyaltyDealEvent, "Royalty Deal 25", palette::purplePaletteUI);
  }
}

double eventDonationAmount(Game& game) {
  const std::int64_t c = toInt64Saturating(game.state.totalCashAvailable);
  std::int64_t unit = 10;
  // The unit grows tenfold per digit band of cash: 45,000 gives a unit of 1,000, so the amount
  // falls between 5,000 and 15,000.
  if (c >= 100'000'000 && c < 10'000'000'000'000'000) {
    unit = 10'000'000;
  } else if (c >= 10'000'000 && c < 100'000'000) {
    unit = 1'000'000;
  } else if (c >= 1'000'000 && c < 10'000'000) {
    unit = 100'000;
  } else if (c >= 100'000 && c < 1'000'000) {
    unit = 10'000;
  } else if (c >= 10'000 && c < 100'000) {
    unit = 1'000;
  } else if (c >= 1'000 && c < 10'000) {
    unit = 100;
  }
  const std::int64_t amount = (5 + game.random.randomBelow(11)) * unit;
  // For positive cash, an amount above the cash becomes 15% of it, truncated: cash of 1,200 (unit
  // 100) drawing 1,300 gives 180. Cash of 0 or less keeps the full amount, which the gift then
  // refuses.
  if (c >= 1 && amount > c) return std::trunc(static_cast<double>(c) * 0.15);
  return static_cast<double>(amount);
}

double streetMimeEarnings(Game& game) {
  const GameState& state = game.state;
  // Three of the talent traits are summed. Each band of 30 widens the payout range, and a sum of
  // 303 or more draws from 50 to 10,000.
  const std::int64_t s = state.talentTrait2 + state.talentTrait3 + state.talentTrait4;
  RandomSource& random = game.random;
  if (s < 30) return random.randomDouble(10, 50);
  if (s < 60) return random.randomDouble(20, 100);
  if (s < 90) return random.randomDouble(30, 150);
  if (s < 120) return random.randomDouble(40, 300);
  if (s < 150) return random.randomDouble(50, 500);
  if (s < 180) return random.randomDouble(75, 800);
  if (s < 210) return random.randomDouble(100, 1000);
  if (s < 240) return random.randomDouble(200, 2000);
  if (s < 270) return random.randomDouble(300, 5000);
  if (s < 303) return random.randomDouble(500, 10000);
  return random.randomDouble(50, 10000);
}

std::int64_t annualCheckupPrice(const GameState& state) {
  // The price is 100 per overall talent point, at least 100: talent 42 costs 4,200.
  return std::max<std::int64_t>(100, overallTalentScore(state) * 100);
}

WeeklyEventOutcome handleWeeklyEvent(Game& game, const WeeklyEventButton& button, const void* sender) {
  WeeklyEventOutcome outcome = runEvent(game, button);
  // The five totals are stored and the notification posted after every run, whether the event was
  // refused or not.
  game.save(&GameState::experiencePoints, &GameState::totalFans, &GameState::philanthropyBonus,
            &GameState::totalCashAvailable, &GameState::totalEnergyAvailable);
  game.notifications.post("mainNotification", sender);
  return outcome;
}

std::optional<std::int64_t> pickEndorsementCompany(Game& game) {
  const auto& companies = companyEndorsementCatalogue();
  std::vector<std::size_t> order(companies.size());
  std::iota(order.begin(), order.end(), 0);
  // A Fisher-Yates shuffle of the catalogue positions, so companies are tried in random order.
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    const auto j = static_cast<std::size_t>(game.random.randomBelow(static_cast<std::int64_t>(i + 1)));
    std::swap(order[i], order[j]);
  }
  for (std::size_t index : order) {
    const CompanyEndorsement& company = companies[index];
    // A company is blocked by a running deal (at least one week left) with the same business, or
    // by a running exclusive deal in its category.
    const bool blocked =
        std::any_of(game.allEndorsements.begin(), game.allEndorsements.end(), [&](const Endorsement& deal) {
          if (deal.weeksRemaining < 1) return false;
          return deal.businessId == company.businessId ||
                 (deal.isExclusive > 0 && deal.category == company.category);
        });
    // The result is the company's position in the catalogue, not its businessId.
    if (!blocked) return static_cast<std::int64_t>(index);
  }
  return std::nullopt;
}

}  // namespace lumora
