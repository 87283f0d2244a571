/*
 * Supplies the write screen's fixed choices and its weeks estimate, and packs a draft into one
 * choice string and back. draftFromChoice reverses draftChoice, so the action layer rebuilds the
 * draft from the string. writeScreenplay then checks the draft and assigns the next id. It draws
 * the writing weeks and then the quality from game.random.
 */
#include "studio/development/ScreenplayWriting.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "studio/development/ScreenplayQuality.hpp"

namespace lumora {

const std::vector<std::string>& screenplayGenres() {
  static const std::vector<std::string> genres = [] {
    std::vector<std::string> names{
        "Action",          "Adventure", "Animation", "Apocalyptic", "Comedy",   "Crime",   "Documentary",
        "Drama",           "Family",    "Fantasy",   "Horror",      "Musical",  "Mystery", "Romance",
        "Romantic Comedy", "Sci-Fi",    "Sport",     "Superhero",   "Thriller", "War",     "Western"};
    // Sorted once, on the first call; byte order puts "Romance" before "Romantic Comedy".
    std::sort(names.begin(), names.end());
    return names;
  }();
  return genres;
}

std::optional<std::string> ageRatingForSegment(int segment) {
  static constexpr std::array<const char*, 5> ratings{"G", "PG", "PG-13", "R", "NC-17"};
  if (segment < 0 || segment >= int(ratings.size())) return std::nullopt;
  return ratings[std::size_t(segment)];
}

WritingWeeksEstimate writingWeeksEstimate(std::int64_t writingTrait) {
  const std::int64_t half = writingTrait / 2;
  WritingWeeksEstimate estimate;
  // The larger bound comes first; trait 42 gives half 21 and "54 - 44 WEEKS". writeScreenplay
  // draws its weeks around 65 less half of talentTrait9.
  estimate.text = std::to_string(75 - half) + " - " + std::to_string(65 - half) + " WEEKS";
  if (writingTrait >= 92)
    estimate.color = palette::greenUIColor;
  else if (writingTrait >= 42)
    estimate.color = palette::scoreYellow;
  else
    estimate.color = palette::redUIColor;
  return estimate;
}

// "media rating genre titleBytes" on the first line, then the title and the plot back to back:
// the title's length, not a separator, ends it, so nothing typed can be mistaken for one.
std::string draftChoice(const ScreenplayDraft& draft) {
  // For example, a film rated PG in Drama titled "Dune" with plot "Sand." gives "0 PG
  // Drama|4\nDuneSand.".
  return std::to_string(draft.typeOfMedia) + " " + draft.ageRating + " " + draft.genre + "|" +
         std::to_string(draft.title.size()) + "\n" + draft.title + draft.plot;
}

std::optional<ScreenplayDraft> draftFromChoice(std::string_view choice) {
  const std::size_t newline = choice.find('\n');
  if (newline == std::string_view::npos) return std::nullopt;
  const std::string_view head = choice.substr(0, newline);
  const std::string_view body = choice.substr(newline + 1);
  const std::size_t space1 = head.find(' ');
  // The rating lies between the first two blanks, so it cannot hold a blank. The genre runs from
  // the second blank to the last bar and may hold blanks, as "Romantic Comedy" does.
  const std::size_t space2 = space1 == std::string_view::npos ? space1 : head.find(' ', space1 + 1);
  const std::size_t bar = head.rfind('|');
  if (space2 == std::string_view::npos || bar == std::string_view::npos || bar < space2) return std::nullopt;

  ScreenplayDraft draft;
  const std::string_view media = head.substr(0, space1);
  if (media != "0" && media != "1") return std::nullopt;
  draft.typeOfMedia = media == "1" ? 1 : 0;
  draft.ageRating = std::string(head.substr(space1 + 1, space2 - space1 - 1));
  draft.genre = std::string(head.substr(space2 + 1, bar - space2 - 1));
  const std::string_view length = head.substr(bar + 1);
  std::size_t titleBytes = 0;
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), titleBytes);
  // The length must be all digits and fit in the body. A title holding a line break survives,
  // because only the first line break is split on.
  if (error != std::errc() || end != length.data() + length.size() || titleBytes > body.size())
    return std::nullopt;
  // An empty title or plot parses here and is refused later by writeScreenplay.
  draft.title = std::string(body.substr(0, titleBytes));
  draft.plot = std::string(body.substr(titleBytes));
  return draft;
}

WriteResult writeScreenplay(Game& game, const ScreenplayDraft& draft) {
  GameState& state = game.state;
  if (state.totalEnergyAvailable < kScreenplayEnergyNeeded) return WriteResult::NotEnoughEnergy;
  if (draft.title.empty()) return WriteResult::TitleMissing;
  if (draft.plot.empty()) return WriteResult::PlotMissing;

  // The counter is raised before use, so each new screenplay gets an id one above the stored
  // counter.
  state.screenplayId += 1;
  Screenplay screenplay;
  screenplay.id = state.screenplayId;
  screenplay.title = draft.title;
  screenplay.plot = draft.plot;
  screenplay.genre = draft.genre;
  screenplay.typeOfMedia = draft.typeOfMedia;
  screenplay.ageRating = draft.ageRating;
  screenplay.yearCreated = state.yearNumber;
  screenplay.writerName = state.myName;
  // Drawn in this order: the weeks first, then the quality.
  screenplay.weeksLeftToComplete = game.random.randomBelow(11) - state.talentTrait9 / 2 + 65;
  screenplay.qualityRating = double(screenplayQualityRoll(game));
  screenplay.creativityBoost = 0;
  screenplay.result = 0;
  screenplay.sellingPrice = 0.0;
  screenplay.chanceOfSale = 0.0;
  game.allScreenplays.push_back(std::move(screenplay));
  game.save(game.allScreenplays);
  game.save(&GameState::screenplayId);
  return WriteResult::Written;
}

}  // namespace lumora
