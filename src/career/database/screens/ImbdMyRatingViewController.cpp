/*
 * Lets the player give the selected title one to ten stars and send that rating. loadView stacks a
 * close bar, a large gold number, a question label, a row of ten star buttons and a Rate button.
 * viewDidLoad draws every star empty and grey and writes the question. A star tap fills that star
 * and all stars before it, and stores the count in rating. Rate runs the rate-title action, then
 * dismisses on success or shows the verdict as an alert.
 */
#include "career/database/screens/ImbdMyRatingViewController.hpp"

#include <QHBoxLayout>

#include "career/database/DatabaseActions.hpp"
#include "career/database/FilmDatabaseSorts.hpp"
#include "career/database/FilmPage.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdMyRatingViewController::ImbdMyRatingViewController(Game& game) : game_(game) {}

void ImbdMyRatingViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 24);
  layout->setSpacing(16);
  Button* close = makeCloseButton(this);
  auto* bar = new QHBoxLayout();
  bar->addWidget(close);
  bar->addStretch(1);
  layout->addLayout(bar);
  layout->addStretch(1);
  rateNumberLabel = makeLabel(this, "rateNumberLabel", 1);
  rateNumberLabel->setFontName(kDemiBold, TextSize::BigFigure);
  rateNumberLabel->setTextColor(toQColor(palette::gold));
  rateNumberLabel->setAlignment(Qt::AlignCenter);
  rateTitleLabel = makeLabel(this, "rateTitleLabel", 0);
  rateTitleLabel->setFontName(kDemiBold, TextSize::Title3);
  rateTitleLabel->setTextColor(toQColor(palette::whiteUI));
  rateTitleLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(rateNumberLabel);
  layout->addWidget(rateTitleLabel);
  auto* stars = new QHBoxLayout();
  stars->setSpacing(2);
  // k runs from 1 to 10 and is captured by value, so the tenth star calls starButton(10) and is
  // stored at index 9.
  for (int k = 1; k <= 10; ++k) {
    const std::string name = "starButton" + std::to_string(k);
    Button* star = makeButton(this, name.c_str());
    star->setFixedSize(32, 36);
    star->onTap([this, k] { starButton(k); });
    starButtons[static_cast<std::size_t>(k - 1)] = star;
    stars->addWidget(star);
  }
  layout->addLayout(stars);
  rateButton = makeButton(this, "rateButton", "Rate");
  rateButton->setTitleFontName(kDemiBold, TextSize::Callout);
  rateButton->setMinimumHeight(44);
  layout->addWidget(rateButton);
  layout->addStretch(1);
  close->onTap([this] { closeButton(); });
  rateButton->onTap([this] { rateImbdButton(); });
}

void ImbdMyRatingViewController::viewDidLoad() {
  rateButton->setCornerRadius(8);
  rateButton->setBackgroundColor(toQColor(palette::clear));
  resetStars();
  showRatingTitle();
}

void ImbdMyRatingViewController::resetStars() {
  for (Button* star : starButtons) {
    star->setSystemImage("star");
    star->setTintColor(palette::standardGrey);
  }
  rateButton->setTintColor(whiteUI);
  rateButton->setTitleColor(whiteUI);
}

void ImbdMyRatingViewController::showRatingTitle() {
  // Both labels are blanked first, so if the selected film id matches no film, the screen shows no
  // question and no number.
  rateNumberLabel->setText("");
  rateTitleLabel->setText("");
  if (const Film* film = findFilm(game_.allFilmList, game_.selection.selectedFilmId)) {
    rateTitleLabel->setText("How would you rate " + film->title + "?");
  }
}

void ImbdMyRatingViewController::starButton(int k) {
  // Every star is reset before filling, so going from 7 stars to 3 leaves only indices 0 to 2
  // filled.
  resetStars();
  for (int i = 0; i < k; ++i) {
    starButtons[static_cast<std::size_t>(i)]->setSystemImage("star.fill");
    starButtons[static_cast<std::size_t>(i)]->setTintColor(bluePaletteUI);
  }
  rateButton->setBackgroundColor(bluePaletteUI);
  rateButton->setTintColor(toQColor(palette::blackUI));
  rateButton->setTitleColor(toQColor(palette::blackUI));
  rateNumberLabel->setText(std::to_string(k));
  rating = k;
}

void ImbdMyRatingViewController::rateImbdButton() {
  // The argument is the film id and the rating joined by one space: film 42 rated 7 gives "42 7".
  // rating is still 0 if no star was tapped.
  const ActionOutcome outcome =
      runAction(game_, kRateTitleAction,
                std::to_string(game_.selection.selectedFilmId) + " " + std::to_string(rating), this);
  // On a failed verdict the screen stays open behind the alert, keeping the chosen stars.
  if (!outcome.verdict) {
    present(kit::noticeAlert(outcome.verdict));
    return;
  }
  dismiss();
}

void ImbdMyRatingViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
