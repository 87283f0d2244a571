/*
 * Runs the partner hub: the hub's view, the steps that move a relationship from dating to engaged
 * to married and on to a child, the four hub actions, the player's own break-up or divorce, and
 * the partner's profile page. All of it works on currentPartner, the first match with state 1 or
 * more. Changes go to GameState and allMatchesList, and each is saved after it is made. The
 * refusal checks (relationshipEventRefusal, ringRefusal and breakUpRefusal) have to pass before
 * their actions run, because those actions use the partner without testing it.
 * selection.partnerHubFractionDigits is shared state: several steps set it, and hubMoneyText reads
 * it.
 */
#include "life/relationships/Partner.hpp"

#include <algorithm>
#include <cmath>

#include "career/representation/Representation.hpp"
#include "life/relationships/Dating.hpp"
#include "life/relationships/MatchEndings.hpp"
#include "life/relationships/RelationshipContent.hpp"
#include "money/NetWorth.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

// This is both the rise in the ask-for-money cost after each ask and the cost that a break-up
// resets it to.
inline constexpr std::int64_t kAskForMoneyStep = 5;
inline constexpr std::int64_t kLastFertileAge = 44;

// Both bounds are inclusive, and the first match in list order wins.
Matches* firstWithState(Game& game, std::int64_t atLeast, std::int64_t atMost) {
  for (Matches& match : game.allMatchesList)
    if (match.relationshipState >= atLeast && match.relationshipState <= atMost) return &match;
  return nullptr;
}

std::int64_t weeksDating(const Game& game, const Matches& partner) {
  return subtractSaturating(game.state.weekNumberForTracking, partner.weekStartedDating);
}

// The weeks of dating the next step waits for: the proposal after timeToPropose, the wedding
// after half as long again.
std::int64_t weeksToNextStep(const Matches& partner) {
  // Example: with timeToPropose 10, a proposal waits for 10 weeks of dating and the wedding for
  // 15. Halving is whole-number division, so 11 gives 16.
  if (partner.relationshipState == 2) return partner.timeToPropose + partner.timeToPropose / 2;
  if (partner.relationshipState == 1) return partner.timeToPropose;
  return 0;
}

PartnerActionResult refused(std::string message) {
  // A refusal reports false with the energy title and a thumbs-up button.
  return {false, {kPartnerEnergyTitle, std::move(message), "👍"}};
}

void setHubFractionDigits(Game& game, std::int64_t digits) {
  game.selection.partnerHubFractionDigits = digits;
}

// A divorce share's text; a share in thousands or more leaves the hub's formatter at one
// fraction digit, as its short form does.
std::string hubShareText(Game& game, double share) {
  // A share below 1,000 leaves the digit setting as it was.
  if (share >= 1'000.0) setHubFractionDigits(game, 1);
  return divorceShareText(share);
}

}  // namespace

// ---- the hub ----------------------------------------------------------------------------------

std::int64_t babyAge(const Game& game) {
  // With no legacy records, this is the actor's own age. Otherwise it is the current year minus
  // the latest successorBirthYear: in year 60, with births in years 30 and 45, the result is 15.
  if (game.allLegacyList.empty()) return game.state.ageCount;
  std::int64_t youngest = 0;
  for (const Legacy& legacy : game.allLegacyList) youngest = std::max(youngest, legacy.successorBirthYear);
  return subtractSaturating(game.state.yearNumber, youngest);
}

std::int64_t hubPartnerAge(const Game& game, const Matches& partner) {
  // The partner ages one year for every 52 weeks since matching. For example, age 30 matched 110
  // weeks ago gives 32.
  return addSaturating(partner.age,
                       subtractSaturating(game.state.weekNumberForTracking, partner.weekMatched) / 52);
}

bool offersAdoption(const Game& game, const Matches& partner) {
  // A plain test on the picture's name: every "woman" picture also holds "man".
  if (partner.matchImage.find("woman") != std::string::npos &&
      hubPartnerAge(game, partner) <= kLastFertileAge)
    return false;
  // A "woman" picture whose partner is over 44 still reaches this test, so the actor's side,
  // babyAge, decides the case.
  if (partner.matchImage.find("man") != std::string::npos && babyAge(game) <= kLastFertileAge) return false;
  return true;
}

