/*
 * Shows the player's mini biography under a "Mini Biography: name" header, with an Edit link and a
 * close button. loadView lays out the page and wires both taps. Edit performs the segue to the
 * editing screen, and close dismisses. viewDidLoad subscribes to "imbdNotification" and fills the
 * labels. Every such notification refills both labels from game_.state, so text changed elsewhere
 * shows without rebuilding the page.
 */
#include "career/database/screens/ImbdMiniBiographyViewController.hpp"

#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdMiniBiographyViewController::ImbdMiniBiographyViewController(Game& game) : game_(game) {}

void ImbdMiniBiographyViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  aboutLabel = darkLabel(this, "aboutLabel");
  aboutLabel->setFontName(kMedium, TextSize::Body);
  aboutLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(aboutLabel);
  Button* edit = makeButton(this, "editButton", "Edit");
  edit->setTitleColor(toQColor(palette::link));
  edit->setTitleFontName(kDemiBold, TextSize::Body);
  layout->addWidget(edit, 0, Qt::AlignLeft);
  layout->addStretch(1);
  close->onTap([this] { closeButton(); });
  edit->onTap([this] { editButton(); });
}

void ImbdMiniBiographyViewController::viewDidLoad() {
  imbdObserver_ = game_.notifications.addObserver(
      this, "imbdNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  // The header may shrink, down to a 0.5 scale, to fit a long name in its width.
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  showMiniBiography();
}

void ImbdMiniBiographyViewController::onNotificationWithNotification(const Notification&) {
  showMiniBiography();
}

void ImbdMiniBiographyViewController::showMiniBiography() {
  headerLabel->setText("Mini Biography: " + game_.state.myName);
  aboutLabel->setText(miniBiographyText(game_.state));
}

void ImbdMiniBiographyViewController::closeButton() {
  dismiss();
}

void ImbdMiniBiographyViewController::editButton() {
  performSegue(kGoToEditMiniBiography);
}

}  // namespace lumora
