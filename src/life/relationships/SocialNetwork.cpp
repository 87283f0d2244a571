/*
 * Keeps the player's posts and the feed in one list, game.allChirpList, which stays newest first,
 * and works on it for the social screens. The tab filters pick records by artistId. The post menu
 * edits isPinned and artistId in place and then saves the list, while postChirp spends energy,
 * raises the id counter and pushes a new record to the front. The remaining helpers format names,
 * counts and ages for the rows and track the follow button through writtenReview and savePulse.
 */
#include "life/relationships/SocialNetwork.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"
#include "text/SettingsLinks.hpp"

namespace lumora {

std::string chirpHandle(const std::string& name) {
  // Lower-casing uses the root locale, so the handle does not depend on the device language;
  // "Ann-Marie Lee" becomes "annmarielee".
  const icu::UnicodeString lower = icu::UnicodeString::fromUTF8(name).toLower(icu::Locale::getRoot());
  icu::UnicodeString kept;
  for (std::int32_t i = 0; i < lower.length();) {
    const UChar32 c = lower.char32At(i);
    if (!u_isUWhiteSpace(c) && c != U'-') kept.append(c);
    i += U16_LENGTH(c);
  }
  std::string out;
  kept.toUTF8String(out);
  return out;
}

std::string compactAbbreviatedCount(std::int64_t count) {
  if (count < 0) return {};
  // Each band divides by the unit of the band below its limit: 1,500 is under 1,000,000, so it
  // becomes 1500 / 1e3 = 1.5 and reads "1.5K"; 2,340,000 reads "2.3M".
  if (count < 1'000) return std::to_string(count);
  struct Band {
    std::int64_t below;
    double divisor;
    const char* suffix;
  };
  static constexpr std::array<Band, 4> kBands{{{1'000'000, 1e3, "K"},
                                               {1'000'000'000, 1e6, "M"},
                                               {1'000'000'000'000, 1e9, "B"},
                                               {1'000'000'000'000'000, 1e12, "T"}}};
  for (const Band& band : kBands) {
    if (count >= band.below) continue;
    NumberFormatter formatter(NumberFormatter::Style::Decimal);
    formatter.setMaximumFractionDigits(1);
    return formatter.format(static_cast<double>(count) / band.divisor) + band.suffix;
  }
  return {};
}

std::string chirpAgeText(const PlistDate& posted, double now) {
  // The stored date counts from the plist reference date, and adding kReferenceDateOffset moves it
  // onto the Unix clock that `now` uses. The negated test also sends a NaN difference to "0m".
  const double elapsed = now - (posted.secondsSinceReferenceDate + kReferenceDateOffset);
  if (!(elapsed > 0.0)) return "0m";
  constexpr double kMinute = 60.0, kHour = 3'600.0, kDay = 86'400.0;
  // The largest unit is tried first: 90,000 s gives "1d", 7,200 s gives "2h", 59 s gives "0m".
  if (elapsed >= kDay) return std::to_string(toInt64Saturating(std::floor(elapsed / kDay))) + "d";
  if (elapsed >= kHour) return std::to_string(toInt64Saturating(std::floor(elapsed / kHour))) + "h";
  return std::to_string(toInt64Saturating(std::floor(elapsed / kMinute))) + "m";
}

std::vector<std::size_t> chirpPositionsForTab(const std::vector<Chirp>& all, bool isFeedOn) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (isFeedOn ? all[i].artistId >= 1 : all[i].artistId == kPlayerArtistId) shown.push_back(i);
  // stable_sort keeps list order among equal keys, and the list is newest first, so each week
  // group and each pin group stays newest first.
  if (isFeedOn)
    std::stable_sort(shown.begin(), shown.end(), [&all](std::size_t a, std::size_t b) {
      return all[a].weekNumberForTracking > all[b].weekNumberForTracking;
    });
  else
    std::stable_sort(shown.begin(), shown.end(),
                     [&all](std::size_t a, std::size_t b) { return all[a].isPinned > all[b].isPinned; });
  return shown;
}

std::vector<Chirp> chirpsForTab(const std::vector<Chirp>& all, bool isFeedOn) {
  std::vector<Chirp> shown;
  for (const std::size_t position : chirpPositionsForTab(all, isFeedOn)) shown.push_back(all[position]);
  return shown;
}

namespace {

Chirp* findChirp(Game& game, std::int64_t id) {
  const auto it = std::find_if(game.allChirpList.begin(), game.allChirpList.end(),
                               [id](const Chirp& chirp) { return chirp.id == id; });
  return it == game.allChirpList.end() ? nullptr : &*it;
}

}  // namespace

void pinChirp(Game& game, std::int64_t id) {
  const auto pinned = std::find_if(game.allChirpList.begin(), game.allChirpList.end(),
                                   [](const Chirp& chirp) { return chirp.isPinned == 1; });
  if (pinned != game.allChirpList.end()) {
    // The old pin is cleared from every record that carries its id before the new post is looked
    // up, so an id that names no post leaves nothing pinned.
    const std::int64_t pinnedId = pinned->id;
    for (Chirp& chirp : game.allChirpList)
      if (chirp.id == pinnedId) chirp.isPinned = 0;
  }
  if (Chirp* chirp = findChirp(game, id)) chirp->isPinned = 1;
  game.save(game.allChirpList);
}

void unpinChirp(Game& game, std::int64_t id) {
  if (Chirp* chirp = findChirp(game, id)) chirp->isPinned = 0;
  game.save(game.allChirpList);
}

void deleteChirp(Game& game, std::int64_t id) {
  if (Chirp* chirp = findChirp(game, id)) {
    // The record is kept but hidden under kDeletedArtistId, and its pin is dropped as well.
    chirp->artistId = kDeletedArtistId;
    chirp->isPinned = 0;
  }
  game.save(game.allChirpList);
}

std::string trimmedChirpText(std::string_view typed) {
  // Blanks and line breaks of every script, as the player may paste them.
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(typed.data(), std::int32_t(typed.size())));
  std::int32_t first = 0, end = text.length();
  while (first < end && u_isUWhiteSpace(text.char32At(first))) first += U16_LENGTH(text.char32At(first));
  while (end > first) {
    const std::int32_t last = text.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(text.char32At(last))) break;
    end = last;
  }
  std::string out;
  text.tempSubStringBetween(first, end).toUTF8String(out);
  return out;
}

std::optional<ChirpRefusal> postChirp(Game& game, std::string_view typed) {
  GameState& state = game.state;
  // Energy is tested before the text, so a player short of energy gets that alert even for an
  // empty post.
  if (state.totalEnergyAvailable < kChirpEnergyCost)
    return ChirpRefusal{"⚡️ Not Enough Energy ⚡️", "\nYou don't have enough energy for this chirp!"};
  const std::string message = typed == kChirpPrompt ? std::string() : trimmedChirpText(typed);
  if (message.empty())
    return ChirpRefusal{"🐥 Chirp Needed 🐥",
                        "\nIn order to Chirp, you'll need to write something chirp worthy!"};

  // Nothing changes until both tests pass. The counter is raised first, so the new post takes the
  // next id.
  state.chirpId += 1;
  state.totalEnergyAvailable -= kChirpEnergyCost;
  RandomSource& random = game.random;
  const double likeFactor = random.randomDouble(0.005, 0.02);
  const double commentFactor = random.randomDouble(0.05, 0.2);
  const double reChirpFactor = random.randomDouble(0.05, 0.2);
  // Likes scale with followers, and comments and re-posts scale with likes. For example, 10,000
  // followers at a like factor of 0.01 give 100 likes, and a comment factor of 0.1 then gives 10
  // comments.
  const double likes = static_cast<double>(state.followerCount) * likeFactor;

  Chirp chirp;
  chirp.id = state.chirpId;
  chirp.artistId = kPlayerArtistId;
  chirp.chirpName = state.myName;
  chirp.message = message;
  chirp.isPinned = 0;
  chirp.weekNumberForTracking = state.weekNumberForTracking;
  chirp.yearNumber = state.yearNumber;
  chirp.commentCount = toInt64Saturating(likes * commentFactor);
  chirp.reChirpCount = toInt64Saturating(likes * reChirpFactor);
  chirp.likeCount = toInt64Saturating(likes);
  chirp.news = 0;
  chirp.imageString = kChirpPictureName;
  chirp.typeOfAccount = 0;
  chirp.filmId = 0;
  // The clock gives Unix seconds, and subtracting the offset stores the date from the reference
  // date, the reverse of chirpAgeText's conversion.
  chirp.timestamp = PlistDate{game.clock.now() - kReferenceDateOffset};
  game.allChirpList.insert(game.allChirpList.begin(), std::move(chirp));
  game.save(game.allChirpList);
  game.save(&GameState::chirpId, &GameState::totalEnergyAvailable);
  return std::nullopt;
}

bool followButtonOpensPage(const GameState& state) {
  // The page opens through week 75. After that the prompt takes over, until an answer lifts
  // writtenReview to 2 or more.
  return state.weekNumberForTracking <= kLastWeekBeforeThankYou || state.writtenReview >= 2;
}

std::optional<std::string> followPageAddress(std::string_view setting) {
  if (!isHttpsLink(setting)) return std::nullopt;
  return std::string(setting);
}

void thankYouAnswer(Game& game) {
  GameState& state = game.state;
  // Each answer adds 3 to writtenReview, which is enough to pass followButtonOpensPage's >= 2
  // test, and adds 5 to the energy maximum.
  state.writtenReview += kThankYouReviewCredit;
  state.totalEnergyMax += kThankYouEnergyBonus;
  game.save(&GameState::writtenReview, &GameState::totalEnergyMax);
}

bool countFollowButtonPulse(Game& game) {
  // savePulse goes from 0 to 1 on the first call, and every later call sees 1 and returns false.
  if (game.state.savePulse != 0) return false;
  game.set(&GameState::savePulse, game.state.savePulse + 1);
  return true;
}

}  // namespace lumora