std::string dueDateText(std::int64_t weekNumber, std::int64_t yearNumber, std::int64_t timeToBirth) {
  // A timeToBirth of 0 skips the date arithmetic.
  if (timeToBirth == 0) return "NEXT WEEK";
  std::int64_t week = weekNumber + timeToBirth;
  std::int64_t year = yearNumber;
  // The year wraps at most once. For example, week 50 plus 5 gives week 3 of the next year.
  if (week > 52) {
    week -= 52;
    year += 1;
  }
  struct Month {
    std::int64_t lastWeek;
    const char* name;
  };
  // lastWeek is the final week of each month. For example, week 20 falls in MAY and week 40 in
  // OCT.
  static constexpr Month kMonths[] = {{5, "JAN"},  {9, "FEB"},  {13, "MAR"}, {17, "APR"},
                                      {21, "MAY"}, {25, "JUN"}, {29, "JUL"}, {33, "AUG"},
                                      {37, "SEP"}, {43, "OCT"}, {47, "NOV"}, {52, "DEC"}};
  std::string month;
  // Below week 1 no month matches, so the month text stays empty.
  if (week >= 1)
    for (const Month& m : kMonths)
      if (week <= m.lastWeek) {
        month = m.name;
        break;
      }
  // The day is (week mod 5) × 7, or 1 when the week is a multiple of 5. Week 3 gives 21, week 4
  // gives 28 and week 10 gives 1.
  const std::int64_t r = week % 5;
  const std::int64_t day = r != 0 ? r * 7 : 1;
  return "BABY COMING " + month + " " + std::to_string(day) + ", " + std::to_string(year);
}

std::string durationText(std::int64_t weeks) {
  return datingLengthText(weeks);
}

std::int64_t partnerAssets(double weeklyEarnings, std::int64_t partnerAge) {
  // Multiplied as reals: a damaged pay or age holds the assets at the 64-bit bounds instead of
  // overflowing (whole figures below 2^53 multiply exactly either way).
  const auto years = static_cast<double>(std::max<std::int64_t>(subtractSaturating(partnerAge, 22), 1));
  // Pay is truncated to whole units before multiplying. Example: weekly 1,000.9 at age 30 gives
  // 1,000 × 13 × 8 = 104,000. Ages up to 23 count as one year.
  return toInt64Saturating(static_cast<double>(toInt64Saturating(std::trunc(weeklyEarnings))) * 13.0 * years);
}

std::string hubMoneyText(const Game& game, double amount) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMinimumFractionDigits(0);
  // The digit count comes from the shared selection field, so the same amount prints differently
  // depending on what set it last. runRelationshipEvent and the divorce confirmation set 0, a paid
  // date sets 2, and a share of 1,000 or more sets 1.
  formatter.setMaximumFractionDigits(static_cast<int>(game.selection.partnerHubFractionDigits));
  return formatter.format(amount);
}

PartnerHubView partnerHubView(const Game& game) {
  PartnerHubView view;
  // This heading is set even when there is no partner; every other field keeps its default.
  view.childrenHeading = !game.allChildList.empty();
  const Matches* partner = currentPartner(game);
  if (partner == nullptr) return view;
  view.hasPartner = true;
  view.header = partner->name;
  view.findAMatchTitle = "FXY DATING APP";
  view.image = partner->matchImage;
  view.meter = partner->relationshipStatus;
  // The tint truncates toward zero, so 84.7 becomes 84.
  view.meterTint = toInt64Saturating(std::trunc(partner->relationshipStatus));
  view.askForMoneyTitle = "ASK FOR MONEY " + std::to_string(game.state.askForMoneyEnergyCost);
  view.eventTitle = "PROPOSE";
  view.eventShown = true;
  // State 1 keeps PROPOSE, state 2 shows WEDDING, and state 3 offers a child.
  if (partner->relationshipState == 2) view.eventTitle = "WEDDING";
  if (partner->relationshipState == 3) {
    const bool adoption = offersAdoption(game, *partner);
    view.eventTitle = adoption ? "ADOPT A CHILD 25" : "MAKE A BABY 25";
    view.eventIcon = true;
    // A timeToBirth of 0 or more means a pregnancy is under way, so the button is hidden and the
    // due date is shown instead.
    if (partner->timeToBirth >= 0) {
      view.eventShown = false;
      view.dueDate = dueDateText(game.state.weekNumber, game.state.yearNumber, partner->timeToBirth);
    }
  }
  return view;
}

