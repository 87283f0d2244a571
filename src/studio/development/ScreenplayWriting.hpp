#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

// Writing asks for this much energy and takes none (the button's "CREATE 10" is a label only).
inline constexpr std::int64_t kScreenplayEnergyNeeded = 20;
inline constexpr const char* kPlotPlaceholder = "Provide a brief summary of the screenplay...";

// The genres a screenplay may have, in the picker's order (ascending character codes).
const std::vector<std::string>& screenplayGenres();
// The age rating of a segment of the write screen's control; none for another index.
std::optional<std::string> ageRatingForSegment(int segment);

// How long writing will take, from the writing trait: "75 - 65 WEEKS" down to "25 - 15 WEEKS",
// green for a quick writer (92 and up), yellow from 42, red below.
struct WritingWeeksEstimate {
  std::string text;
  Ink color;
};
WritingWeeksEstimate writingWeeksEstimate(std::int64_t writingTrait);

// What the write screen holds at the create tap.
struct ScreenplayDraft {
  std::string title;
  std::string plot;
  std::string genre = "Drama";
  std::string ageRating = "G";
  std::int64_t typeOfMedia = 0;  // 0 film, 1 series
};
// A draft as one printable choice and back; titles and plots of any characters survive.
std::string draftChoice(const ScreenplayDraft& draft);
std::optional<ScreenplayDraft> draftFromChoice(std::string_view choice);

enum class WriteResult { NotEnoughEnergy, TitleMissing, PlotMissing, Written };
// Checks the energy, then the title, then the plot, and appends the new screenplay with the next
// id, its writing weeks and its starting quality; stores the list and the counter.
WriteResult writeScreenplay(Game& game, const ScreenplayDraft& draft);

}  // namespace lumora
