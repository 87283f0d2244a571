/*
 * Lays out the signed representative's page that subclasses share: picture, name, kind, a
 * relationship bar, the subclass's term rows and a fire button on a dark sheet. viewDidLoad rounds
 * the picture and the button, then calls fillPage, which each subclass implements. Firing runs the
 * fire action given at construction and closes the page only when the action ran.
 */
#include "career/representation/screens/RepresentativePageViewController.hpp"

#include "platform/uikit/ProgressView.hpp"
#include "state/Game.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace representation_kit;

RepresentativePageViewController::RepresentativePageViewController(Game& game, const ActionEntry& fire,
                                                                   const char* fireTitle)
    : game_(game), fire_(fire), fireTitle_(fireTitle) {}

void RepresentativePageViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  const Sheet sheet = makeSheet(this);
  QVBoxLayout* column = sheet.column;
  agentImageView = addPicture(column, "agentImageView", 100);
  headerLabel = addText(column, "headerLabel");
  headerLabel->setAlignment(Qt::AlignHCenter);
  relationshipLabel = addText(column, "relationshipLabel");
  relationshipLabel->setAlignment(Qt::AlignHCenter);
  progressView = new ProgressView(column->parentWidget());
  progressView->setObjectName(QStringLiteral("progressView"));
  progressView->setFixedHeight(15);
  column->addWidget(progressView);
  addSlots(column, termSlots());
  fireButton_ = addActionButton(column, "fireButton", fireTitle_, palette::purplePaletteUI, palette::blackUI);
  sheet.close->onTap([this] { closeButton(); });
  fireButton_->onTap([this] { fireButton(); });
}

void RepresentativePageViewController::viewDidLoad() {
  agentImageView->setCornerRadius(50);
  fireButton_->setCornerRadius(10);
  // fillPage runs last, after loadView has created every outlet it writes.
  fillPage();
}

void RepresentativePageViewController::showIdentity(const std::string& image, const std::string& name,
                                                    const std::string& kind, double relationship) {
  agentImageView->setImageNamed(image);
  headerLabel->setAttributedText(AttributedString(name + " ", bold(TextSize::Title2)));
  relationshipLabel->setText(kind);
  // The relationship is on a 0 to 100 scale, so 75 fills the bar to 0.75.
  progressView->setProgress(relationship / 100.0);
  // The tint is the rating colour of the relationship as a whole number, converted with saturation
  // rather than a plain cast.
  progressView->setProgressTintColor(toQColor(ratingColor(toInt64Saturating(relationship))));
}

void RepresentativePageViewController::fireButton() {
  tapBounceWithHaptic(fireButton_);
  // A refused fire shows runTap's alert and keeps the page open.
  if (runTap(*this, game_, fire_)) dismiss();
}

void RepresentativePageViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