// ---- moving the relationship forward --------------------------------------------------------------

std::optional<PartnerAlert> relationshipEventRefusal(const Game& game) {
  const Matches* partner = currentPartner(game);
  // An empty PartnerAlert is a refusal with nothing to show; a missing alert means the step may go
  // ahead.
  if (partner == nullptr) return PartnerAlert{};
  const std::string& name = partner->name;
  const std::int64_t dating = weeksDating(game, *partner);
  const std::int64_t target = weeksToNextStep(*partner);
  // The wait text uses the saturated difference between the target and the weeks already dating.
  const std::string wait = durationText(subtractSaturating(target, dating));
  switch (partner->relationshipState) {
    case 1:
      // The threshold itself is still refused. With timeToPropose 10, the first week allowed is
      // week 11; after that, the relationship must be at 85 or more.
      if (dating <= partner->timeToPropose)
        return PartnerAlert{"⏳ Needs More Time ⏳",
                            "\n\n" + name +
                                " feels like a proposal now is too soon and would like to spend more time "
                                "together.\n\nIdeally, " +
                                name + " would like to get engaged in " + wait,
                            "👍"};
      if (partner->relationshipStatus < 85.0)
        return PartnerAlert{"❤️ Needs Work ❤️",
                            "\n\nYour relationship needs to improve before you can propose.", "👍"};
      return std::nullopt;
    case 2:
      // Engaged partners face three tests in turn: the longer wait from weeksToNextStep, then the
      // wedding cost in cash, then a relationship of at least 75.
      if (dating <= target)
        return PartnerAlert{"⏳ Needs More Time ⏳",
                            "\n\n" + name +
                                " is overwhelmed with planning a wedding and doesn't want to rush being "
                                "engaged.\n\n" +
                                name + " thinks a potential wedding could be in " + wait,
                            "👍"};
      if (game.state.totalCashAvailable < kWeddingCost)
        return PartnerAlert{kPartnerCashTitle,
                            "\n\nYou do not have enough cash (" + hubMoneyText(game, kWeddingCost) +
                                ") to plan and put on your wedding.",
                            "👍"};
      if (partner->relationshipStatus < 75.0)
        return PartnerAlert{
            "❤️ Needs Work ❤️",
            "\n\nYour relationship needs to improve before " + name + " can have confidence at the altar.",
            "👍"};
      return std::nullopt;
    case 3:
      // A pregnancy already under way is refused without a message.
      if (partner->timeToBirth >= 0) return PartnerAlert{};
      if (game.state.totalEnergyAvailable < kFamilyEnergyCost)
        return PartnerAlert{kPartnerEnergyTitle, "\nYou do not have enough energy to make a baby today.",
                            "👍"};
      return std::nullopt;
    default:
      return PartnerAlert{};
  }
}

