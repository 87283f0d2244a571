/*
 * Runs the dating app's rules over Game. Profiles are drawn from game.random and the content lists
 * and shown through selection.shown, and a like that passes the test becomes
 * selection.pendingMatchProfile. sendFirstMessage turns that pending profile into a Matches record
 * in allMatchesList and settles then whether a later ask-out succeeds. chooseMatch and askOutMatch
 * then act on rows of that list through selection.selectedMatchRow. Changes are written back with
 * game.save, either for the touched GameState field or for the whole list, and since every draw
 * advances game.random, reordering draws changes the outcomes.
 */
#include "life/relationships/Dating.hpp"

#include <algorithm>
#include <cmath>

#include "life/relationships/MatchEndings.hpp"
#include "life/relationships/RelationshipContent.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "text/SettingsLinks.hpp"

namespace lumora {

namespace {

// Picks an index with a draw below the list's size and returns a reference into the list; the list
// must not be empty.
template <class List>
const auto& drawFrom(Game& game, const List& list) {
  return list[static_cast<std::size_t>(game.random.randomBelow(static_cast<std::int64_t>(list.size())))];
}

// The upkeep bands' adjustments of the energy bonus, by tens (5 to 9 shares the first band).
std::int64_t maintenanceAdjustment(std::int64_t maintenance) {
  // Indexed by maintenance / 10: maintenance 47 falls in band 4 and adds 4, while 95 falls in band
  // 9 and takes 4 away.
  static constexpr std::int64_t kByTens[] = {2, 1, 3, 2, 4, 3, -1, -2, -3, -4};
  // The clamp keeps 100 (band 10) and negative values inside the table.
  const std::int64_t band = std::clamp<std::int64_t>(maintenance / 10, 0, 9);
  return kByTens[band];
}

constexpr std::int64_t kMatchPostArtistOffset = 200'000;

}  // namespace

// ---- profiles -----------------------------------------------------------------------------------

std::int64_t suitorEnergyBonus(double chemistry, std::int64_t maintenance) {
  // Chemistry 25 gives 25 × 2 / 10 = 5, and a chemistry under 5 still gives the floor of 1. With
  // maintenance 47 (+4) the bonus is 9; with 95 (−4), a base of 1 drops to −3 and the outer max
  // makes it 0.
  const std::int64_t base = std::max<std::int64_t>(1, toInt64Saturating(chemistry * 2.0 / 10.0));
  return std::max<std::int64_t>(0, base + maintenanceAdjustment(maintenance));
}

std::int64_t ratingOutOfTen(std::int64_t beauty, std::int64_t intelligence, std::int64_t personality) {
  // The three traits are summed and divided by 30: 90 + 95 + 100 = 285 gives 9.5 and so 10, while
  // 280 gives 9.33 and truncates to 9.
  const double rating = static_cast<double>(beauty + intelligence + personality) / 30.0;
  return rating >= 9.5 ? 10 : static_cast<std::int64_t>(rating);
}

std::int64_t suitorRating(const Suitor& suitor) {
  return ratingOutOfTen(suitor.beauty, suitor.intelligence, suitor.personality);
}

Suitor generateNewSuitor(Game& game) {
  RandomSource& random = game.random;
  Suitor suitor;
  // Each range is a base plus a draw below n: age is 18 plus a draw below 23, and distance is 5
  // plus a draw below 56.
  suitor.age = 18 + random.randomBelow(23);
  suitor.distance = 5 + random.randomBelow(56);
  // top is at least 5, so top − 4 is at least 1; with talentTrait2 at 10, top is 15 and chemistry
  // is 5 plus a draw below 11, and a talentTrait2 of 0 or less leaves only a draw below 1.
  const std::int64_t top = std::max<std::int64_t>(5, game.state.talentTrait2 + 5);
  suitor.chemistry = static_cast<double>(5 + random.randomBelow(top - 4));
  // The drawn occupation also supplies the base weekly pay used at the end.
  const DatingOccupation& job = drawFrom(game, datingOccupations());
  suitor.occupation = job.occupation;
  suitor.beauty = 5 + random.randomBelow(96);
  suitor.intelligence = 5 + random.randomBelow(96);
  suitor.personality = 5 + random.randomBelow(96);
  suitor.maintenance = 5 + random.randomBelow(96);
  suitor.energyBonus = suitorEnergyBonus(suitor.chemistry, suitor.maintenance);
  // Keeps drawing until 3 distinct interests are held, skipping repeats, but stops after 16 draws,
  // so a short or repetitive list can leave fewer than 3.
  for (int draw = 0; draw < 16 && suitor.interests.size() < 3; ++draw) {
    const std::string& interest = drawFrom(game, matchInterests());
    if (std::find(suitor.interests.begin(), suitor.interests.end(), interest) == suitor.interests.end())
      suitor.interests.push_back(interest);
  }
  // A seeking value of 1 gives a woman's picture, tagline and name, and any other value gives a
  // man's; picture numbers start at 1.
  if (game.selection.fxySeekingGender == 1) {
    suitor.picture = "woman" + std::to_string(1 + random.randomBelow(334)) + ".png";
    suitor.tagline = drawFrom(game, femaleTagLines());
    suitor.name = drawFrom(game, femaleFirstNames());
  } else {
    suitor.picture = "man" + std::to_string(1 + random.randomBelow(71)) + ".png";
    suitor.tagline = drawFrom(game, maleTaglines());
    suitor.name = drawFrom(game, maleFirstNames());
  }
  // The occupation's pay is scaled by a random factor between 0.9 and 1.1.
  suitor.weeklyPay = job.weeklyPay * random.randomDouble(0.9, 1.1);
  suitor.favoriteFilm = favoriteFilmText(drawFrom(game, favoriteFilms()));
  return suitor;
}

std::string chemistryText(double chemistry) {
  return std::to_string(toInt64Saturating(chemistry)) + "  🔥";
}

std::string energyBonusText(std::int64_t bonus) {
  return "+" + std::to_string(bonus) + "  ⚡️";
}

std::string occupationText(const std::string& job) {
  return "💼  " + job;
}

std::string distanceText(std::int64_t minutes) {
  return "📍  " + std::to_string(minutes) + " minutes away";
}

std::string favoriteFilmText(const FavoriteFilm& film) {
  return "🍿 \"" + film.title + "\" directed by " + film.director;
}

// ---- swiping --------------------------------------------------------------------------------------

std::optional<Swipe> swipeNamed(std::string_view name) {
  // Compares the name with swipeName of each of the five values, so the two functions stay
  // inverse; an unknown name gives none.
  for (Swipe swipe : {Swipe::Left, Swipe::Right, Swipe::Cross, Swipe::Heart, Swipe::Star}) {
    if (name == swipeName(swipe)) return swipe;
  }
  return std::nullopt;
}

const char* swipeName(Swipe swipe) {
  switch (swipe) {
    case Swipe::Left:
      return "left";
    case Swipe::Right:
      return "right";
    case Swipe::Cross:
      return "cross";
    case Swipe::Heart:
      return "heart";
    case Swipe::Star:
      return "star";
  }
  // Reached only for a value outside the five enumerators.
  return "";
}

std::string swipeEnergyMessage(Swipe swipe) {
  // Left and right are the swipe gestures; the three buttons get the second wording.
  const bool gesture = swipe == Swipe::Left || swipe == Swipe::Right;
  return gesture ? "\nYou don't have the energy to keep swiping endlessly"
                 : "\nYou don't have the energy to keep looking at potential lovers.";
}

bool checkForMatch(Game& game, const Suitor& shown) {
  // r is a draw below 201. With chemistry 12.7 (truncated to 12) and talentTrait2 at 8, the
  // threshold is 20, so r from 0 to 19 matches; a threshold of 0 or less never matches.
  const std::int64_t r = game.random.randomBelow(201);
  const auto threshold = static_cast<std::int64_t>(std::trunc(shown.chemistry)) + game.state.talentTrait2;
  if (r >= threshold) return false;
  // Replaces any earlier pending match, messaged or not, and clears the messaged flag so that
  // sendFirstMessage accepts this one.
  game.selection.pendingMatchProfile = shown;
  game.selection.pendingMatchMessaged = false;
  return true;
}

std::optional<SwipeResult> swipe(Game& game, Swipe how) {
  GameState& state = game.state;
  // Checked before anything is drawn or spent, so a refused swipe changes no state.
  if (state.totalEnergyAvailable < kSwipeEnergyCost) return std::nullopt;
  const Suitor* shown = game.selection.shown.find<Suitor>();
  // With nothing in selection.shown, a freshly generated profile stands in as the answered one.
  const Suitor candidate = shown != nullptr ? *shown : generateNewSuitor(game);
  state.totalEnergyAvailable -= kSwipeEnergyCost;
  SwipeResult result;
  // A plain like or a heart clears the super-like flag before the test; left and cross leave it as
  // it was.
  if (how == Swipe::Right || how == Swipe::Heart) game.selection.fxySuperLike = 0;
  if (how == Swipe::Right || how == Swipe::Heart || how == Swipe::Star)
    result.matched = checkForMatch(game, candidate);
  game.selection.shown.show(generateNewSuitor(game));
  // Set after the test, so the flag belongs to the match the star may just have made;
  // sendFirstMessage copies it into the record.
  if (how == Swipe::Star) game.selection.fxySuperLike = 1;
  // Only the energy field is saved here; the other changes sit in game.selection.
  game.save(&GameState::totalEnergyAvailable);
  return result;
}

// ---- the first message -------------------------------------------------------------------------

std::optional<DatingAlert> sendFirstMessage(Game& game) {
  Selection& selection = game.selection;
  const Suitor& pending = selection.pendingMatchProfile;
  // A pending profile with an empty name counts as no match, and the messaged flag stops a second
  // record for the same match.
  if (selection.pendingMatchMessaged || pending.name.empty()) return std::nullopt;
  GameState& state = game.state;
  RandomSource& random = game.random;

  const std::string line = drawFrom(game, pickupLines(state.myName));
  // r decides the whole exchange: 1 draws a rejection reply and 0 an acceptance, and r is kept as
  // match.interested, which askOutMatch later reads as the answer, with 0 meaning yes.
  const std::int64_t r = random.randomBelow(2);
  const std::string reply = drawFrom(game, r == 1 ? firstMessageRejections() : firstMessageAcceptances());
  // Incremented before use, so the new record carries the new id; the counter is saved at the end.
  state.matchId += 1;
  const std::int64_t timeToPropose = 52 + random.randomBelow(101);

  Matches match;
  match.matchId = state.matchId;
  match.name = pending.name;
  match.matchImage = pending.picture;
  match.matchTagline = pending.tagline;
  match.matchPickupLine = line;
  match.occupation = pending.occupation;
  match.weekMatched = state.weekNumberForTracking;
  match.weekStartedDating = 0;
  match.weekEndedDating = -1;
  match.energyBonus = pending.energyBonus;
  // Starts midway between chemistry and 50: chemistry 20 gives (20 + 50) × 0.5 = 35.
  match.relationshipStatus = (pending.chemistry + 50.0) * 0.5;
  match.age = pending.age;
  match.chemistry = pending.chemistry;
  match.beauty = pending.beauty;
  match.intelligence = pending.intelligence;
  match.personality = pending.personality;
  match.maintenance = pending.maintenance;
  match.weeklyEarnings = pending.weeklyPay;
  match.superLike = selection.fxySuperLike;
  match.interests = pending.interests;
  match.interested = r;
  match.pickupLineResponse = reply;
  match.breakupLine = "";
  match.relationshipState = 0;
  match.timeToPropose = timeToPropose;
  match.timeToBirth = -1;
  match.favoriteBook = pending.favoriteFilm;
  match.favoriteGenre = pending.genre;
  game.allMatchesList.push_back(std::move(match));
  // Marks the pending match as messaged, so a repeat call returns none.
  selection.pendingMatchMessaged = true;

  game.save(&GameState::matchId);
  game.save(game.allMatchesList);
  return DatingAlert{
      "♥️ Hey, You ♥️",
      "\n" + line + "\n\nTake the next step by tapping the message bubble on the main FXY screen.", "😉"};
}

// ---- the match list ------------------------------------------------------------------------------

void sortMatchesByRelationshipState(std::vector<Matches>& matches) {
  // Highest relationshipState first; stable_sort keeps records of equal state in their list order.
  std::stable_sort(matches.begin(), matches.end(), [](const Matches& a, const Matches& b) {
    return a.relationshipState > b.relationshipState;
  });
}

std::string datingLengthText(std::int64_t weeks) {
  // 60 weeks gives 1 year(s) and 104 gives 2; up to 4 weeks stays in weeks; from 5 to 51, months
  // are weeks / 4, so 10 weeks reads 2 month(s).
  if (weeks > 51) return std::to_string(weeks / 52) + " year(s)";
  if (weeks <= 4) return std::to_string(weeks) + " week(s)";
  return std::to_string(weeks / 4) + " month(s)";
}

std::string matchedAgoText(std::int64_t weeks) {
  // Zero or negative weeks read "this week".
  return weeks >= 1 ? std::to_string(weeks) + " week(s) ago" : "this week";
}

std::optional<MatchTapResult> chooseMatch(Game& game, std::int64_t row) {
  auto& list = game.allMatchesList;
  if (row < 0 || row >= static_cast<std::int64_t>(list.size())) return std::nullopt;
  const Matches* partner = currentPartner(game);
  const Matches& tapped = list[static_cast<std::size_t>(row)];
  MatchTapResult result;
  // With no partner, any row opens its card.
  if (partner == nullptr) {
    game.selection.selectedMatchRow = row;
    return result;
  }
  // While the player is taken, a tap on a row that is not a plain match (the partner or an ex)
  // only brings up a reminder of the partner.
  if (tapped.relationshipState != 0) {
    result.kind = MatchTap::Reminder;
    result.alert = {"❤️ It's Official ❤️",
                    "\n" + partner->name + " makes you feel on top of the world!", "💋"};
    return result;
  }
  GameState& state = game.state;
  // For a plain match while taken, a coin flip decides: 1 opens the card unseen, and 0 means the
  // partner noticed.
  if (game.random.randomBelow(2) == 1) {
    game.selection.selectedMatchRow = row;
    return result;
  }

  // The hit is 15 plus a draw below 26, taken from the partner's relationshipStatus. A status of
  // 30 hit by 20 leaves 10 and the player is only caught, while a hit of 35 takes it to −5 and
  // ends the partnership.
  const std::int64_t hit = 15 + game.random.randomBelow(26);
  Matches& first = *currentPartner(game);
  first.relationshipStatus -= static_cast<double>(hit);
  // Name, bonus, marriage and divorce share are all read before the loop below, which runs until
  // currentPartner returns null.
  const std::string partnerName = first.name;
  if (first.relationshipStatus >= 0.0) {
    result.kind = MatchTap::Caught;
    result.alert = {"😬 Uh Oh 😬",
                    "\n" + partnerName + " saw you sliding into " + tapped.name +
                        "'s DMs...\n\nYour relationship took a hit (-" + std::to_string(hit) + ").",
                    "😳"};
  } else {
    const std::int64_t bonus = first.energyBonus;
    // A state of 3 or more counts as married and leads to divorce rather than a breakup.
    const bool married = first.relationshipState >= 3;
    const std::string line = drawFrom(game, datingBreakupLines());
    const std::string b = std::to_string(bonus);
    const double share = divorceShare(game);
    while (currentPartner(game) != nullptr) endPartnership(game, line);
    if (!married) {
      result.kind = MatchTap::BrokeUp;
      result.alert = {uppercasedText(state.myName) + "!🤬",
                      "\n'" + line + ".'\n\n-" + partnerName +
                          "😭\n\nYou are a heartbreaker and lost your energy bonus of " + b +
                          " and an additional -1 for all the drama your now ex will be causing you.",
                      "💔"};
      partnerWalksOut(game, bonus);
    } else {
      const std::string opening =
          "\n" + state.myName +
          ", I can't keep living like this with you sliding into DM's while we are MARRIED! "
          "I signed the divorce papers today and ";
      const std::string ending = "\n\nYou lost your energy bonus of " + b +
                                 " and an additional -2 for all the trauma a divorce will be causing you...";
      result.kind = MatchTap::Divorced;
      result.alert.title = "🤬 I WANT A DIVORCE!🤬";
      result.alert.actionTitle = "✍️";
      result.alert.message =
          state.signPrenup != 0
              ? opening + "even though we signed a prenup, you can keep your DIRTY money!" + ending
              : opening + "will be taking my share (" + divorceShareText(share) +
                    ") of what WE built in cash!\n\nIf you do not have the cash on hand, you will take a "
                    "negative "
                    "balance." +
                    ending;
      // partnerFilesForDivorce gets the same bonus and share whether or not a prenup was signed;
      // only the message differs.
      partnerFilesForDivorce(game, bonus, share);
    }
  }
  // Only the caught, breakup and divorce paths reach this save; the open-card and reminder paths
  // return earlier without changing any record.
  game.save(game.allMatchesList);
  return result;
}

// ---- the match card ------------------------------------------------------------------------------

const Matches* shownMatch(const Game& game) {
  const std::int64_t row = game.selection.selectedMatchRow;
  if (row < 0 || row >= static_cast<std::int64_t>(game.allMatchesList.size())) return nullptr;
  return &game.allMatchesList[static_cast<std::size_t>(row)];
}

bool canAskOut(const Game& game, const Matches& match) {
  return match.relationshipState == 0 && currentPartner(game) == nullptr;
}

void loadMatchCardCounters(Game& game) {
  game.load(&GameState::rejectionCount);
  game.load(&GameState::slideIntoDmsCount);
}

void postAsMatch(Game& game, const Matches& match, std::string message, std::string image) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  // likes is a fraction from 0.05 to 0.2 of a number from 100 to 10,000. For example, 0.1 × 5,000
  // gives 500 likes, and a comment ratio of 0.3 then gives 150 comments.
  const double a = random.randomDouble(0.05, 0.2);
  const double likes = a * random.randomDouble(100.0, 10'000.0);
  const double comments = random.randomDouble(0.1, 0.5);
  const double reposts = random.randomDouble(0.1, 0.5);
  state.chirpId += 1;
  Chirp chirp;
  chirp.id = state.chirpId;
  chirp.artistId = match.matchId + kMatchPostArtistOffset;
  chirp.chirpName = match.name;
  chirp.message = std::move(message);
  chirp.isPinned = 0;
  chirp.weekNumberForTracking = state.weekNumberForTracking;
  chirp.yearNumber = state.yearNumber;
  chirp.likeCount = toInt64Saturating(std::trunc(likes));
  chirp.commentCount = toInt64Saturating(std::trunc(comments * likes));
  chirp.reChirpCount = toInt64Saturating(std::trunc(likes * reposts));
  chirp.news = 0;
  chirp.imageString = std::move(image);
  chirp.typeOfAccount = 3;
  chirp.filmId = -1;
  chirp.timestamp = PlistDate{game.clock.now() - kReferenceDateOffset};
  // Inserted at the front, so the newest post comes first.
  game.allChirpList.insert(game.allChirpList.begin(), std::move(chirp));
  game.save(game.allChirpList);
  game.save(&GameState::chirpId);
}

std::optional<AskOutResult> askOutMatch(Game& game) {
  const Matches* shown = shownMatch(game);
  if (shown == nullptr || !canAskOut(game, *shown)) return std::nullopt;
  GameState& state = game.state;
  // Takes the same record again, now mutable, by the row that shownMatch just validated.
  Matches& match = game.allMatchesList[static_cast<std::size_t>(game.selection.selectedMatchRow)];
  AskOutResult result;
  // interested was settled by sendFirstMessage: 0 means yes.
  if (match.interested == 0) {
    result.yes = true;
    result.alert = {
        "♥️ It's Official ♥️",
        "\n" + match.name + " said 'YES!' and you had a great time. " + match.name +
            " makes you feel like you can conquer the world.\n\nYour weekly energy has been increased by +" +
            std::to_string(match.energyBonus),
        "👍"};
    match.relationshipState = 1;
    match.weekStartedDating = state.weekNumberForTracking;
    // The partner's energy bonus raises the weekly maximum at once.
    state.totalEnergyMax += match.energyBonus;
    const std::string line = drawFrom(game, relationshipChirps(state.myName));
    const Matches partner = match;
    postAsMatch(game, partner, "♥️ It's Official ♥️ " + line, partner.matchImage);
    game.save(&GameState::totalEnergyMax);
  } else {
    // The title carries the reply drawn with the first message; the message is a separate refusal
    // line.
    result.alert = {"❌ " + match.pickupLineResponse + " ❌", "", "👍"};
    state.rejectionCount += 1;
    result.alert.message = "\n" + drawFrom(game, askOutRefusals());
    // The refusing match leaves the list while selectedMatchRow stays as it was, so it then names
    // the record that moved into that row, if any.
    game.allMatchesList.erase(game.allMatchesList.begin() + game.selection.selectedMatchRow);
    game.save(&GameState::rejectionCount);
  }
  // Counted for a yes and a no alike.
  state.slideIntoDmsCount += 1;
  game.save(&GameState::slideIntoDmsCount);
  game.save(game.allMatchesList);
  return result;
}

std::string shareMatchText(const std::string& pickupLine) {
  return "Hey baby..." + pickupLine + "🔥\n\n." + settingsLinks().storePageLink + ".";
}

}  // namespace lumora
