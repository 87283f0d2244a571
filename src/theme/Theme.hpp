#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/foundation/Color.hpp"

// The game's look in one place: its faces, its type scale, its palette by role and its
// spacing. Rules, the platform's sheets and the screens name these roles and never a face, a
// size or a colour value, so a change of look (contrast, a face that fits) is an edit here.

namespace lumora {

// Faces, by weight and family.
enum class Face : std::uint8_t {
  Regular,
  Medium,
  DemiBold,
  Bold,
  Italic,
  MediumItalic,
  Palatino,
  PalatinoBold
};

inline constexpr Face kFaces[] = {Face::Regular, Face::Medium,       Face::DemiBold, Face::Bold,
                                  Face::Italic,  Face::MediumItalic, Face::Palatino, Face::PalatinoBold};

// The face's name as the platform's fonts know it.
constexpr const char* faceName(Face face) {
  switch (face) {
    case Face::Regular:
      return "Avenir Next Regular";
    case Face::Medium:
      return "Avenir Next Medium";
    case Face::DemiBold:
      return "Avenir Next Demi Bold";
    case Face::Bold:
      return "Avenir Next Bold";
    case Face::Italic:
      return "Avenir Next Italic";
    case Face::MediumItalic:
      return "Avenir Next Medium Italic";
    case Face::Palatino:
      return "Palatino";
    case Face::PalatinoBold:
      return "Palatino Bold";  // the rich list's figures
  }
  return "";
}

// The names the screens hand to the platform's font calls.
inline constexpr const char* kMedium = faceName(Face::Medium);
inline constexpr const char* kDemiBold = faceName(Face::DemiBold);
inline constexpr const char* kBold = faceName(Face::Bold);
inline constexpr const char* kMediumItalic = faceName(Face::MediumItalic);
inline constexpr const char* kItalic = faceName(Face::Italic);
inline constexpr const char* kRegular = faceName(Face::Regular);
inline constexpr const char* kPalatinoBold = faceName(Face::PalatinoBold);
inline constexpr const char* kPalatino = faceName(Face::Palatino);

// The type scale, in points (one point is one pixel of the 390-wide window). No text is drawn
// under a caption: a phone's screen shows 7 to 10 points sharply at three pixels a point, this
// window at one, where they cannot be read; those sizes keep their names and draw as captions.
struct TextSize {
  static constexpr double Caption = 11;
  static constexpr double Fine = Caption;    // 7 on the phone
  static constexpr double Micro = Caption;   // 8
  static constexpr double Minute = Caption;  // 9
  static constexpr double Tiny = Caption;    // 10
  static constexpr double Footnote = 12;
  static constexpr double Small = 13;
  static constexpr double Subhead = 14;
  static constexpr double Body = 15;
  static constexpr double Callout = 16;
  static constexpr double Headline = 17;
  static constexpr double Title3 = 18;
  static constexpr double Title2 = 20;
  static constexpr double Title2Plus = 21;
  static constexpr double Title1 = 22;
  static constexpr double LargeTitle = 24;
  static constexpr double Grade = 25;
  static constexpr double Heading = 26;
  static constexpr double ScreenTitle = 28;
  static constexpr double Figure = 30;
  static constexpr double Fortune = 36;  // the rich list's net worth
  static constexpr double BigFigure = 40;
  static constexpr double Display = 44;
};

// Spacing between and around a screen's blocks, in points.
struct Spacing {
  static constexpr int Tight = 6;
  static constexpr int Standard = 8;
  static constexpr int Loose = 10;
  static constexpr int Margin = 16;
  static constexpr int WideMargin = 20;
};

// The palette: one row per colour, named for its role or, where the game names it, by the
// game's name. No two rows hold the same colour (a test checks), so a role used in several
// places is one row that lists them.
#define LUMORA_PALETTE(X)                                                                                   \
  /* Text. */                                                                                               \
  X(blackUI, rgb(0, 0, 0))            /* text on light pages, black buttons */                              \
  X(charcoal, rgb(28, 28, 30))        /* dark pages, strips under counts, captions of light buttons */      \
  X(secondaryText, rgb(60, 60, 67))   /* secondary text on light pages */                                   \
  X(descriptionText, rgb(90, 90, 95)) /* descriptions in light cards */                                     \
  X(sectionCaption, rgb(99, 99, 105)) /* small upper-case section captions */                               \
  X(captionText, rgb(140, 140, 140))  /* small print of the weekly summary */                               \
  X(mutedText, rgb(142, 142, 147))    /* info and close symbols */                                          \
  X(placeholder, rgb(174, 174, 178))  /* placeholders, subtitles on dark cards */                           \
  X(faintText, rgb(200, 200, 204))    /* small figures on dark cards */                                     \
  X(whiteUI, rgb(255, 255, 255))      /* light pages and cards, text and symbols on dark ones */            \
  X(lightText, rgb(229, 229, 234))    /* long text on dark backgrounds, separators */                       \
  X(reportText, rgb(245, 245, 250))   /* text of the week's report cards */                                 \
  X(link, rgb(0, 98, 255))            /* text links */                                                      \
  X(standardGrey, unitRgb(0.57, 0.57, 0.57)) /* muted text of the rules' paragraphs */                      \
  /* Backgrounds and cards. */                                                                              \
  X(groupedBackground, rgb(242, 242, 247)) /* pages of grouped cards */                                     \
  X(settingsBackground, rgb(236, 236, 242))                                                                 \
  X(linkBackground, rgb(248, 248, 250)) /* link rows, the review prompt's card */                           \
  X(sheetBorder, rgb(209, 209, 214))    /* the review prompt's border */                                    \
  X(paper, rgb(250, 248, 244))          /* the weekly summary and the feed */                               \
  X(frosted, rgb(255, 255, 255, 235))   /* the career hub's card */                                         \
  X(night, rgb(20, 20, 20))             /* the ratings chart, the end-week button */                        \
  X(nightCell, rgb(24, 24, 24))         /* rows of the ratings chart */                                     \
  X(paperButton, rgb(30, 30, 30))       /* round buttons on paper */                                        \
  X(darkCard, rgb(44, 44, 48))          /* residual rows */                                                 \
  X(reportBackdrop, rgb(8, 8, 16, 150)) /* behind the week's report cards */                                \
  X(reportCard, rgb(28, 28, 40))                                                                            \
  X(reportPanel, rgb(44, 44, 60))                                                                           \
  X(reportTrack, rgb(60, 60, 76))                                                                           \
  X(scrim, rgb(0, 0, 0, 120)) /* behind small forms */                                                      \
  X(clear, rgb(0, 0, 0, 0))                                                                                 \
  X(standingCard, unitRgb(0.1, 0.1, 0.12))                                                                  \
  X(filmCard, unitRgb(0.13, 0.13, 0.15))                                                                    \
  X(footageCard, unitRgb(0.95, 0.95, 0.97))                                                                 \
  X(castingCard, unitRgb(0.97, 0.97, 0.98))                                                                 \
  X(unionCard, unitRgb(0.23, 0.23, 0.23))                                                                   \
  X(darkRow, rgb(26, 26, 31)) /* rows whose texts are the game's greys */                                   \
  /* Accents. */                                                                                            \
  X(gold, rgb(245, 197, 24))      /* the database's buttons and ratings */                                  \
  X(boltGold, rgb(245, 196, 26))  /* the boost symbol */                                                    \
  X(masksGold, rgb(255, 196, 38)) /* the renewal's masks */                                                 \
  X(danger, rgb(255, 105, 120))   /* the restart button */                                                  \
  X(blush, rgb(255, 228, 234))    /* the career hub's gradient */                                           \
  X(mint, rgb(226, 247, 236))                                                                               \
  X(castingPink, rgb(214, 0, 75)) /* the casting search: white text at 5.3:1 */                             \
  X(systemBlue, rgb(0, 122, 255)) /* the platform's sheets: the review prompt's stars */                    \
  /* The game's own named colours. */                                                                       \
  X(yellowUI, unitRgb(0.96, 0.77, 0.10)) /* highlights, rating stars, the fame breakdown */                 \
  X(bluePaletteUI, unitRgb(0.71, 0.91, 0.98))                                                               \
  X(pinkPaletteUI, unitRgb(1.0, 0.55, 0.64))   /* losses, negative amounts, the ring */                     \
  X(greenPaletteUI, unitRgb(0.66, 0.93, 0.78)) /* gains, positive amounts, the ring's track */              \
  X(purplePaletteUI, unitRgb(0.85, 0.75, 0.99))                                                             \
  X(yellowPaletteUI, unitRgb(1.0, 0.77, 0.15))                                                              \
  X(paleYellowPaletteUI, unitRgb(0.96, 0.89, 0.65))                                                         \
  X(studioPaletteUI, unitRgb(0.99, 0.86, 0.55))                                                             \
  X(backgroundPaletteUI, unitRgb(0.18, 0.18, 0.18)) /* chosen segments: the writing, the offer */           \
  X(greenUIColor, unitRgb(0.43, 0.72, 0.23))        /* a rise; the best band of a score */                  \
  X(scoreYellow, unitRgb(0.89, 0.76, 0.2))          /* the second band of a score */                        \
  X(scoreOrange, unitRgb(0.89, 0.56, 0.2))          /* the third band of a score */                         \
  X(redUIColor, unitRgb(0.87, 0.38, 0.38))          /* a fall; the lowest band of a score */                \
  X(blueCastingUI, unitRgb(0.18, 0.62, 0.87))                                                               \
  X(accentBlue, unitRgb(0, 0.38, 1.0)) /* credits not yet released */                                       \
  X(mutedGrey, unitRgb(0.54, 0.54, 0.59))                                                                   \
  X(twitterBlue, unitRgb(0.11, 0.61, 0.94)) /* the social network's accent */                               \
  X(mainGrey, unitRgb(0.37, 0.37, 0.41))                                                                    \
  X(colorTopDarkYellow, unitRgb(0.62, 0.51, 0.18))                                                          \
  X(metflixPurple, unitRgb(0.44, 0.18, 0.57))                                                               \
  X(metflixBlue, unitRgb(0.03, 0.24, 0.58))                                                                 \
  X(metflixRed, unitRgb(0.9, 0.03, 0.08))                                                                   \
  X(boxOfficeOffWhite, unitRgb(0.96, 0.96, 0.96)) /* also the database's panels */                          \
  X(gainGreenUI, unitRgb(0.41, 0.78, 0.7))        /* the balance sheet's gains */                           \
  X(awardGold, unitRgb(0.78, 0.62, 0.15))         /* the nominations' categories */                         \
  X(achievementGold, unitRgb(0.71, 0.6, 0.35))    /* a completed achievement */                             \
  X(darkGreyUI, unitRgb(0.2, 0.24, 0.28))         /* the review site's chosen filter */                     \
  X(lightGreyUI, unitRgb(0.95, 0.95, 0.95))       /* and the other one */                                   \
  X(hairlineGrey, unitRgb(0.67, 0.67, 0.67)) /* borders, "/10" after a rating, the acting tab's captions */ \
  X(fxyPink, unitRgb(1.0, 0.22, 0.57))       /* the dating app's accents */                                 \
  X(fxyCoral, unitRgb(1.0, 0.49, 0.36))                                                                     \
  X(fxyBlue, unitRgb(0.38, 0.62, 0.80))                                                                     \
  X(backgroundGreyUI, unitRgb(0.21, 0.21, 0.26)) /* the dating app's grey, the vehicle rows' buttons */

// A colour by its role. Rules and the text they style hold roles, never values; a role reads
// as its colour wherever a colour is wanted.
struct Ink {
  std::uint8_t index = 0;
  constexpr operator Color() const;
  friend constexpr bool operator==(Ink, Ink) = default;
};

namespace palette {

// A colour given as 0-255 channels, as the designs give them.
constexpr Color rgb(int red, int green, int blue, int alpha = 255) {
  return Color{red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}
// An opaque colour given as 0-1 channels, as the game's own colours are given.
constexpr Color unitRgb(double red, double green, double blue) {
  return Color{red, green, blue, 1.0};
}

enum class InkRow : std::uint8_t {
#define LUMORA_INK_ROW(name, value) name,
  LUMORA_PALETTE(LUMORA_INK_ROW)
#undef LUMORA_INK_ROW
};

inline constexpr Color kInkValues[] = {
#define LUMORA_INK_VALUE(name, value) value,
    LUMORA_PALETTE(LUMORA_INK_VALUE)
#undef LUMORA_INK_VALUE
};

inline constexpr const char* kInkNames[] = {
#define LUMORA_INK_NAME(name, value) #name,
    LUMORA_PALETTE(LUMORA_INK_NAME)
#undef LUMORA_INK_NAME
};

inline constexpr std::size_t kInkCount = std::size(kInkValues);

#define LUMORA_INK_CONSTANT(name, value) inline constexpr Ink name{static_cast<std::uint8_t>(InkRow::name)};
LUMORA_PALETTE(LUMORA_INK_CONSTANT)
#undef LUMORA_INK_CONSTANT

}  // namespace palette

constexpr Color color(Ink ink) {
  return palette::kInkValues[ink.index];
}

constexpr Ink::operator Color() const {
  return color(*this);
}

// The colour of a 0-100 score in four bands: up to 24 (negatives too) red, 25-49 yellow,
// 50-79 orange, 80 and more green.
constexpr Ink scoreColor(std::int64_t score) {
  if (score <= 24) return palette::redUIColor;
  if (score <= 49) return palette::scoreYellow;
  if (score <= 79) return palette::scoreOrange;
  return palette::greenUIColor;
}
// The same bands and colours, for ratings.
constexpr Ink ratingColor(std::int64_t score) {
  return scoreColor(score);
}

namespace palette {

// Relative luminance, as legibility is measured.
inline double luminance(const Color& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

inline double contrast(const Color& a, const Color& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast a symbol needs (3:1, as any graphic), with a little to spare.
inline constexpr double kSymbolContrast = 3.1;

// A colour made legible on `background` at `minimum` (4.5:1 for text with a little to spare,
// kSymbolContrast for a symbol), keeping its hue: lightened towards white on a dark background,
// darkened towards black on a light one, just enough. A run in one of the game's colours that
// shares its line with black text on a light page (a score inside a sentence) keeps its hue so;
// so does a grey on a dark page, which darkening would only sink into the page.
inline Color legibleOn(const Color& color, const Color& background, double minimum = 4.6) {
  const bool lighten = contrast(Color{1, 1, 1, 1}, background) > contrast(Color{0, 0, 0, 1}, background);
  Color shade = color;
  auto move = [lighten](double& channel) { channel = lighten ? 1.0 - (1.0 - channel) * 0.95 : channel * 0.95; };
  for (int step = 0; step < 80 && contrast(shade, background) < minimum; ++step) {
    move(shade.red);
    move(shade.green);
    move(shade.blue);
  }
  return shade;
}

}  // namespace palette
}  // namespace lumora
