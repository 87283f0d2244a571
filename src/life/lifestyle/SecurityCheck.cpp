/*
 * Runs the monthly security check. Fame sets a risk, random draws decide whether an incident
 * happens and of what kind, and securityBonus decides whether the security plan prevents it. A
 * prevention adds a feed line and lowers securityConcernEnergyLoss. An incident goes through
 * suffer, which takes energy, cash or fans, adds a feed line and usually raises that drain. The
 * kind's SecurityEvent tally records the attempt with its latest text and week, and
 * runSecurityCheck saves the tallies and the drain at the end.
 */
#include "life/lifestyle/SecurityCheck.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "life/lifestyle/LifestyleContent.hpp"
#include "platform/foundation/Numbers.hpp"
#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {

// Two texts per kind, picked by the parity of the kind draw, and the amount the drain falls when
// this kind is stopped.
struct PreventedLines {
  const char* odd;
  const char* even;
  std::int64_t relief;  // how much the weekly drain falls
};

// Indexed by the kind code from securityEventKind. The rows follow stalking, break-in, social
// hack, identity theft, blackmail.
constexpr std::array<PreventedLines, 5> kPrevented{{
    {"Your security was able to keep the paparazzi at bay this month.",
     "Your security prevented a stalking incident this month.", 1},
    {"Your security team apprehended a fan trying to break into your home.",
     "Your security team apprehended a paparazzo attempting to access your property.", 2},
    {"Your security team buried false rumors before they could damage your reputation.",
     "Your security team thwarted an attempted social media takeover.", 1},
    {"Your security team flagged and stopped an attempted hack on one of your bank accounts.",
     "Your security team was successful at combating a digital attempt to steal your identity.", 2},
    {"Your security team thwarted an attempted kidnapping.",
     "Your security team took care of blackmail attempt.", 2},
}};

const TextTable& incidentTexts(std::int64_t kind) {
  // Blackmail and any code not listed fall to the default table.
  switch (kind) {
    case kStalkingEvent:
      return typesOfStalkingEnergyLoss();
    case kBreakInEvent:
      return typesOfBreakins();
    case kSocialHackEvent:
      return typesOfFanHacks();
    case kIdentityTheftEvent:
      return typesOfFinancialHacks();
    default:
      return typesOfBlackmail();
  }
}

// The kind's tally: the first record of that kind, made on the first incident.
SecurityEvent& tallyFor(Game& game, std::int64_t kind) {
  // Returns a reference into the vector. A push_back can reallocate, so callers keep it only until
  // the list next grows.
  for (SecurityEvent& event : game.allSecurityEvents) {
    if (event.typeOfEvent == kind) return event;
  }
  SecurityEvent event;
  event.typeOfEvent = kind;
  game.allSecurityEvents.push_back(event);
  return game.allSecurityEvents.back();
}

void countPrevented(Game& game, std::int64_t kind, const std::string& line) {
  SecurityEvent& tally = tallyFor(game, kind);
  // A prevention counts as both an attempt and a prevented one, with no losses added.
  tally.attempts += 1;
  tally.prevented += 1;
  tally.mostRecentEvent = line;
  tally.mostRecentWeek = game.state.weekNumberForTracking;
}

void countIncident(Game& game, std::int64_t kind, const std::string& text, std::int64_t energy, double money,
                   std::int64_t fans) {
  SecurityEvent& tally = tallyFor(game, kind);
  // An incident adds an attempt but not a prevention, and adds its losses to the running totals.
  tally.attempts += 1;
  tally.mostRecentEvent = text;
  tally.energyLosses += energy;
  tally.moneyLosses += money;
  tally.fanLosses += fans;
  tally.mostRecentWeek = game.state.weekNumberForTracking;
}

