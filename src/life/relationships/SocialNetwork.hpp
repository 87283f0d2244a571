#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "state/Game.hpp"

// The in-game social network: the player's own posts and the feed of everyone else's, the post
// menu (pin, unpin, delete), the composer's post and the follow button's thank-you prompt.

namespace lumora {

// Who wrote a post (`Chirp::artistId`): the player, the news account and up; a post the player
// deleted stays in the list under -1 and shows on neither tab.
inline constexpr std::int64_t kPlayerArtistId = 0;
inline constexpr std::int64_t kDeletedArtistId = -1;

inline constexpr std::int64_t kChirpEnergyCost = 5;
inline constexpr const char* kChirpPrompt = "What's Happening?";
inline constexpr const char* kChirpPictureName = "emptyProfileMale.png";
// Until this week (and once the player has answered), the follow button opens the maker's page.
inline constexpr std::int64_t kLastWeekBeforeThankYou = 75;
inline constexpr std::int64_t kThankYouReviewCredit = 3;
inline constexpr std::int64_t kThankYouEnergyBonus = 5;

// The handle of a name: lower case, without white space or hyphens ("@" is the caller's).
std::string chirpHandle(const std::string& name);

// A count as short text: plain to 999, then "K", "M", "B" and "T" with at most one fraction
// digit in the current locale's digits (999,999 reads "1,000K"); below 0 and from 10^15 empty.
std::string compactAbbreviatedCount(std::int64_t count);

// How long ago a post was made (`now` in seconds since the Unix epoch, as the game's clock
// gives it): whole days "3d", else hours "1h", else minutes "0m". A post from the future reads
// "0m".
std::string chirpAgeText(const PlistDate& posted, double now);

// The posts a tab shows, from the whole list: the player's own (pinned first, then in list
// order, which is newest first) or the feed (every other account, latest week first, ties in
// list order). Deleted posts are on neither.
std::vector<Chirp> chirpsForTab(const std::vector<Chirp>& all, bool isFeedOn);
// The same posts as their positions in `all`: a long career posts thousands, and a row reads
// its post only when it shows.
std::vector<std::size_t> chirpPositionsForTab(const std::vector<Chirp>& all, bool isFeedOn);

// The post menu. Each finds the post by id (the first record with it) and saves the list; an id
// that names no post changes no record. Pinning moves the one pin to this post; deleting also
// unpins and keeps the record under kDeletedArtistId.
void pinChirp(Game& game, std::int64_t id);
void unpinChirp(Game& game, std::int64_t id);
void deleteChirp(Game& game, std::int64_t id);

// Why a post was not made, with the game's alert.
struct ChirpRefusal {
  std::string title;
  std::string message;
};
// The text a post would carry: trimmed of blanks and line breaks at both ends.
std::string trimmedChirpText(std::string_view typed);
// Makes the player's post from the text as typed (the prompt counts as no text): the energy is
// tested first, then the text. The post goes to the front of the list with likes, comments and
// re-posts drawn from the follower count; the list, the post counter and the energy are saved.
std::optional<ChirpRefusal> postChirp(Game& game, std::string_view typed);

// The follow button opens the maker's page (else the thank-you prompt).
bool followButtonOpensPage(const GameState& state);
// The maker's page address, when the setting forms a valid https address.
std::optional<std::string> followPageAddress(std::string_view setting);
// Any answer to the thank-you prompt: more weekly energy, and the prompt is not asked again.
void thankYouAnswer(Game& game);
// The follow button pulses on the first visit of a player's life only: true that once, and
// the visit is counted.
bool countFollowButtonPulse(Game& game);

}  // namespace lumora
