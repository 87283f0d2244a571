#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QImage;
class QWidget;

namespace lumora {
class Label;
}

namespace lumora::testing {

// What a player would see wrong with the symbols the shown screen draws (in its labels' and
// buttons' texts, as a whole button, or as a picture), one line each: a symbol smaller than the
// capitals of its text times the scale it is given (or under 20 pixels where it is the whole
// button), a sign inside text (a symbol or an emoji) shorter than the capitals of 17-pixel text or
// of its own text, a sign whose letter is smaller than the capitals of the smallest text (11 points), a
// hairline instead of a filled shape, under 3:1 on what lies under its ink, its strokes' coverage counted
// (a thin line blends into the page), or a symbol inside text that reads at 3:1 over less than all of it
// but its anti-aliased ends. `behind` is the window drawn with none of the screen's texts and symbols.
void auditSymbols(QWidget& screen, QWidget& window, const QImage& behind, std::vector<std::string>& problems);

// How a symbol drawn alone on a transparent picture measures up.
struct SymbolInk {
  double extent = 0;    // see symbolExtent: its height, or two thirds of a wide one's width
  double weight = 0;    // the thickness of its strokes in pixels: about 1 for a hairline
  double coverage = 0;  // how much of a pixel its ink covers, in its upper quartile (1 where filled)
  double enclosed = 0;  // the height of what its ink encloses (the letter cut out of a sign), else 0
};
SymbolInk measureSymbolInk(const QImage& drawing);
// A label's symbol run measured as the label draws it, alone.
SymbolInk measureSymbolRun(const Label& label, std::size_t run);

// How much an outline symbol and its filled form differ, both drawn alike on transparent
// pictures: the share of the filled form's ink that the outline leaves empty. An outline of a
// shape's edge leaves most of it; a filled shape with a small hole cut in it leaves a tenth.
double hollowShare(const QImage& outline, const QImage& filled);

// Every outline in the symbol table whose filled form is there too ("house" and "house.fill")
// that does not differ from it at a glance, drawn as a whole button `side` pixels square: one line
// each.
std::vector<std::string> alikeSymbolPairs(int side);

// While it lives, the game draws without the icon font (its symbols as the text signs it falls
// back to), as on a machine without the font's package; the font is loaded again after.
class WithoutIconFont {
 public:
  WithoutIconFont();
  ~WithoutIconFont();
  WithoutIconFont(const WithoutIconFont&) = delete;
  WithoutIconFont& operator=(const WithoutIconFont&) = delete;
};

}  // namespace lumora::testing