void suffer(Game& game, std::int64_t kind) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  const TextTable& texts = incidentTexts(kind);
  // A random row of the kind's table becomes the incident's text.
  const std::string text =
      texts[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(texts.size())))];

  switch (kind) {
    case kStalkingEvent: {
      // A stalker takes what energy there is left this week, never more.
      const std::int64_t drawn = 1 + random.randomBelow(15);
      // A draw of 9 with 4 energy left takes 4; with none left it takes 0.
      const std::int64_t lost = std::clamp<std::int64_t>(state.totalEnergyAvailable, 0, drawn);
      state.totalEnergyAvailable -= lost;
      addFeedLine(state, text + " You lost " + std::to_string(lost) + " energy trying to cope.");
      state.securityConcernEnergyLoss += 1;
      countIncident(game, kind, text, lost, 0.0, 0);
      break;
    }
    case kBreakInEvent: {
      // With no cash there is nothing to take and no loss to draw.
      double loss = 0.0;
      if (state.totalCashAvailable > 0.0) {
        loss = random.randomDouble(0.02, 0.1) * state.totalCashAvailable;
        // A share above 10,000 is replaced by a hundreds figure. A random 25 gives (10 + 25) × 100
        // = 3,500.
        if (loss > 10'000.0) loss = static_cast<double>((10 + random.randomBelow(91)) * 100);
        state.totalCashAvailable -= loss;
        addFeedLine(state, text + " This incident cost you " + moneyText(loss) + ".");
        state.securityConcernEnergyLoss += 2;
      }
      // Tallied even with no cash, as an attempt with zero loss and no rise in the drain.
      countIncident(game, kind, text, 0, loss, 0);
      break;
    }
    case kSocialHackEvent: {
      const double share = random.randomDouble(0.05, 0.12);
      // Fans and followers lose the same share, each rounded down to no less than zero. Only the
      // fan loss is reported and tallied.
      const std::int64_t lost = toInt64Saturating(share * static_cast<double>(state.totalFans));
      state.totalFans = std::max<std::int64_t>(0, state.totalFans - lost);
      state.followerCount = std::max<std::int64_t>(
          0, state.followerCount - toInt64Saturating(share * static_cast<double>(state.followerCount)));
      addFeedLine(state, text + " As a result, you lost " + std::to_string(lost) + " fans");
      state.securityConcernEnergyLoss += 1;
      countIncident(game, kind, text, 0, 0.0, lost);
      break;
    }
    default: {
      // With no cash, nothing happens and, unlike a break-in, no attempt is tallied.
      if (!(state.totalCashAvailable > 0.0)) break;
      const bool blackmail = kind == kBlackmailEvent;
      // Blackmail takes 10 to 20 percent of cash and identity theft 5 to 20, so 20 percent of
      // 50,000 is 10,000.
      const double loss = (blackmail ? random.randomDouble(0.1, 0.2) : random.randomDouble(0.05, 0.2)) *
                          state.totalCashAvailable;
      state.totalCashAvailable -= loss;
      addFeedLine(state, text + " This incident cost you " + moneyText(loss) + ".");
      state.securityConcernEnergyLoss += blackmail ? 3 : 2;
      countIncident(game, kind, text, 0, loss, 0);
      break;
    }
  }
  // Saves the state fields touched here; the drain and the tallies are saved by runSecurityCheck.
  game.save(&GameState::followerCount, &GameState::totalFans, &GameState::totalCashAvailable,
            &GameState::totalEnergyAvailable);
}

}  // namespace

// Risk rises faster with fame: 55 gives 40, 93 gives 103, and 115 and above give 130. Fame of 20
// or less gives 0.
std::int64_t fameRiskPercent(std::int64_t f) {
  if (f <= 20) return 0;
  if (f >= 21 && f <= 50) return f - 20;
  if (f >= 51 && f <= 60) return f - 15;
  if (f >= 61 && f <= 70) return f - 10;
  if (f >= 71 && f <= 80) return f - 5;
  if (f >= 81 && f <= 90) return f;
  if (f >= 91 && f <= 95) return f + 10;
  if (f >= 96 && f <= 114) return f + 15;
  return 130;
}

// Bands of 0–24, 25–49, 50–79 and 80 and above.
Ink riskColor(std::int64_t risk) {
  if (risk <= 24) return palette::greenUIColor;
  if (risk <= 49) return palette::scoreOrange;
  if (risk <= 79) return palette::scoreYellow;
  return palette::redUIColor;
}

// A draw up to 50 is stalking, 51–75 a break-in, 76–85 a social hack, 86–95 identity theft, and
// above 95 blackmail.
std::int64_t securityEventKind(std::int64_t draw) {
  if (draw <= 50) return kStalkingEvent;
  if (draw <= 75) return kBreakInEvent;
  if (draw <= 85) return kSocialHackEvent;
  if (draw <= 95) return kIdentityTheftEvent;
  return kBlackmailEvent;
}

void runSecurityCheck(Game& game) {
  GameState& state = game.state;
  // Runs only from fame level 1, and only when weekNumber is a multiple of 4.
  if (state.saveFameLevel < 1 || state.weekNumber % 4 != 0) return;
  RandomSource& random = game.random;

  // An event happens only when the roll is below the strength drawn from the fame risk. With
  // strength 30, a roll of 12 brings an event and a roll of 30 does not.
  const std::int64_t strength = random.randomBelow(fameRiskPercent(state.saveFameLevel) + 1);
  const std::int64_t roll = random.randomBelow(101);
  if (roll >= strength) {
    addFeedLine(state, "No security events to report this month.");
  } else {
    const std::int64_t draw = random.randomBelow(101);
    const std::int64_t kind = securityEventKind(draw);
    // A bonus of at least the strength stops the event: a bonus of 40 stops strength 30.
    if (state.securityBonus >= strength) {
      const PreventedLines& lines = kPrevented[static_cast<std::size_t>(kind)];
      // The same draw that chose the kind picks which of its two texts is shown.
      const std::string line = draw % 2 != 0 ? lines.odd : lines.even;
      addFeedLine(state, line);
      state.securityConcernEnergyLoss -= lines.relief;
      countPrevented(game, kind, line);
    } else {
      suffer(game, kind);
    }
  }

  // A prevention can push the drain below zero, so it is floored at zero before saving.
  if (state.securityConcernEnergyLoss < 0) state.securityConcernEnergyLoss = 0;
  game.save(game.allSecurityEvents);
  game.save(&GameState::securityConcernEnergyLoss);
}

}  // namespace lumora
