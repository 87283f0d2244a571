/*
 * Shows the rating card as a plain child view of the phone window, built once per showing and
 * removed by close(); the QPointer member is what tells whether a card is up.
 */
#include "platform/services/ReviewPrompt.hpp"

#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/View.hpp"
#include "theme/Theme.hpp"

namespace lumora {

void ReviewPrompt::requestReview(QWidget* origin) {
  // Counted before any check, so a request made with no window, or while a card is already
  // showing, still adds to requestCount().
  ++requests_;
  PhoneWindow* window = PhoneWindow::forWidget(origin);
  if (!window || card_) return;
  auto* card = new View(window);
  card->setObjectName(QStringLiteral("qt_reviewPrompt"));
  card->setBackgroundColor(toQColor(palette::linkBackground));
  card->setBorder(1, toQColor(palette::sheetBorder));
  auto* layout = new QVBoxLayout(card);
  auto* title = new Label("Enjoying Lumora?", card);
  title->setObjectName(QStringLiteral("qt_reviewTitle"));
  title->setFont(uiFont(kDemiBold, TextSize::Headline));
  title->setAlignment(Qt::AlignHCenter);
  auto* stars = new Label("☆☆☆☆☆", card);
  stars->setObjectName(QStringLiteral("qt_reviewStars"));
  stars->setFont(uiFont(kMedium, TextSize::ScreenTitle));
  stars->setTextColor(toQColor(palette::systemBlue));
  stars->setAlignment(Qt::AlignHCenter);
  auto* notNow = new Button("Not Now", card);
  notNow->setObjectName(QStringLiteral("qt_reviewNotNow"));
  notNow->onTap([this] { close(); });
  layout->addWidget(title);
  layout->addWidget(stars);
  layout->addWidget(notNow);
  card->setCornerRadius(14);
  // 50 px in from each side of the phone's width and 170 tall; raise() puts it above the window's
  // other children.
  card->setGeometry(50, 300, PhoneWindow::kWidth - 100, 170);
  card->show();
  card->raise();
  card_ = card;
}

void ReviewPrompt::close() {
  // Cleared at once, so isShowing() is false even before the deferred deletion has run.
  if (card_) card_->deleteLater();
  card_.clear();
}

}  // namespace lumora