RelationshipEvent runRelationshipEvent(Game& game) {
  // The digits are reset to 0 so the prenup's asset figures print as whole amounts.
  setHubFractionDigits(game, 0);
  // This requires a partner, which relationshipEventRefusal must have confirmed; the pointer is
  // not tested here.
  Matches& partner = *currentPartner(game);
  const std::string name = partner.name;
  // Buying the ring happens later, in buyRing.
  if (partner.relationshipState == 1) return {RelationshipStep::RingShop, {}};
  if (partner.relationshipState == 2) {
    // The wedding itself happens in marry, once the player answers the prenup question.
    const std::int64_t assets = partnerAssets(partner.weeklyEarnings, hubPartnerAge(game, partner));
    return {
        RelationshipStep::Prenup,
        {"🍾 Wedding Day 🍾",
         "\n\nBefore you tie the knot, do you want " + name + " to sign a prenup?\n\n" + name +
             "'s Assets\n" + hubMoneyText(game, static_cast<double>(assets)) + "\n\n" + game.state.myName +
             "'s Assets\n" + hubMoneyText(game, estate(game)) +
             "\n\nIf you DO NOT sign a prenup, your assets will be combined and split 50/50 upon divorce. If "
             "you DO sign a prenup, you will keep your assets seperate.",
         ""}};
  }

  GameState& state = game.state;
  // The draw and the energy charge come before the adoption test, so an adoption also pays
  // kFamilyEnergyCost and uses up one draw.
  const std::int64_t r = game.random.randomBelow(101);
  state.totalEnergyAvailable -= kFamilyEnergyCost;
  game.save(&GameState::totalEnergyAvailable);
  if (offersAdoption(game, partner)) return {RelationshipStep::Adoption, {}};
  RelationshipEvent event{RelationshipStep::BabyAttempt, {}};
  // The tests run in order, so a multiple of 7 wins even when it is also a multiple of 9. Out of 0
  // to 100, 15 draws give a pregnancy (0, 7 and so on, including 63) and 10 give a rejection (9,
  // 18 and so on, excluding 63).
  if (r % 7 == 0) {
    firstWithState(game, 3, INT64_MAX)->timeToBirth = kWeeksOfPregnancy;
    game.save(game.allMatchesList);
    event.alert = {"🎉 Pregnancy Test 🎉",
                   "\n| |\n\nAfter taking a pregnancy test, you and " + name +
                       " saw both lines appear! Baby on the way 👶",
                   "👍"};
  } else if (r % 9 == 0) {
    event.alert = {"Rejected", "\n" + name + " doesn't want to make a baby right now.", "👍"};
  } else {
    event.alert = {
        "Pregnancy Test",
        "\n|\n\nAfter taking a pregnancy test, you and " + name + " saw only one line appear. Keep trying!",
        "👍"};
  }
  return event;
}

bool marry(Game& game, bool prenup) {
  // Only a match in state exactly 2 can marry; with none, the function returns false and nothing
  // changes.
  Matches* engaged = firstWithState(game, 2, 2);
  if (engaged == nullptr) return false;
  GameState& state = game.state;
  const std::int64_t assets = partnerAssets(engaged->weeklyEarnings, hubPartnerAge(game, *engaged));
  engaged->relationshipState = 3;
  engaged->relationshipStatus = 100.0;
  game.save(game.allMatchesList);
  if (prenup) {
    state.totalCashAvailable -= kWeddingCost;
    state.signPrenup = 1;
    game.save(&GameState::totalCashAvailable, &GameState::signPrenup);
  } else {
    // Without a prenup, the partner's assets are added to cash along with the wedding cost being
    // taken out. For example, 20,000 in cash plus 104,000 in assets gives 124,000 less the wedding
    // cost.
    state.totalCashAvailable = (static_cast<double>(assets) - kWeddingCost) + state.totalCashAvailable;
    game.save(&GameState::totalCashAvailable);
  }
  return true;
}

// ---- the ring shop ----------------------------------------------------------------------------

