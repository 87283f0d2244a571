/*
 * Walks every .cpp and .hpp file under a root and reports each line whose code, with everything
 * from the first "//" cut off, matches a rule's pattern for a face name, a literal size or a
 * colour. Files under theme/ and the files on the exemption list are skipped. One rule table
 * serves both the walk and hasLiteral, so the check that an exempt file still needs its place uses
 * the same patterns as the scan. The planted-file tests build a temporary tree, walk it and remove
 * it before asserting, so a failed assertion leaves no tree behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "scans/SourceTree.hpp"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// Used by the tests that read the real sources; the planted-file test passes its own root to
// literalsUnder instead.
fs::path styledSources() {
  return sourceTree();
}

// The theme is the one place that names faces, sizes and colours.
constexpr const char* kTheme = "theme/";

// The platform's own drawing, where a literal is the platform's nature: the system look a widget
// has before a screen styles it (the phone's faces, blue, greys and separators), the mapping of
// face names onto installed fonts and the stand-in pictures it paints. A file that no longer
// needs its place here must leave the list.
struct Exemption {
  // A path relative to the source tree, with forward slashes, compared whole against the walk's
  // relative path: naming a file never spares its folder.
  const char* file;
  const char* reason;
};
// Built on first use and kept for the run; the order of entries does not matter, since exempt only
// asks whether any entry equals the path.
const std::vector<Exemption>& exemptions() {
  static const std::vector<Exemption> all = {
      {"platform/uikit/AssetCatalog.cpp",
       "paints the stand-in pictures: their inks, tiles and wordmark faces"},
      {"platform/uikit/ListingPictures.cpp", "paints the homes' and vehicles' pictures: their skies and grounds"},
      {"platform/uikit/HomeDrawings.cpp", "draws the homes no emoji draws: their walls, roofs and shutters"},
      {"platform/uikit/VehicleDrawings.cpp", "draws the vehicles: their paints, glass and seas"},
      {"platform/uikit/PictureDrawing.cpp", "draws the stand-in pictures' emoji in the emoji face"},
      {"platform/uikit/Style.cpp", "maps face names and \"System\" onto installed fonts and the emoji face"},
      {"platform/uikit/Style.hpp", "the default border colour of the platform's layers"},
      {"platform/uikit/Button.hpp", "the system blue of a plain button's title"},
      {"platform/uikit/ImageView.hpp", "the default tint of a symbol"},
      {"platform/uikit/Label.cpp", "a label's system face and size"},
      {"platform/uikit/Label.hpp", "a label's default text colour"},
      {"platform/uikit/Button.cpp", "a button's system face and size"},
      {"platform/uikit/CellListView.cpp", "a row's pressed shade and a section header's system look"},
      {"platform/uikit/PhoneWindow.cpp", "the window's alerts, navigation and tab bar in the system look"},
      {"platform/uikit/PickerView.cpp", "a picker's rows and selection in the system look"},
      {"platform/uikit/ProgressView.hpp", "a progress view's default track and tint"},
      {"platform/uikit/SegmentedControl.cpp", "a segmented control's system faces and track"},
      {"platform/uikit/SegmentedControl.hpp", "a segmented control's default colours"},
      {"platform/uikit/SymbolImages.cpp", "the single-colour faces the symbols are drawn from"},
      {"platform/uikit/Stepper.cpp", "a stepper's system track, signs and face"},
      {"platform/uikit/Switch.cpp", "a switch's system track and knob"},
      {"platform/uikit/Switch.hpp", "a switch's default tint"},
      {"platform/uikit/TableView.cpp", "a table's system background, detail text and accessories"},
      {"platform/uikit/TextField.cpp", "a text field's system face and size"},
      {"platform/uikit/TextField.hpp", "a text field's system placeholder grey"},
      {"platform/uikit/TextView.cpp", "a text view's system face and size"},
      {"platform/uikit/ViewController.cpp", "a screen's default white"},
  };
  return all;
}

bool exempt(const std::string& relative) {
  return relative.rfind(kTheme, 0) == 0 ||
         std::any_of(exemptions().begin(), exemptions().end(),
                     [&](const Exemption& e) { return relative == e.file; });
}

// Several rules share a label, and a line that matches two rules is reported once for each of
// them.
struct Rule {
  const char* what;
  std::regex pattern;
};

const std::vector<Rule>& rules() {
  // The first size pattern takes a call to one of the named functions whose first argument holds
  // no comma or parenthesis (an optional trailing "()" is allowed) and whose second argument is a
  // number. So uiFont(boldFontName(), 12) matches, while face(kMedium, TextSize::Footnote,
  // blackUI) does not, because its second argument starts with a letter. The colour patterns take
  // a QColor or Color built from digits or a Qt colour, a named Qt colour, rgb/rgba/fromRgb calls
  // and quoted hex strings.
  static const std::vector<Rule> all = {
      {"font name",
       std::regex(R"("[^"]*\b(Avenir|Helvetica|Arial|Georgia|Menlo|Noto|Palatino|System)\b[^"]*")")},
      {"font size",
       std::regex(
           R"(\b(uiFont|setFontName|setTitleFontName|face|kerned)\(\s*[^,()]+(\(\))?\s*,\s*-?[0-9.]+\s*[,)])")},
      {"font size", std::regex(R"(\bTextAttributes\{\s*[^,{}]+,\s*[0-9])")},
      {"font size", std::regex(R"(\bsetPointSizeF?\(\s*[0-9])")},
      {"font size", std::regex(R"(\bFace::\w+\s*,\s*[0-9])")},  // a styled run's size
      {"colour", std::regex(R"(\bQColor\s*[({]\s*([0-9]|Qt::))")},
      {"colour", std::regex(R"(\bQColor\s+\w+\s*[({]\s*[0-9])")},
      {"colour", std::regex(R"(\bColor\s*\w*\s*[({]\s*[0-9])")},
      {"colour",
       std::regex(
           R"(\bQt::(white|black|red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray|transparent)\b)")},
      {"colour", std::regex(R"(\bq?[Rr]gba?\s*\(|fromRgb|"#[0-9a-fA-F]{3,8}")")},
  };
  return all;
}

// A line without its comment.
std::string code(const std::string& line) {
  const auto comment = line.find("//");
  return comment == std::string::npos ? line : line.substr(0, comment);
}

// True as soon as any rule matches. The exemption check and the rule test use it, while the walk
// runs every rule itself so that it can label each finding.
bool hasLiteral(const std::string& line) {
  const std::string text = code(line);
  return std::any_of(rules().begin(), rules().end(),
                     [&](const Rule& rule) { return std::regex_search(text, rule.pattern); });
}

// Every line under `root` that names a face, a size or a colour, as "file:line: what: text",
// outside the theme and the exempt files.
std::vector<std::string> literalsUnder(const fs::path& root) {
  std::vector<std::string> found;
  // The walk meets folders as well as files; the extension test passes over them.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
    // A generic string with '/' separators, so it compares equal to the exemption names and to
    // "theme/" on every platform.
    const std::string relative = fs::relative(path, root).generic_string();
    if (exempt(relative)) continue;
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string text = code(line);
      for (const Rule& rule : rules())
        if (std::regex_search(text, rule.pattern))
          found.push_back(relative + ":" + std::to_string(number) + ": " + rule.what + ": " + line);
    }
  }
  return found;
}

TEST(StyleLiteralsTest, NoFileButTheThemeNamesAFaceASizeOrAColour) {
  // Without this guard, a wrong source directory would give an empty walk and the scan would pass
  // on nothing.
  ASSERT_TRUE(fs::exists(styledSources() / kTheme / "Theme.hpp")) << styledSources();
  for (const std::string& finding : literalsUnder(styledSources())) ADD_FAILURE() << finding;
}

// An exemption names a file that still draws with a literal; one that no longer does leaves the list.
TEST(StyleLiteralsTest, EveryExemptFileStillNeedsItsPlace) {
  // Each listed file must open: a missing one ends the test at the ASSERT. Each must also still
  // hold a matching line; the read stops at the first one found.
  for (const Exemption& e : exemptions()) {
    std::ifstream in(styledSources() / e.file);
    ASSERT_TRUE(in) << e.file;
    bool any = false;
    for (std::string line; !any && std::getline(in, line);) any = hasLiteral(line);
    EXPECT_TRUE(any) << e.file << " names no face, size or colour any more: take it off the list";
  }
}

// The walk itself: a literal planted in a rule, a screen or a platform sheet is found; the same in
// the theme, in an exempt file or in a comment is not.
TEST(StyleLiteralsTest, TheWalkFindsAPlantedLiteralAndSparesTheTheme) {
  // The process id keeps concurrent runs apart, and the first removal clears a tree left by an
  // earlier run that stopped early.
  const fs::path root = fs::temp_directory_path() / ("lumora-style-literals-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto plant = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "#pragma once\n" << text << "\n";
  };
  // Only the styled run's "Face::DemiBold, 12" pattern matches this line, which gives one finding,
  // labelled font size.
  plant("money/Planted.cpp", R"(  text.append("x", Face::DemiBold, 12, palette::standardGrey);)");
  // Only QColor(28 matches. "setTextColor(" has no word boundary before "Color", so the Color rule
  // does not add a second finding.
  plant("money/screens/PlantedViewController.cpp", R"(  label->setTextColor(QColor(28, 28, 30));)");
  // The quoted face name matches, but TextSize::Body is no number, so the line gives a name
  // finding and no size finding.
  plant("platform/services/Planted.cpp",
        R"(  title->setFont(uiFont("Avenir Next Demi Bold", TextSize::Body));)");
  plant("theme/Theme.hpp", R"(inline constexpr const char* kBold = "Avenir Next Bold";)");
  // The line names a face and a size, yet the file is spared because it is on the exemption list.
  plant("platform/uikit/Label.cpp", R"(  QWidget::setFont(uiFont("Avenir Next Medium", 17));)");
  // The literal stands only after "//", so the cut removes it.
  plant("money/Clean.cpp",
        R"(  text.append("x", Face::DemiBold, TextSize::Footnote);  // was "Avenir Next Demi Bold", 12)");
  std::vector<std::string> found = literalsUnder(root);
  fs::remove_all(root);
  std::sort(found.begin(), found.end());
  // Exactly one finding per planted rule, screen or service file; sorting by path fixes their
  // order for the checks below.
  ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0].rfind("money/Planted.cpp:2: font size", 0), 0u) << found[0];
  EXPECT_EQ(found[1].rfind("money/screens/PlantedViewController.cpp:2: colour", 0), 0u) << found[1];
  EXPECT_EQ(found[2].rfind("platform/services/Planted.cpp:2: font name", 0), 0u) << found[2];
}

// The rules catch what they are meant to catch.
TEST(StyleLiteralsTest, TheRulesCatchEachKindOfLiteral) {
  // The false cases pass the same values through the theme's names, and table->setRowHeight(44)
  // shows that a bare number outside the listed calls is not a style literal.
  const std::vector<std::pair<std::string, bool>> cases = {
      {R"(label->setFont(uiFont("Avenir Next Medium", 16));)", true},
      {R"(label->setFontName(kDemiBold, 18);)", true},
      {R"(face(kMedium, 12.5, blackUI))", true},
      {R"(uiFont(boldFontName(), 12))", true},
      {R"(TextAttributes{kMedium, 15, std::nullopt})", true},
      {R"(text.append("Total", Face::DemiBold, 16, palette::greenPaletteUI);)", true},
      {R"(const char* kFace = "Palatino Bold";)", true},
      {R"(button->setTitleColor(QColor(28, 28, 30));)", true},
      {R"(setBackgroundColor(QColor(Qt::white));)", true},
      {R"(const QColor kGrey(120, 120, 128);)", true},
      {R"(const Color blackUI{0, 0, 0, 1};)", true},
      {R"(view->setBackgroundColor(Qt::transparent);)", true},
      {R"(label->setFont(theme::font(Face::DemiBold, TextSize::Title));)", false},
      {R"(button->setTitleColor(palette::text());)", false},
      {R"(face(kMedium, TextSize::Footnote, blackUI))", false},
      {R"(text.append("Total", Face::DemiBold, TextSize::Callout, palette::greenPaletteUI);)", false},
      {R"(table->setRowHeight(44);)", false},
  };
  for (const auto& [line, caught] : cases) EXPECT_EQ(hasLiteral(line), caught) << line;
}

}  // namespace
}  // namespace lumora::testing
