/*
 * Holds the child page's rules: the talent score, row lookup, age and stage text, the buttons an
 * age offers, and the four actions that change a child and spend the player's energy. Each action
 * takes a row the caller has already checked, draws its random outcome from game.random and
 * changes the child in allChildList. It saves the whole list when something changed, and
 * childActivity saves it on every call; it then spends and saves its energy. abandonChild also
 * changes the player's energy caps and the admiration of every other child who is not abandoned.
 * The text pools at the end feed the compliment, activity and quality-time draws.
 */
#include "life/family/Children.hpp"

#include <algorithm>

#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "state/content/GameContent.hpp"

namespace lumora {

namespace {

using S = GameState;

// Picks one entry of the pool by a draw below its size; the reference points into the static pool,
// so it outlives the call.
const std::string& drawChildPool(Game& game, const std::vector<std::string>& pool) {
  return pool[static_cast<std::size_t>(game.random.randomBelow(static_cast<std::int64_t>(pool.size())))];
}

// An action's energy, written at once.
void spendEnergy(Game& game, std::int64_t energy) {
  game.state.totalEnergyAvailable -= energy;
  game.save(&S::totalEnergyAvailable);
}

// Talents grow one step at a time and never past 110.
bool raiseTalent(std::int64_t& talent) {
  // A talent at 110 stays there and the caller gets false, which the actions use to fall back to
  // text that claims no gain.
  if (talent > 109) return false;
  talent += 1;
  return true;
}

std::string grewText(const std::string& name, std::int64_t by) {
  return name + "'s admiration of you grew by +" + std::to_string(by);
}

}  // namespace

std::int64_t childTalentScore(std::int64_t improvization, std::int64_t movement, std::int64_t sceneStudy,
                              std::int64_t charisma, std::int64_t voice) {
  // The weakest talent, capped at 100, is counted twice: talents of 10, 20, 30, 40 and 50 give
  // (150 + 10) / 6 = 26, and five talents of 110 give (550 + 100) / 6 = 108.
  const std::int64_t weakest =
      std::min({improvization, movement, sceneStudy, charisma, voice, std::int64_t{100}});
  return (improvization + movement + sceneStudy + charisma + voice + weakest) / 6;
}

std::int64_t childTalentScore(const Child& child) {
  return childTalentScore(child.improvization, child.movement, child.sceneStudy, child.charisma, child.voice);
}

const Child* childAtRow(const Game& game, std::int64_t row) {
  // Negative rows are refused before the cast to unsigned, so a row of -1 cannot wrap into a huge
  // index.
  if (row < 0 || static_cast<std::uint64_t>(row) >= game.allChildList.size()) return nullptr;
  return &game.allChildList[static_cast<std::size_t>(row)];
}

Child* childAtRow(Game& game, std::int64_t row) {
  // The non-const overload reuses the const lookup; the const_cast only gives back the access the
  // caller already has to game.
  return const_cast<Child*>(childAtRow(static_cast<const Game&>(game), row));
}

std::int64_t childAgeWeeks(const GameState& state, const Child& child) {
  return subtractSaturating(state.weekNumberForTracking, child.birthWeekForTracking);
}

std::string childAgeText(std::int64_t ageWeeks) {
  // Up to 26 weeks the text counts weeks; from 27 to 51 it divides by 4, so 30 weeks reads "7
  // months old"; 52 to 104 is "1 year old"; 105 weeks reads "2 years old".
  if (ageWeeks <= 26) return std::to_string(ageWeeks) + " weeks old";
  if (ageWeeks <= 51) return std::to_string(ageWeeks / 4) + " months old";
  if (ageWeeks <= 104) return "1 year old";
  return std::to_string(ageWeeks / 52) + " years old";
}

std::string childStageText(std::int64_t ageWeeks, const std::string& occupation) {
  // The stage bounds in weeks are 259, 571, 727 and 987; from 988 weeks the occupation shows, and
  // a 600-week child reads "Middle School\n".
  if (ageWeeks <= 259) return "Child\n";
  if (ageWeeks <= 571) return "Elementary School\n";
  if (ageWeeks <= 727) return "Middle School\n";
  if (ageWeeks <= 987) return "High School\n";
  return occupation.empty() ? "Adult\n" : occupation + "\n";
}

ChildButtons childButtons(const Child& child, std::int64_t ageWeeks) {
  ChildButtons buttons;
  // Abandonment sets typeOfRelationship to -1, which hides the actions; 0 and above show them.
  buttons.showsActions = child.typeOfRelationship >= 0;
  if (ageWeeks > 159) {
    buttons.activityCaption = "WATCH MOVIE 5";
    buttons.showsQualityTime = true;
    // 728 weeks is 14 years of 52 weeks. The take-over also needs admiration above 80 and a
    // positive typeOfRelationship, so a child at 0 never offers it.
    buttons.showsSwitch = ageWeeks >= 728 && child.admiration > 80.0 && child.typeOfRelationship > 0;
  } else {
    buttons.activityCaption = "WATCH WITH " + uppercasedText(child.name) + " 5";
  }
  return buttons;
}

FamilyAlert complimentChild(Game& game, std::size_t row) {
  // The compliment is drawn before the coin for admiration, so both draws happen on every call.
  const std::string compliment = drawChildPool(game, childCompliments());
  const bool grew = game.random.randomBelow(2) == 1;
  Child& child = game.allChildList[row];
  const std::string name = child.name;
  FamilyAlert alert{"❤️ " + name + " ❤️", "\n" + compliment, "😄"};
  // Half the calls add one admiration and save the list; the energy is spent either way.
  if (grew) {
    alert.message += "\n" + grewText(name, 1);
    child.admiration += 1.0;
    game.save(game.allChildList);
  }
  spendEnergy(game, kComplimentEnergy);
  return alert;
}

FamilyAlert childActivity(Game& game, std::size_t row) {
  // Both draws happen before the age check, so a young child's activity consumes them too.
  const std::int64_t kind = game.random.randomBelow(3);
  const std::int64_t outcome = game.random.randomBelow(3);
  Child& child = game.allChildList[row];
  const std::string n = child.name;
  FamilyAlert alert{"", "", "🎶"};
  std::string result;

  // From 160 weeks the activity is an exercise: kind picks improvisation, movement or scene study,
  // and outcome decides what happens.
  if (childAgeWeeks(game.state, child) >= 160) {
    struct Exercise {
      const char* title;
      // A pointer to a Child member, so one branch raises whichever talent the exercise names.
      std::int64_t Child::*talent;
      std::string grew, learned, fun;
    };
    const Exercise exercises[] = {
        {"🎭 Improvisation 🎭", &Child::improvization,
         "You and " + n + " worked on some improv together.\n\n" + grewText(n, 1),
         "You and " + n + " worked on some improv together.\n\n" + n + " became a better actor. +1 Improv.",
         "You and " + n + " worked on some improv together.\n\nWhat a great time!"},
        {"🕺 Movement 🕺", &Child::movement,
         "You and " + n + " practiced movement on stage. " + grewText(n, 1),
         "You and " + n + " practiced movement on stage and " + n + " learned something new. +1 Movement.",
         "You and " + n + " practiced movement on stage. What a great session!"},
        {"📖 Scene Study 📖", &Child::sceneStudy, "You and " + n + " studied a scene. " + grewText(n, 1),
         "You and " + n + " studied a scene and " + n + "'s understanding deepened. +1 Scene study.",
         "You and " + n + " studied a scene. Great job " + n + "!"},
    };
    const Exercise& exercise = exercises[kind];
    alert.title = exercise.title;
    // Outcome 0 adds admiration. Outcome 1 raises the talent unless it is at 110, in which case it
    // falls through to the fun text like outcome 2.
    if (outcome == 0) {
      child.admiration += 1.0;
      result = exercise.grew;
    } else if (outcome == 1 && raiseTalent(child.*exercise.talent)) {
      result = exercise.learned;
    } else {
      result = exercise.fun;
    }
  } else {
    const std::vector<FavoriteFilm>& films = favoriteFilms();
    // With fewer than two films the index is 0 without a draw, so the child always gets the
    // lullaby.
    const std::int64_t film =
        films.size() < 2 ? 0 : game.random.randomBelow(static_cast<std::int64_t>(films.size()));
    if (film == 0) {
      // The first film is never watched: its draw is the lullaby.
      alert.title = "🎵 Lullably 🎵";
      result = "You sang a song but your voice cracked and " + n + " started crying.";
    } else {
      alert.title = "🍿 Movie Night 🍿";
      // The reaction is drawn only on movie nights.
      const std::string& reaction = drawChildPool(game, babyReactions());
      result = "You watched a movie,\n\n" + films[static_cast<std::size_t>(film)].title + "\n\n and " + n +
               " " + reaction;
      struct Growth {
        std::int64_t Child::*talent;
        const char* text;
      };
      static constexpr Growth kGrowth[] = {
          {&Child::improvization, "'s improvisation improved by +1."},
          {&Child::movement, "'s movement improved by +1."},
          {&Child::sceneStudy, "'s sceneStudy improved by +1."},
          {&Child::voice, "'s voice and speech ability improved by +1."},
          {&Child::charisma, "'s charisma improved by +1."},
      };
      // Of the 31 values, 0 to 4 raise one talent (5 in 31), 5 to 25 add admiration (21 in 31),
      // and 26 to 30 add nothing.
      const std::int64_t growth = game.random.randomBelow(31);
      if (growth <= 4) {
        const Growth& g = kGrowth[growth];
        // A talent already at 110 gets no text, so the night ends on the reaction.
        if (raiseTalent(child.*g.talent)) result += " " + n + g.text;
      } else if (growth <= 25) {
        child.admiration += 1.0;
        result += " " + n + "'s admiration for you grew by +1";
      }
    }
  }
  // Saved on every path, including the lullaby and no-gain paths where nothing changed.
  game.save(game.allChildList);
  alert.message = "\n" + result;
  spendEnergy(game, kActivityEnergy);
  return alert;
}

FamilyAlert qualityTimeWithChild(Game& game, std::size_t row) {
  const std::string& pastime = drawChildPool(game, qualityTimeActivities());
  // grew is 0, 1 or 2. At 0 the list is not saved and the message has no growth line; at 2
  // admiration rises by 2.
  const std::int64_t grew = game.random.randomBelow(3);
  Child& child = game.allChildList[row];
  FamilyAlert alert{"😃 Quality Time 😃", "\nYou and " + child.name + " " + pastime, "👍"};
  if (grew > 0) {
    alert.message += "\n\n" + grewText(child.name, grew);
    child.admiration += static_cast<double>(grew);
    game.save(game.allChildList);
  }
  spendEnergy(game, kQualityTimeEnergy);
  return alert;
}

FamilyAlert abandonConfirmation(const Child& child) {
  // Half the weekly energy cost, rounded down: a cost of 7 shows -3. It has to be shown before
  // abandonChild runs, because that call zeroes the cost.
  return {
      "💔 Abandon " + child.name + "? 💔",
      "\nAbandoning your child will remove their weekly expense and energy deduction but you will incur a "
      "permanent -" +
          std::to_string(child.weeklyEnergyCost / 2) +
          " to your max energy for the emotional toll.\n\nSibling's admiration will also be impacted.",
      "Abandon"};
}

void abandonChild(Game& game, std::size_t row) {
  GameState& s = game.state;
  // The 50 energy is spent without a check here; the action's verdict checks it.
  s.totalEnergyAvailable -= kAbandonEnergy;
  Child& child = game.allChildList[row];
  // The cost is read before it is zeroed below. With a cost of 7, childEnergyCost drops by 7,
  // while totalEnergyMax and the abandonment loss each move by 3.
  const std::int64_t cost = child.weeklyEnergyCost;
  s.childEnergyCost -= cost;
  const std::int64_t lost = cost / 2;
  s.childAbandonmentEnergyLoss += lost;
  child.typeOfRelationship = -1;
  child.admiration = 0.0;
  child.weeklyEnergyCost = 0;
  child.weeklyFinancialCost = 0.0;
  child.relationship = "Abandoned";
  s.totalEnergyMax -= lost;
  // Siblings with typeOfRelationship below 1 are skipped, which includes the child just set to -1;
  // every other child loses 25 to 75 admiration, floored at 0.
  for (Child& sibling : game.allChildList) {
    if (sibling.typeOfRelationship < 1) continue;
    sibling.admiration -= game.random.randomDouble(25.0, 75.0);
    if (sibling.admiration < 0.0) sibling.admiration = 0.0;
  }
  game.save(game.allChildList);
  game.save(&S::childAbandonmentEnergyLoss, &S::totalEnergyAvailable, &S::totalEnergyMax,
            &S::childEnergyCost);
}

std::string cleanedChildName(const std::string& typed) {
  // A name of only blanks comes back empty, which the rename action refuses.
  return trimmingWhitespaceAndNewlines(capitalizedText(typed));
}

void renameChild(Game& game, std::size_t row, const std::string& name) {
  // Stores the name as given; cleaning it is the caller's job, which the rename action does with
  // cleanedChildName.
  game.allChildList[row].name = name;
  game.save(game.allChildList);
}

const char* const kChildRulesTitle = "🧐 CHILDREN 🧐";
const char* const kChildRulesMessage =
    "Create a family dynasty by teaching your children how to succeed. Choose their name (this will be their "
    "artist name once you take over)\n\nAGE\nDifferent options are available at different ages. Once the "
    "child "
    "turns 14, you can take over their life with an inheritance and assume their traits and energy. Children "
    "lose energy -1/yr as they grow.\n\nADMIRATION\nChildren will only grow in acting skills if they admire "
    "you "
    "and you can only take over their life if they have a high admiration (~75%+). Admiration slowly "
    "declines "
    "over time and varies with each child.\n\nINHERITANCE\nInheritance is split equally among all children. "
    "If "
    "a child is abandoned, they will not inherit anything.\n\nABANDONMENT\nAbandoning a child also risks "
    "losing "
    "your partner and will impact the admiration of other children.";

// Drawn by complimentChild. Each pool is a function-local static built on first use, so
// drawChildPool's references into it stay valid.
const std::vector<std::string>& childCompliments() {
  static const std::vector<std::string> pool{
      "I'm so proud of you",
      "Your laughter fills the whole room",
      "You bring light to even a cloudy day",
      "You are strong",
      "You are a great example to others",
      "You are the most perfect version of you out there",
      "When you make up your mind, nothing stands in your way",
      "You are really something special",
      "You have a beautiful smile that just lights up a room",
      "I love how you always say please and thank you",
      "Thank you for being such a great child.",
      "I adore you",
      "I love you",
      "I love spending time with you",
      "You helped my day start happy",
      "You are such a good helper when you brush your teeth/get dressed/grab your backpack all by yourself",
      "I love your curiosity",
      "I’m grateful for you",
      "Great job",
      "You’re the light of my life",
      "You’re one of a kind",
      "You have my heart",
      "You’re delightful",
      "You’re kind",
      "I believe in you",
      "You’re so trustworthy",
      "You’re unique",
      "You’re compassionate",
      "You’re positive",
      "You’re incredible",
      "I love your laugh",
      "You make my days sweeter",
      "You make me smile",
      "I love your smile",
      "You’re so hopeful",
      "I love being on your side",
      "You’re a great leader",
      "You make a difference",
      "You’re radiant",
      "You’re so fun to play with",
      "You always make me laugh",
      "You are a great student",
      "You can do anything you put your mind to",
      "I admire how you keep promises",
      "Nothing will ever keep me from loving you",
      "You are a wonderful part of our family",
      "You’re amazing",
      "You’re awesome",
      "You brighten my life",
  };
  return pool;
}

// Drawn only on movie nights with a child under 160 weeks.
const std::vector<std::string>& babyReactions() {
  static const std::vector<std::string> pool{
      "burped a little.",
      "smiled at you.",
      "spit up some breast milk.",
      "fell asleep.",
      "made some noises that sounded like the melody.",
      "frowned and started to cry.",
      "cried intensly.",
      "started snoring.",
      "blew out their diaper.",
      "started screaming.",
      "yawned and fell asleep.",
  };
  return pool;
}

// Drawn by qualityTimeWithChild, which the page offers from 160 weeks.
const std::vector<std::string>& qualityTimeActivities() {
  static const std::vector<std::string> pool{
      "went to the zoo and saw a baby gorilla.",
      "had a nerf war at the house.",
      "read a book together.",
      "played tag outside for hours.",
      "did a science experiment.",
      "made some origami rabbits.",
      "went out for ice cream.",
      "worked on some dance moves.",
      "did some arts and crafts.",
      "went to a movie.",
      "skipped rocks at the lake.",
      "made a tik tak video together.",
      "played tennis together.",
      "went to the beach house.",
      "went sailing together for the day.",
      "played polo in the backyard.",
      "went horse riding.",
      "went golfing.",
      "went scuba diving.",
  };
  return pool;
}

}  // namespace lumora