const std::array<Ring, 7>& ringTable() {
  // Callers number the rings from 1 to 7 and subtract 1 to index the table.
  static const std::array<Ring, 7> rings{{
      {2'500.0, " • Pear Brilliant", "ring1.png"},
      {5'000.0, " • Step Cut", "ring2.png"},
      {10'000.0, " • Heart Cut", "ring3.png"},
      {25'000.0, " • Round Brilliant", "ring4.png"},
      {75'000.0, " • Trilliant Cut (1 Carat)", "ring5.png"},
      {1'200'000.0, " • Round Brilliant (14 Carat)", "ring6.png"},
      {10'000'000.0, " • Round Brilliant (35 Carat)", "ring7.png"},
  }};
  return rings;
}

std::string ringLabelText(std::size_t ring) {
  // at() throws std::out_of_range for a ring of 0 or above 7, because ring - 1 is then out of
  // range.
  const Ring& chosen = ringTable().at(ring - 1);
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(chosen.price) + chosen.suffix;
}

std::optional<PartnerAlert> ringRefusal(const Game& game, std::size_t ring) {
  // A ring can be bought only while some match is dating (state 1). A bad index and having no one
  // dating both give an empty refusal.
  const bool dating = std::any_of(game.allMatchesList.begin(), game.allMatchesList.end(),
                                  [](const Matches& match) { return match.relationshipState == 1; });
  if (ring < 1 || ring > ringTable().size() || !dating) return PartnerAlert{};
  // Cash equal to the price is enough.
  if (game.state.totalCashAvailable < ringTable()[ring - 1].price)
    return PartnerAlert{kPartnerCashTitle, "\nYou do not have enough cash to purchase this ring.", "👍"};
  return std::nullopt;
}

PartnerAlert buyRing(Game& game, std::size_t ring) {
  const Ring& chosen = ringTable().at(ring - 1);
  GameState& state = game.state;
  state.totalCashAvailable -= chosen.price;
  state.saveRingImage = chosen.picture;
  // This is the first dating match, which ringRefusal has confirmed exists. The ring moves that
  // match to engaged, with the relationship at 100.
  Matches& partner = *firstWithState(game, 1, 1);
  partner.relationshipState = 2;
  partner.relationshipStatus = 100.0;
  game.save(game.allMatchesList);
  game.save(&GameState::totalCashAvailable, &GameState::saveRingImage);
  return {"🎉 YES! 🎉", "\n" + partner.name + " said YES!\n\nCongrats on your engagement!", "🍾"};
}

// ---- the four actions -------------------------------------------------------------------------

PartnerActionResult askPartnerForMoney(Game& game) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  Matches& partner = *currentPartner(game);
  const std::string name = partner.name;
  const std::int64_t hubState = partner.relationshipState;
  // The draws come before the energy check, as the button always made them.
  const std::int64_t mood = random.randomBelow(3);
  // amount is 10 to 30 % of weekly pay, so 1,000 a week at 0.2 gives 200. hit falls between 10 and
  // 50, and mood 0, one chance in three, means a gift with no cost to the relationship.
  const double amount = partner.weeklyEarnings * random.randomDouble(0.1, 0.3);
  const std::string amountText = hubMoneyText(game, amount);
  const std::int64_t hit = 10 + random.randomBelow(41);
  // The cost grows by 5 after every ask that goes through, making repeated asks dearer until an
  // ending resets it.
  if (state.totalEnergyAvailable < state.askForMoneyEnergyCost)
    return refused("\nYou do not have enough energy to ask your partner for cash money.");

  state.totalEnergyAvailable -= state.askForMoneyEnergyCost;
  state.askForMoneyEnergyCost += kAskForMoneyStep;
  PartnerActionResult result;
  if (mood == 0) {
    state.totalCashAvailable += amount;
    result.alert = {"💋 Anything for You! 💋", "\n" + name + " gave you " + amountText, "🙏"};
  } else {
    // The break-up line is drawn whenever mood is not 0, even when the relationship survives the
    // hit.
    const std::string line = pickName(game.random, badBreakupLines());
    partner.relationshipStatus -= static_cast<double>(hit);
    // If the hit takes the relationship below 0 (for example, 30 − 45 = −15), the partner leaves
    // instead of paying.
    if (partner.relationshipStatus >= 0.0) {
      state.totalCashAvailable += amount;
      result.alert = {"😏 Just this once.. 😏",
                      "\n" + name + " gave you " + amountText +
                          " but wasn't impressed.\n\nYour relationship took a hit of -" +
                          std::to_string(hit) + ".",
                      "🙏"};
    } else {
      // The copy keeps the record as it was before endPartnership sets it to -1, so the post below
      // shows that earlier record.
      const Matches ex = partner;
      const std::int64_t bonus = endPartnership(game, line);
      // hubState was read before the ending, so a marriage (state 3 or more) leads to divorce and
      // anything less to a walk-out.
      if (hubState >= 3) {
        // The share is valued before partnerFilesForDivorce takes it from cash. With a prenup it
        // is still valued but not taken.
        const double share = divorceShare(game);
        const std::string shareText = hubShareText(game, share);
        const std::string opening =
            "\n" + state.myName + ", I can't keep living like this with you using me. ";
        const std::string lost = "\n\nYou lost your energy bonus of " + std::to_string(bonus) +
                                 " and an additional -2 for all the trauma a divorce will be causing you...";
        result.alert = {
            "🤬 I WANT A DIVORCE!🤬",
            state.signPrenup != 0
                ? opening +
                      "I signed the divorce papers today and even though we signed a prenup, I don't "
                      "want your money anyway!" +
                      lost
                : opening + "I signed the divorce papers today and will be taking my share (" + shareText +
                      ") of what WE built in cash!\n\nIf you do not have the cash on hand, you will "
                      "take a negative balance." +
                      lost,
            "✍️"};
        partnerFilesForDivorce(game, bonus, share);
      } else {
        result.alert = {"🤬GOLD DIGGER!!🤬",
                        "\n'" + line + ".'\n\n-" + name + "😡\n\nYou lost your energy bonus of " +
                            std::to_string(bonus) +
                            " and an additional -1 for all the drama your now ex will be causing you.",
                        "💔"};
        partnerWalksOut(game, bonus);
        postAsMatch(game, ex, "🤬 Gold diggers are the WORST!!", ex.matchImage);
      }
    }
  }
  // Every path past the energy check saves here, including an ended record; a refusal returns
  // earlier and saves nothing.
  game.save(game.allMatchesList);
  game.save(&GameState::totalCashAvailable, &GameState::totalEnergyAvailable,
            &GameState::askForMoneyEnergyCost);
  return result;
}

PartnerActionResult complimentPartner(Game& game) {
  GameState& state = game.state;
  const std::string compliment = pickName(game.random, compliments());
  // Both draws happen before the energy check, and the relationship grows by 1 half the time.
  const std::int64_t grows = game.random.randomBelow(2);
  if (state.totalEnergyAvailable < kComplimentEnergyCost)
    return refused("\nYou do not have enough energy to think of a great compliment.");
  Matches& partner = *currentPartner(game);
  PartnerActionResult result{true, {"❤️ " + partner.name + " ❤️", "\n" + compliment, "💋"}};
  if (grows == 1) {
    result.alert.message += "\nYour relationship grew by +1";
    partner.relationshipStatus += 1.0;
    game.save(game.allMatchesList);
  }
  state.totalEnergyAvailable -= kComplimentEnergyCost;
  game.save(&GameState::totalEnergyAvailable);
  return result;
}

PartnerActionResult spendQualityTime(Game& game) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  // A kind of 2 is a steamy date, 3 or 4 is a paid date, and 0 or 1 is a free date.
  const std::int64_t kind = random.randomBelow(5);
  if (state.totalEnergyAvailable < kQualityTimeEnergyCost)
    return refused("\nYou do not have enough energy for quality time.");
  Matches& partner = *currentPartner(game);
  const std::string name = partner.name;
  PartnerActionResult result;
  std::int64_t gain = 0;
  if (kind == 2) {
    const std::string idea = pickName(game.random, dateIdeasDirty());
    gain = 2 + random.randomBelow(6);
    result.alert = {"🔥 Romance🔥",
                    "\nYou and " + name + " decided to " + idea +
                        " - things got steamy fast.\n\nYour relationship grew by +" + std::to_string(gain),
                    "💋"};
  } else if (kind >= 3) {
    // Two digits let the date's cost show cents.
    setHubFractionDigits(game, 2);
    const double cost = random.randomDouble(10.0, 75.0);
    // Without the cash there is no date: gain stays 0, so neither energy nor the relationship
    // changes.
    if (state.totalCashAvailable < cost) {
      result.alert = {
          kPartnerCashTitle + std::string(" "),
          "\nYour pockets are light and you didn't have enough cash for the date you had in mind. "
          "Maybe next time...",
          "💋"};
    } else {
      state.totalCashAvailable -= cost;
      const std::string idea = pickName(game.random, dateIdeasPaid());
      gain = 2 + random.randomBelow(3);
      result.alert = {"🥰  Date Night 🥰 ",
                      "\nYou and " + name + " decided to " + idea + ". It cost you " +
                          hubMoneyText(game, cost) + "\n\nYour relationship grew by +" + std::to_string(gain),
                      "💋"};
    }
  } else {
    const std::string idea = pickName(game.random, dateIdeasFree());
    gain = 2 + random.randomBelow(3);
    result.alert = {"❤️ Quality Time ❤️",
                    "\nYou and " + name + " decided to " + idea + "\n\nYour relationship grew by +" +
                        std::to_string(gain),
                    "💋"};
    const std::string closing = pickName(game.random, endOfDateList());
    postAsMatch(game, partner, state.myName + " and I decided to " + idea + "! " + closing,
                partner.matchImage);
  }
  if (gain > 0) {  // the date took place
    currentPartner(game)->relationshipStatus += static_cast<double>(gain);
    game.save(game.allMatchesList);
    state.totalEnergyAvailable -= kQualityTimeEnergyCost;
  }
  game.save(&GameState::totalEnergyAvailable, &GameState::totalCashAvailable);
  return result;
}

PartnerActionResult readPoetryToPartner(Game& game) {
  GameState& state = game.state;
  // Here the energy check comes before any draw, so a refusal uses no random values.
  if (state.totalEnergyAvailable < kPoetryEnergyCost)
    return refused("\nYou do not have enough energy to read poetry to your lover right now");
  const std::int64_t r = game.random.randomBelow(7);
  const std::string poem = pickName(game.random, readPoetryList());
  const std::string reaction = pickName(game.random, r % 2 == 1 ? poetryReactionsExplict() : poetryReactions());
  // r runs from 0 to 6, so the gain is 1 to 7; an odd r picks the explicit reactions. For example,
  // r = 3 gives an explicit reaction and +4.
  const std::int64_t gain = r + 1;
  Matches& partner = *currentPartner(game);
  PartnerActionResult result{
      true,
      {"📝❤️ Poetry ❤️📝",
       "\nYou read a poem to your lover,\n\n\"" + poem + "\"\n\n" + partner.name + " " + reaction +
           "\n\nYour relationship grew by +" + std::to_string(gain) + ".",
       "🥰"}};
  partner.relationshipStatus += static_cast<double>(gain);
  game.save(game.allMatchesList);
  state.totalEnergyAvailable -= kPoetryEnergyCost;
  game.save(&GameState::totalEnergyAvailable);
  return result;
}

// ---- the player's break-up and divorce --------------------------------------------------------

std::optional<PartnerAlert> breakUpRefusal(const Game& game) {
  // With no partner, the refusal is an empty alert.
  if (currentPartner(game) == nullptr) return PartnerAlert{};
  if (game.state.totalEnergyAvailable < kBreakUpEnergyCost)
    return refused("\nYou do not have enough energy (25) to share your true feelings and call it quits.")
        .alert;
  return std::nullopt;
}

PartnerActionResult confirmBreakUp(Game& game) {
  // Only the confirmation text is built here; the ending itself happens in endRelationship.
  if (const auto refusal = breakUpRefusal(game)) return {false, *refusal};
  const Matches& partner = *currentPartner(game);
  const std::string& name = partner.name;
  // States 1 and 2 lead to a break-up, and state 3 or more to a divorce.
  if (partner.relationshipState < 3)
    return {true, {"💔 Breakup? 💔", "\nAre you sure you want to breakup with " + name + "?", "Break It Off"}};
  setHubFractionDigits(game, 0);
  if (game.state.signPrenup != 0)
    return {true,
            {"💔 Divorce? 💔",
             "Are you sure you want to divorce " + name +
                 "?\n\nYou signed a prenup so you will keep all your assets.",
             "Sign the Papers"}};
  // This share is for display only; endRelationship values it again when the papers are signed.
  const std::string shareText = hubShareText(game, divorceShare(game));
  return {
      true,
      {"💔 Divorce? 💔",
       "\nAre you sure you want to divorce " + name + "?\n\n" + name + " will be entitled to 50% - (" +
           shareText + ").\n\nIf you do not have the cash on hand, you will take a negative cash balance.",
       "Sign the Papers"}};
}

PartnerAlert endRelationship(Game& game) {
  GameState& state = game.state;
  const Matches& partner = *currentPartner(game);
  const std::string name = partner.name;
  const bool divorce = partner.relationshipState >= 3;
  // A signed prenup keeps everything; otherwise the share is what the couple owns now.
  const double share = divorce && state.signPrenup == 0 ? divorceShare(game) : 0.0;
  // This draw picks the list the line comes from and, outside a divorce, also sets the energy
  // penalty.
  const bool goodLine = game.random.randomBelow(2) == 1;
  const std::string line = pickName(game.random, goodLine ? goodBreakupLines() : badBreakupLines());
  const std::int64_t bonus = endPartnership(game, line);
  const std::string opening = "\nYou sent " + name + " a breakup text:\n\n'" + line +
                              "'.\n\nYou lost your energy bonus of " + std::to_string(bonus);
  PartnerAlert alert;
  state.totalEnergyAvailable -= kBreakUpEnergyCost;
  if (divorce) {
    // A divorce takes the bonus plus 2 off the maximum (bonus 3 gives −5), takes the share from
    // cash (which may go negative) and spends the prenup.
    state.totalEnergyMax -= bonus + 2;
    state.totalCashAvailable -= share;
    state.energyLossExDrama += 2;
    state.signPrenup = 0;
    alert = {"💔 Ready to Move On 💔",
             opening + " and an additional -2 for all the drama related to the divorce.", "💔"};
  } else if (goodLine) {
    // Parting on good terms costs only the bonus; a bad line costs the bonus plus 1 and adds 1 to
    // ex drama.
    state.totalEnergyMax -= bonus;
    alert = {"💔 Moving On 💔", opening + ", shed some tears together but ended on good terms.", "💔"};
  } else {
    state.totalEnergyMax -= bonus + 1;
    state.energyLossExDrama += 1;
    alert = {"💔 Heartbreaker 💔",
             opening + " and an additional -1 for all the drama your now ex will be causing you.", "💔"};
  }
  state.askForMoneyEnergyCost = kAskForMoneyStep;
  game.save(game.allMatchesList);
  game.save(&GameState::signPrenup, &GameState::energyLossExDrama, &GameState::askForMoneyEnergyCost,
            &GameState::totalEnergyMax, &GameState::totalEnergyAvailable, &GameState::totalCashAvailable);
  return alert;
}

// ---- the profile page -------------------------------------------------------------------------

std::string partnerType(std::int64_t maintenance) {
  static constexpr const char* kTypes[] = {
      "Chill (+2⚡️)",      "Classy (+1⚡️)",    "Lovey-dovey (+3⚡️)", "Bestie (+2⚡️)",
      "Sweetheart (+4⚡️)", "Freaky (+3⚡️)",    "Gold Digger (-1⚡️)", "Needy (-2⚡️)",
      "Smothering (-3⚡️)", "Possessive (-4⚡️)"};
  // Values outside 0 to 100 fall back to the first type. For example, 57 gives "Freaky" and 100 is
  // clamped to index 9, "Possessive".
  if (maintenance < 0 || maintenance > 100) return kTypes[0];
  return kTypes[std::min<std::int64_t>(maintenance / 10, 9)];
}

std::optional<PartnerProfile> partnerProfile(const Game& game) {
  const Matches* found = currentPartner(game);
  if (found == nullptr) return std::nullopt;
  const Matches& partner = *found;
  const std::int64_t weeks = weeksDating(game, partner);
  // Index 0 is never used, because the state is checked to be 1 to 3 before indexing.
  static constexpr const char* kStatus[] = {"", "Dating", "Engaged", "Married"};
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  PartnerProfile profile;
  profile.status = partner.relationshipState >= 1 && partner.relationshipState <= 3
                       ? kStatus[partner.relationshipState]
                       : "";
  // The profile age counts the years since dating began.
  profile.age = addSaturating(partner.age, weeks / 52);
  profile.together = durationText(weeks);
  profile.occupation = partner.occupation + " (" + formatter.format(partner.weeklyEarnings) + "/wk)";
  profile.type = partnerType(partner.maintenance);
  profile.rating = ratingOutOfTen(partner.beauty, partner.intelligence, partner.personality);
  profile.loves = partner.favoriteGenre;
  profile.favorite = partner.favoriteBook;
  profile.image = partner.matchImage;
  // Scores out of 100 become fractions, so 75 gives 0.75.
  profile.beauty = static_cast<double>(partner.beauty) / 100.0;
  profile.intelligence = static_cast<double>(partner.intelligence) / 100.0;
  profile.personality = static_cast<double>(partner.personality) / 100.0;
  return profile;
}

}  // namespace lumora
