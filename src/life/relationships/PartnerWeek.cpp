/*
 * Runs the weekly step for the current partner. A due baby is delivered first, then the pregnancy
 * countdown moves and the relationship meter drops by upkeep. If the meter stays at zero or above,
 * the partner may post; below zero, endPartnership ends the relationship and a divorce or break-up
 * alert is built. deliverChild builds and saves a Child with random traits. The matches list is
 * saved at the end of every week that has a partner. weekSteps registers this as the family and
 * partner row and puts the returned alert into the week's appearance.
 */
#include "life/relationships/PartnerWeek.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

#include "life/family/FamilyContent.hpp"
#include "life/relationships/Dating.hpp"
#include "life/relationships/SocialNetwork.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/DoubleDescription.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {

// ICU's root locale uppercases non-ASCII letters in the name as well; the result is used in the
// break-up alert title.
std::string upperCased(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

// A uniform pick made with one draw below the list size.
const std::string& drawFrom(Game& game, const std::vector<std::string>& list) {
  return list[static_cast<std::size_t>(game.random.randomBelow(static_cast<std::int64_t>(list.size())))];
}

// A man or woman picture number found anywhere in the partner's image name selects the "b" child
// images (3 per gender); otherwise the "w" images (6 per gender) are used.
bool takesPictureSetB(const std::string& partnerImage) {
  auto containsAny = [&](const TextTable& numbers) {
    return std::any_of(numbers.begin(), numbers.end(), [&](const std::string& number) {
      return partnerImage.find(number) != std::string::npos;
    });
  };
  return containsAny(manPictureNumbers()) || containsAny(womanPictureNumbers());
}

void deliverChild(Game& game, const Matches& partner) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  // The id counter moves before use, so each child gets a new id; the counter is saved with the
  // energy total at the end.
  state.childId += 1;
  // A draw of 1 is a girl, 0 a boy; the same value is stored as the child's gender.
  const std::int64_t gender = random.randomBelow(2);
  const bool girl = gender == 1;
  std::string image;
  if (takesPictureSetB(partner.matchImage)) {
    image = std::string(girl ? "femalechildb" : "malechildb") + std::to_string(1 + random.randomBelow(3)) +
            ".png";
  } else {
    image = std::string(girl ? "femalechildw" : "malechildw") + std::to_string(1 + random.randomBelow(6)) +
            ".png";
  }

  Child child;
  child.id = state.childId;
  child.name = "Newborn";
  child.gender = gender;
  child.birthYear = state.yearNumber;
  child.birthWeek = state.weekNumber;
  child.birthWeekForTracking = state.weekNumberForTracking;
  child.relationship = girl ? "Daughter" : "Son";
  child.partnerName = partner.name;
  child.artistName = state.myName;
  // Ranges from these draws: energy cost 3 to 10, each skill and charisma -10 to 10, maximum
  // energy 100 to 135, age of death 65 to 90.
  child.weeklyEnergyCost = 3 + random.randomBelow(8);
  child.weeklyFinancialCost = random.randomDouble(75.0, 250.0);
  child.imageString = image;
  child.occupation = "";
  child.improvization = random.randomBelow(21) - 10;
  child.movement = random.randomBelow(21) - 10;
  child.sceneStudy = random.randomBelow(21) - 10;
  child.voice = random.randomBelow(21) - 10;
  child.experience = 0;
  child.charisma = random.randomBelow(21) - 10;
  child.totalEnergyMax = 100 + random.randomBelow(36);
  child.admiration = 100.0;
  child.weeklyAdmirationLoss = random.randomDouble(0.25, 1.25);
  child.followers = 0;
  child.typeOfRelationship = 1;
  child.ageofDeath = 65 + random.randomBelow(26);
  child.causeOfDeath = "";
  child.extraOne = 0.0;
  child.extraTwo = "";

  game.allChildList.push_back(child);
  // The child's weekly energy cost joins the running total kept in the state.
  state.childEnergyCost += child.weeklyEnergyCost;
  game.save(game.allChildList);
  game.save(&GameState::childEnergyCost, &GameState::childId);
}

}  // namespace

