/*
 * Builds the rich text for credit and award rows, and turns the stored headshot bytes into an
 * image. filmCreditRowText puts the title and kind line on the first line and a status line below
 * it. Released credits get a star, black status text and the episodes text; every other status is
 * drawn in accent blue. awardRowText stacks heading, category and film title on separate lines.
 * storedHeadshotPicture decodes the stored bytes with QImage.
 */
#include "career/database/screens/FilmDatabaseRows.hpp"

#include "career/auditions/Headshot.hpp"
#include "career/database/FilmDatabaseText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

AttributedString filmCreditRowText(const FilmCreditRow& row, const Color& blackUI, const Color& yellowUI) {
  AttributedString text(row.title, face(kMedium, TextSize::Headline, blackUI));
  text.append(row.kindLine, face(kMedium, row.kindLineSize));
  // This newline starts the status line, so the title and kind line share the first line.
  text.append("\n", face(kMedium, TextSize::Small));
  // Only released credits show the star and the episodes text. Any other status shows just its
  // status text.
  if (row.status == CreditStatus::Released) {
    // The stars' yellow, deepened to show on the white rows.
    text.appendSymbol("star.fill", palette::legibleOn(yellowUI, palette::whiteUI), 1 / 1.5, -1,
                      TextSize::Small);
    text.append(row.statusText, face(kMedium, TextSize::Small, blackUI));
    text.append(row.episodesText, face(kMedium, TextSize::Small));
  } else {
    text.append(row.statusText, face(kMedium, TextSize::Small, palette::accentBlue));
  }
  // The detail text closes the second line in both branches.
  text.append(row.detailText, face(kMedium, TextSize::Small));
  return text;
}

AttributedString awardRowText(const AwardRowText& row, double bodySize, const Color& blackUI) {
  AttributedString text;
  text.append(row.heading, face(kMedium, TextSize::Headline, blackUI));
  text.append("\n" + row.category, face(kMedium, bodySize, blackUI));
  text.append("\n" + row.filmTitle, face(kMedium, bodySize, blackUI));
  // The year is appended right after the film title with no newline, so it sits on the title's
  // line.
  text.append(row.releaseYear, face(kMedium, bodySize));
  return text;
}

std::optional<QImage> storedHeadshotPicture(Game& game) {
  const std::optional<PlistData> bytes = storedHeadshotImage(game);
  // A missing result and an empty byte buffer both give nothing, before any decoding is tried.
  if (!bytes || bytes->empty()) return std::nullopt;
  // With no format given, QImage::fromData works out the image format from the bytes themselves.
  QImage picture = QImage::fromData(bytes->data(), static_cast<int>(bytes->size()));
  // A null image means the bytes did not decode as any image format Qt supports.
  if (picture.isNull()) return std::nullopt;
  return picture;
}

}  // namespace lumora
