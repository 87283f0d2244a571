#pragma once

#include <algorithm>
#include <cmath>

#include "platform/foundation/Color.hpp"

// The game's look in one place: its faces, its type scale, its palette by role and its
// spacing. Screen files name these roles and never a face, a size or a colour value, so a
// change of look (contrast, a face that fits) is an edit here.

namespace lumora {

// Faces.
inline constexpr const char* kMedium = "Avenir Next Medium";
inline constexpr const char* kDemiBold = "Avenir Next Demi Bold";
inline constexpr const char* kBold = "Avenir Next Bold";
inline constexpr const char* kMediumItalic = "Avenir Next Medium Italic";
inline constexpr const char* kItalic = "Avenir Next Italic";
inline constexpr const char* kRegular = "Avenir Next Regular";
inline constexpr const char* kPalatinoBold = "Palatino Bold";  // the rich list's figures
inline constexpr const char* kPalatino = "Palatino";

// The type scale, in points (one point is one pixel of the 390-wide window).
struct TextSize {
  static constexpr double Fine = 7;
  static constexpr double Micro = 8;
  static constexpr double Minute = 9;
  static constexpr double Tiny = 10;
  static constexpr double Caption = 11;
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

namespace palette {

// A colour given as 0-255 channels, as the designs give them.
constexpr Color rgb(int red, int green, int blue, int alpha = 255) {
  return Color{red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}

// Text.
inline constexpr Color text = rgb(0, 0, 0);                // body text on light pages
inline constexpr Color label = rgb(28, 28, 30);            // captions of light buttons and segments
inline constexpr Color secondaryText = rgb(60, 60, 67);    // secondary text on light pages
inline constexpr Color descriptionText = rgb(90, 90, 95);  // descriptions in light cards
inline constexpr Color sectionCaption = rgb(99, 99, 105);  // small upper-case section captions
inline constexpr Color captionText = rgb(140, 140, 140);   // small print of the weekly summary
inline constexpr Color mutedText = rgb(142, 142, 147);     // info and close symbols
inline constexpr Color placeholder = rgb(174, 174, 178);   // placeholders, subtitles on dark cards
inline constexpr Color faintText = rgb(200, 200, 204);     // small figures on dark cards
inline constexpr Color textOnDark = rgb(255, 255, 255);    // text and symbols on dark backgrounds
inline constexpr Color lightText = rgb(229, 229, 234);     // long text on dark backgrounds
inline constexpr Color reportText = rgb(245, 245, 250);    // text of the week's report cards
inline constexpr Color link = rgb(0, 98, 255);             // text links

// Backgrounds and cards.
inline constexpr Color background = rgb(255, 255, 255);         // light pages
inline constexpr Color surface = rgb(255, 255, 255);            // light cards and buttons
inline constexpr Color groupedBackground = rgb(242, 242, 247);  // pages of grouped cards
inline constexpr Color settingsBackground = rgb(236, 236, 242);
inline constexpr Color linkBackground = rgb(248, 248, 250);
inline constexpr Color paper = rgb(250, 248, 244);           // the weekly summary and the feed
inline constexpr Color frosted = rgb(255, 255, 255, 235);    // the career hub's card
inline constexpr Color darkBackground = rgb(28, 28, 30);     // dark pages
inline constexpr Color night = rgb(20, 20, 20);              // the ratings chart, the end-week button
inline constexpr Color nightCell = rgb(24, 24, 24);          // rows of the ratings chart
inline constexpr Color ink = rgb(30, 30, 30);                // round buttons on paper
inline constexpr Color primaryButton = rgb(0, 0, 0);         // black buttons
inline constexpr Color darkCard = rgb(44, 44, 48);           // residual rows
inline constexpr Color reportBackdrop = rgb(8, 8, 16, 150);  // behind the week's report cards
inline constexpr Color reportCard = rgb(28, 28, 40);
inline constexpr Color reportPanel = rgb(44, 44, 60);
inline constexpr Color reportTrack = rgb(60, 60, 76);
inline constexpr Color scrim = rgb(0, 0, 0, 120);  // behind small forms
inline constexpr Color clear = rgb(0, 0, 0, 0);
inline constexpr Color separator = rgb(229, 229, 234);
inline constexpr Color standingCard = Color{0.1, 0.1, 0.12, 1};
inline constexpr Color filmCard = Color{0.13, 0.13, 0.15, 1};
inline constexpr Color footageCard = Color{0.95, 0.95, 0.97, 1};
inline constexpr Color databasePanel = Color{0.96, 0.96, 0.96, 1};
inline constexpr Color castingCard = Color{0.97, 0.97, 0.98, 1};
inline constexpr Color unionCard = Color{0.23, 0.23, 0.23, 1};
inline constexpr Color figureStrip = rgb(28, 28, 30);  // dark strip under counts in the game's light colours
inline constexpr Color darkRow = rgb(26, 26, 31);      // rows whose texts are the game's greys

// Accents.
inline constexpr Color gold = rgb(245, 197, 24);       // the database's buttons and ratings
inline constexpr Color boltGold = rgb(245, 196, 26);   // the boost symbol
inline constexpr Color masksGold = rgb(255, 196, 38);  // the renewal's masks
inline constexpr Color danger = rgb(255, 105, 120);    // the restart button
inline constexpr Color blush = rgb(255, 228, 234);     // the career hub's gradient
inline constexpr Color mint = rgb(226, 247, 236);
inline constexpr Color castingPink = rgb(214, 0, 75);  // the casting search: white text at 5.3:1

// The game's own named colours.
inline constexpr Color blackUI = Color{0, 0, 0, 1};
inline constexpr Color whiteUI = Color{1, 1, 1, 1};
inline constexpr Color yellowUI = Color{0.96, 0.77, 0.10, 1};
inline constexpr Color bluePaletteUI = Color{0.71, 0.91, 0.98, 1};
inline constexpr Color pinkPaletteUI = Color{1.0, 0.55, 0.64, 1};
inline constexpr Color greenPaletteUI = Color{0.66, 0.93, 0.78, 1};
inline constexpr Color purplePaletteUI = Color{0.85, 0.75, 0.99, 1};
inline constexpr Color yellowPaletteUI = Color{1.0, 0.77, 0.15, 1};
inline constexpr Color paleYellowPaletteUI = Color{0.96, 0.89, 0.65, 1};
inline constexpr Color studioPaletteUI = Color{0.99, 0.86, 0.55, 1};
inline constexpr Color backgroundPaletteUI = Color{0.18, 0.18, 0.18, 1};  // the write screen's chosen segment
inline constexpr Color greenUIColor = Color{0.43, 0.72, 0.23, 1};         // a rise
inline constexpr Color redUIColor = Color{0.87, 0.38, 0.38, 1};           // a fall
inline constexpr Color blueCastingUI = Color{0.18, 0.62, 0.87, 1};
inline constexpr Color mutedGrey = Color{0.54, 0.54, 0.59, 1};
inline constexpr Color twitterBlue = Color{0.11, 0.61, 0.94, 1};  // the social network's accent
inline constexpr Color mainGrey = Color{0.37, 0.37, 0.41, 1};
inline constexpr Color colorTopDarkYellow = Color{0.62, 0.51, 0.18, 1};
inline constexpr Color metflixPurple = Color{0.44, 0.18, 0.57, 1};
inline constexpr Color metflixBlue = Color{0.03, 0.24, 0.58, 1};
inline constexpr Color metflixRed = Color{0.9, 0.03, 0.08, 1};
inline constexpr Color boxOfficeOffWhite = Color{0.96, 0.96, 0.96, 1};
inline constexpr Color gainGreenUI = Color{0.41, 0.78, 0.7, 1};      // the balance sheet's gains
inline constexpr Color awardGold = Color{0.78, 0.62, 0.15, 1};       // the nominations' categories
inline constexpr Color achievementGold = Color{0.71, 0.6, 0.35, 1};  // a completed achievement
inline constexpr Color darkGreyUI = Color{0.2, 0.24, 0.28, 1};       // the review site's chosen filter
inline constexpr Color lightGreyUI = Color{0.95, 0.95, 0.95, 1};     // and the other one
inline constexpr Color experienceGrey = Color{0.67, 0.67, 0.67, 1};  // the acting tab's captions
inline constexpr Color fxyPink = Color{1.0, 0.22, 0.57, 1};          // the dating app's accents
inline constexpr Color fxyCoral = Color{1.0, 0.49, 0.36, 1};
inline constexpr Color fxyBlue = Color{0.38, 0.62, 0.80, 1};
inline constexpr Color fxyBackgroundGrey = Color{0.21, 0.21, 0.26, 1};
inline constexpr Color castSegmentInk = Color{0.18, 0.18, 0.18, 1};  // the offer's chosen part

// Relative luminance, as legibility is measured.
inline double luminance(const Color& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

inline double contrast(const Color& a, const Color& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A run of text in one of the game's colours that shares its line with black text on a light
// page (a score inside a sentence): no background suits both, so the run keeps its hue and is
// darkened just enough to read at 4.5:1.
inline Color legibleOn(const Color& color, const Color& background) {
  Color shade = color;
  for (int step = 0; step < 40 && contrast(shade, background) < 4.6; ++step) {
    shade.red *= 0.95;
    shade.green *= 0.95;
    shade.blue *= 0.95;
  }
  return shade;
}

}  // namespace palette
}  // namespace lumora
