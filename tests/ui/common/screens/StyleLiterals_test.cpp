/*
 * Scans every screen source under src for a line that writes out a font face, a font size or a
 * colour, and checks that the patterns catch the cases they are aimed at. screenFiles walks the
 * tree from sourceRoot and picks the screen files. rules builds the regex list once and keeps it
 * for later calls. code drops the comment part of each line before the rules see it. The first
 * test fails once for each rule that a file line matches. The second test runs fixed sample lines
 * through all the rules together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() {
  // Goes up five levels from this file (screens, common, ui, tests, then the repository folder)
  // and adds src, so the check depends on this file staying at the same depth under tests.
  return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() / "src";
}

// Screen files: everything in a screens/ folder and the app's own screens. The theme is the one
// place that names faces, sizes and colours.
std::vector<fs::path> screenFiles() {
  std::vector<fs::path> files;
  // Only src is walked, so the tests, which write out colours and sizes of their own, are never
  // scanned.
  for (const auto& entry : fs::recursive_directory_iterator(sourceRoot())) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
    // generic_string gives forward slashes on every platform, so the "/screens/" and "app/"
    // matches below do not depend on the path separator.
    const std::string relative = fs::relative(path, sourceRoot()).generic_string();
    const bool inScreens =
        relative.find("/screens/") != std::string::npos || relative.rfind("screens/", 0) == 0;
    const bool appScreen =
        relative.rfind("app/", 0) == 0 && relative.find("ViewController") != std::string::npos;
    // Any file with the stem Theme is skipped in every matched folder, whether it ends in .cpp or
    // .hpp.
    if ((inScreens || appScreen) && path.stem() != "Theme") files.push_back(path);
  }
  return files;
}

// One pattern plus its label. The label is printed in each failure message, and several rules
// share the same label.
struct Rule {
  const char* what;
  std::regex pattern;
};

const std::vector<Rule>& rules() {
  // A function-local static, so each regex is compiled once on the first call and reused for every
  // line of every file.
  static const std::vector<Rule> all = {
      {"font name", std::regex(R"("[^"]*\b(Avenir|Helvetica|Arial|Georgia|Menlo|Noto|System)\b[^"]*")")},
      {"font size",
       std::regex(
           R"(\b(uiFont|setFontName|setTitleFontName|face|kerned)\(\s*[^,()]+(\(\))?\s*,\s*-?[0-9.]+\s*[,)])")},
      {"font size", std::regex(R"(\bTextAttributes\{\s*[^,{}]+,\s*[0-9])")},
      {"font size", std::regex(R"(\bsetPointSizeF?\(\s*[0-9])")},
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
  // Cuts at the first "//" on the line, even when it sits inside a string literal. Block comments
  // are not removed.
  const auto comment = line.find("//");
  return comment == std::string::npos ? line : line.substr(0, comment);
}

TEST(StyleLiteralsTest, NoScreenFileNamesAFaceASizeOrAColour) {
  const std::vector<fs::path> files = screenFiles();
  // Without this floor, a wrong source root or a filter that matches nothing would let the scan
  // pass with no files checked.
  ASSERT_GT(files.size(), 50u);
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::string line;
    // Line numbers start at 1 so the failure message can give file:line.
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string text = code(line);
      // Each rule is checked on its own, so one line can report several failures, each naming its
      // rule.
      for (const Rule& rule : rules())
        EXPECT_FALSE(std::regex_search(text, rule.pattern))
            << rule.what << " in " << fs::relative(file, sourceRoot()).generic_string() << ":" << number
            << ": " << line;
    }
  }
}

// The rules catch what they are meant to catch.
TEST(StyleLiteralsTest, TheRulesCatchEachKindOfLiteral) {
  // Each true case should hit at least one rule. For example, "uiFont(boldFontName(), 12)" gets
  // past the font-size rule's argument part through its optional "()". The false cases show that
  // theme lookups and plain numbers outside font and colour calls are allowed, such as a row
  // height of 44 or TextSize::Footnote in place of a number.
  const std::vector<std::pair<std::string, bool>> cases = {
      {R"(label->setFont(uiFont("Avenir Next Medium", 16));)", true},
      {R"(label->setFontName(kDemiBold, 18);)", true},
      {R"(face(kMedium, 12.5, blackUI))", true},
      {R"(uiFont(boldFontName(), 12))", true},
      {R"(TextAttributes{kMedium, 15, std::nullopt})", true},
      {R"(button->setTitleColor(QColor(28, 28, 30));)", true},
      {R"(setBackgroundColor(QColor(Qt::white));)", true},
      {R"(const QColor kGrey(120, 120, 128);)", true},
      {R"(const Color blackUI{0, 0, 0, 1};)", true},
      {R"(view->setBackgroundColor(Qt::transparent);)", true},
      {R"(label->setFont(theme::font(Face::DemiBold, TextSize::Title));)", false},
      {R"(button->setTitleColor(palette::blackUI());)", false},
      {R"(face(kMedium, TextSize::Footnote, blackUI))", false},
      {R"(table->setRowHeight(44);)", false},
  };
  for (const auto& [line, caught] : cases) {
    bool any = false;
    // Tests only whether the rules as a whole catch a line, not which rule does.
    for (const Rule& rule : rules()) any = any || std::regex_search(line, rule.pattern);
    EXPECT_EQ(any, caught) << line;
  }
}

}  // namespace
}  // namespace lumora::testing
