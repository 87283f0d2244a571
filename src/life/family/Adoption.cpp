/*
 * Draws a random adoption candidate, finds the spouse a new child records, and turns a candidate
 * into a Child in allChildList while paying the fee; it also holds the attempt's alert texts.
 * drawAdoptionCandidate only reads the random source; completeAdoption writes state, saves it and
 * expects the caller to have checked the cash.
 */
#include "life/family/Adoption.hpp"

#include "state/content/GameContent.hpp"

namespace lumora {

namespace {

using S = GameState;

std::int64_t adoptionTalentDraw(RandomSource& random) {
  // Values from -10 to 10: the draw gives 0 to 20 before the shift.
  return random.randomBelow(21) - 10;
}

}  // namespace

// Every field comes from the one random source in the order written, so moving a draw changes
// which value the same source gives each field.
AdoptionCandidate drawAdoptionCandidate(RandomSource& random) {
  AdoptionCandidate c;
  c.scene = adoptionTalentDraw(random);
  c.movement = adoptionTalentDraw(random);
  c.improv = adoptionTalentDraw(random);
  c.voice = adoptionTalentDraw(random);
  c.charisma = adoptionTalentDraw(random);
  c.gender = random.randomBelow(2);
  const bool setW = random.randomBelow(2) != 0;
  c.energyCost = 3 + random.randomBelow(8);
  c.maxEnergy = 100 + random.randomBelow(36);
  c.weeklyExpense = random.randomDouble(75.0, 250.0);
  const bool girl = c.gender == 1;
  c.relationship = girl ? "Adopted Daughter" : "Adopted Son";
  const TextTable& names = girl ? femaleFirstNames() : maleFirstNames();
  // Indexes the first-name table of the child's gender with a draw below its size.
  c.name = names[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(names.size())))];
  // The image number's range depends on setW: 1 to 6 when set, else 1 to 3. A girl with setW and
  // number 4 gets "femalechildw4.png".
  const std::int64_t number = 1 + random.randomBelow(setW ? 6 : 3);
  c.imageString =
      std::string(girl ? "femalechild" : "malechild") + (setW ? "w" : "b") + std::to_string(number) + ".png";
  c.age = 1 + random.randomBelow(5);
  // maxEnergy is 100 to 135 before this line; subtracting an age of 1 to 5 gives 95 to 134, so a
  // five-year-old drawn at 100 keeps 95.
  c.maxEnergy -= c.age;
  return c;
}

std::int64_t childTalentScore(const AdoptionCandidate& c) {
  return childTalentScore(c.improv, c.movement, c.scene, c.charisma, c.voice);
}

std::string adoptionSpouseName(const Game& game) {
  std::string spouse;
  for (const Matches& match : game.allMatchesList)
    if (match.relationshipState >= 3) spouse = match.name;
  return spouse;
}

void completeAdoption(Game& game, const AdoptionCandidate& candidate) {
  GameState& s = game.state;
  s.totalCashAvailable -= kAdoptionFee;
  s.childId += 1;
  const std::string spouse = adoptionSpouseName(game);
  // childId rises once before and once after the spouse lookup, so from 4 the new child's id is 6.
  s.childId += 1;

  Child child;
  child.id = s.childId;
  child.name = candidate.name;
  child.gender = candidate.gender;
  // The birth fields take the current week, so the child's age in weeks counts from the adoption,
  // and the candidate's drawn age is not carried over.
  child.birthYear = s.yearNumber;
  child.birthWeek = s.weekNumber;
  child.birthWeekForTracking = s.weekNumberForTracking;
  child.relationship = candidate.relationship;
  child.partnerName = spouse;
  child.artistName = s.myName;
  child.weeklyEnergyCost = candidate.energyCost;
  child.weeklyFinancialCost = candidate.weeklyExpense;
  child.imageString = candidate.imageString;
  child.improvization = candidate.improv;
  child.movement = candidate.movement;
  child.sceneStudy = candidate.scene;
  child.voice = candidate.voice;
  child.experience = 0;
  child.charisma = candidate.charisma;
  child.totalEnergyMax = candidate.maxEnergy;
  child.admiration = 100.0;
  child.weeklyAdmirationLoss = game.random.randomDouble(0.25, 1.25);
  child.followers = 0;
  child.typeOfRelationship = 1;
  child.ageofDeath = 65 + game.random.randomBelow(26);
  child.extraOne = 0.0;
  game.allChildList.push_back(child);
  // The family's energy cost grows by this child's weekly cost; abandonChild later subtracts the
  // child's weeklyEnergyCost from it.
  s.childEnergyCost += candidate.energyCost;

  game.save(game.allChildList);
  game.save(&S::totalCashAvailable, &S::childEnergyCost, &S::childId);
}

FamilyAlert adoptionCashRefusal() {
  return {"💰 Not Enough Cash 💰",
          "\nYou do not have enough cash for due diligence and legal fees to finalize the adoption.", "👍"};
}

FamilyAlert adoptedByAnotherFamily(const AdoptionCandidate& candidate) {
  return {"😃 BITTER SWEET 😭", "\n" + candidate.name + " was adopted by another family! ", "👏"};
}

const char* const kAdoptionRulesMessage =
    "Create a family dynasty by teaching your children how to succeed. Choose their name (this will be their "
    "artist name once you take over)\n\nAGE\nDifferent options are available at different ages. Once the "
    "child "
    "turns 14, you can take over their life with an inheritance and assume their traits and energy. Children "
    "lose energy -1/yr as they grow.\n\nADMIRATION\nChildren will only grow in musical skills if they admire "
    "you "
    "and you can only take over their life if they have a high admiration.\n\nINHERITANCE\nInheritance is "
    "split "
    "equally among all children. If a child is abandoned, they will not inherit anything.\n\nABANDONMENT\n"
    "Abandoning a child also risks losing your partner and will impact the admiration of other children.";

}  // namespace lumora