std::optional<PartnerLeavingAlert> runFamilyAndPartnerWeek(Game& game) {
  GameState& state = game.state;
  RandomSource& random = game.random;

  const Matches* current = currentPartner(game);
  if (current == nullptr) return std::nullopt;
  // currentPartner gives a const pointer; its offset in allMatchesList is used below to reach the
  // same record for changes.
  const auto partnerIndex = static_cast<std::size_t>(current - game.allMatchesList.data());

  // The parting line is drawn every week, even when no ending uses it, before any other draw of
  // the week.
  const std::string partingLine = drawFrom(game, partnerBreakupLines());
  // Upkeep is read before a birth can raise maintenance, so the raised upkeep counts only from the
  // next week.
  const double upkeep = static_cast<double>(current->maintenance);

  // A timeToBirth of 0 means the birth is this week. The delivery comes before the countdown,
  // which then drops the value to -1 and adds 5 to 25 to maintenance. A negative value means no
  // pregnancy and is left alone.
  if (current->timeToBirth == 0) deliverChild(game, *current);

  Matches& partner = game.allMatchesList[partnerIndex];
  if (partner.timeToBirth >= 0) {
    partner.timeToBirth -= 1;
    if (partner.timeToBirth < 0) partner.maintenance += 5 + random.randomBelow(21);
  }

  // The meter falls by upkeep/100 twice, plus 1 while the pregnancy still has at least one week
  // left. For example, maintenance 4 with timeToBirth 5 gives 4 after the countdown, and the meter
  // falls 0.04 + 1 + 0.04 = 1.08.
  partner.relationshipStatus -= upkeep / 100.0 + (partner.timeToBirth >= 1 ? 1.0 : 0.0);
  partner.relationshipStatus -= upkeep / 100.0;
  consolePrint("Current Relationship Status -- " + doubleDescription(partner.relationshipStatus));

  std::optional<PartnerLeavingAlert> alert;
  // A meter at exactly zero survives. A surviving partner posts one of the chirps when the draw
  // below 21 lands on 5.
  if (partner.relationshipStatus >= 0.0) {
    if (random.randomBelow(21) == 5) {
      const Matches poster = partner;
      const std::vector<std::string> texts = partnerChirpTexts(state.myName);
      postAsMatch(game, poster, drawFrom(game, texts), "");
    }
  } else {
    // The state is read before endPartnership ends the relationship, and a state of 3 or above
    // takes the divorce path. endPartnership returns the energy bonus that the alert reports as
    // lost.
    const std::int64_t wasState = partner.relationshipState;
    const std::int64_t bonus = endPartnership(game, partingLine);
    const Matches ex = partner;

    if (wasState >= 3) {
      const std::string opening =
          "\n" + state.myName +
          ", I can't keep living like this with you ignoring my existence. I signed the "
          "divorce papers today and ";
      const std::string ending = "\n\nYou lost your energy bonus of " + std::to_string(bonus) +
                                 " and an additional -2 for all the trauma a divorce will be causing you...";
      double share = 0.0;
      // With a prenup the share stays 0 and is passed as such to partnerFilesForDivorce.
      if (state.signPrenup != 0) {
        alert = PartnerLeavingAlert{
            "🤬 I WANT A DIVORCE!🤬",
            opening + "even though we signed a prenup, I don't want your DIRTY money." + ending, "✍️"};
      } else {
        // Without a prenup divorceShare gives the amount taken, and the alert warns that cash may
        // go below zero.
        share = divorceShare(game);
        alert = PartnerLeavingAlert{"🤬 I WANT A DIVORCE!🤬",
                                    opening + "will be taking my share (" + divorceShareText(share) +
                                        ") of what WE built in cash!\n\nIf you do not have the cash on hand, "
                                        "you will take a negative "
                                        "balance." +
                                        ending,
                                    "✍️"};
      }
      partnerFilesForDivorce(game, bonus, share);
    } else {
      alert = PartnerLeavingAlert{
          "🤬" + upperCased(state.myName) + "!🤬",
          "\n'" + partingLine + ".'\n\n-" + ex.name +
              "😭\n\nYou let our relationship die by putting in ZERO effort. You lost your energy bonus of " +
              std::to_string(bonus) +
              " and an additional -1 for all the drama your now ex will be causing you.",
          "💔"};
      // A break-up below state 3 also has the ex post the parting line with the player's handle
      // and the ex's own picture.
      partnerWalksOut(game, bonus);
      postAsMatch(game, ex, state.myName + "💔 " + partingLine + " @" + chirpHandle(state.myName),
                  ex.matchImage);
    }
  }

  // The save happens even when nothing ended, because the meter and the countdown moved.
  game.save(game.allMatchesList);
  return alert;
}

namespace relationships {

WeekSteps weekSteps() {
  return {
      {"family and partner", WeekHalf::SummaryAppears, WeekOrder::FamilyAndPartner,
       [](Game& game, WeekOutcome& outcome) {
         // The step runs in the half of the week when the summary appears, at the FamilyAndPartner
         // place; its alert, or none, goes into the outcome.
         outcome.appearance.partnerAlert = runFamilyAndPartnerWeek(game);
       }},
  };
}

}  // namespace relationships

}  // namespace lumora
