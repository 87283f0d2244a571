/*
 * The adoption screen. loadView builds the bar, the candidate card and the adopt button, and
 * viewDidLoad then draws this visit's candidate through kAdoptionCandidateAction and fills the
 * card. The adopt button runs kAdoptChildAction, and one of three outcomes follows: a refusal
 * alert, a dismissal on success, or the other family's news with the button hidden. loadView must
 * run before viewDidLoad, because the later steps use the widgets it creates.
 */
#include "life/family/screens/AdoptionDetailViewController.hpp"

#include <QHBoxLayout>

#include "life/family/Adoption.hpp"
#include "life/family/FamilyActions.hpp"
#include "money/MoneyText.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

AdoptionDetailViewController::AdoptionDetailViewController(Game& game) : game_(game) {}

void AdoptionDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 12, 0, 0);
  Button* close = makeCloseButton(this);
  Button* info = makeButton(this, "infoButton");
  info->setSystemImage("info.circle");
  info->setTintColor(toQColor(palette::mutedText));
  info->setFixedSize(36, 36);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(12, 0, 12, 0);
  bar->addWidget(close);
  bar->addStretch(1);
  bar->addWidget(info);
  outer->addLayout(bar);
  // The card and the button go in this scrolling column below the fixed bar, so the close and info
  // buttons stay in place.
  QVBoxLayout* column = makeScrollingColumn(this, outer, palette::charcoal);

  // The darkest card, so the talent reads in every colour of its score.
  summaryView = makeCard(this, "summaryView", palette::night, 10);
  auto* card = new QVBoxLayout(summaryView);
  card->setContentsMargins(14, 12, 14, 12);
  nameLabel = lightLabel(summaryView, "nameLabel", 1);
  nameLabel->setAlignment(Qt::AlignCenter);
  card->addWidget(nameLabel);
  imageView = new ImageView(summaryView);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
  imageView->setFixedHeight(150);
  card->addWidget(imageView);
  descriptionLabel = lightLabel(summaryView, "descriptionLabel", 0);
  card->addWidget(descriptionLabel);
  column->addWidget(summaryView);
  // Dark title text on the green tile.
  adoptionButton = tileButton(this, "ADOPT", toQColor(palette::greenPaletteUI), 48, TextSize::Body);
  adoptionButton->setObjectName(QStringLiteral("adoptionButton"));
  adoptionButton->setTitleColor(palette::blackUI);
  column->addWidget(adoptionButton);
  column->addStretch(1);

  close->onTap([this] { closeButton(); });
  info->onTap([this] { showChildrenInfo(); });
  adoptionButton->onTap([this] { attemptAdoption(); });
}

void AdoptionDetailViewController::viewDidLoad() {
  fontString = kRegular;
  // Corner radii are applied here, after the widgets exist.
  adoptionButton->setCornerRadius(20);
  summaryView->setCornerRadius(10);
  generateAdoptionCandidate();
}

void AdoptionDetailViewController::generateAdoptionCandidate() {
  // An action that yields no candidate leaves a default AdoptionCandidate, so the card still fills
  // with empty values.
  const AdoptionCandidate c =
      runAction(game_, kAdoptionCandidateAction, {}, this).valueOr(AdoptionCandidate{});
  imageView->setImageNamed(c.imageString);
  nameLabel->setAttributedText(AttributedString(c.name, face(kBold, TextSize::Figure)));
  const TextAttributes heading = face(kDemiBold, TextSize::Subhead);
  const TextAttributes body = face(fontString, TextSize::Subhead);
  const TextAttributes cost = face(fontString, TextSize::Subhead, palette::pinkPaletteUI);
  // The talent score picks its own text colour through scoreColor; the other figures use the plain
  // or pink cost faces.
  const std::int64_t talent = childTalentScore(c);
  descriptionLabel->setAttributedText(
      AttributedString("Age: ", heading)
          .append(std::to_string(c.age) + "\n", body)
          .append("Musical Talent: ", heading)
          .append(std::to_string(talent) + "\n", face(fontString, TextSize::Subhead, scoreColor(talent)))
          .append("Weekly Energy: ", heading)
          .append("-" + std::to_string(c.energyCost) + "\n", cost)
          .append("Weekly Expense: ", heading)
          .append("-" + fullMoneyText(c.weeklyExpense), cost)
          .append("\n\nThe adoption process costs " + fullMoneyText(kAdoptionFee) +
                      " if the adoption is approved.",
                  face(fontString, TextSize::Footnote)));
}

void AdoptionDetailViewController::showChildrenInfo() {
  present(noticeAlert(kChildRulesTitle, kAdoptionRulesMessage));
}

void AdoptionDetailViewController::attemptAdoption() {
  tapBounceWithHaptic(adoptionButton);
  const ActionOutcome outcome = runAction(game_, kAdoptChildAction, {}, this);
  // A refusal, such as too little cash, is shown as a notice and the screen stays as it is.
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  // An outcome without an AdoptionAttempt value does nothing.
  if (!outcome.holds<AdoptionAttempt>()) return;
  const AdoptionAttempt attempt = outcome.valueOr(AdoptionAttempt{});
  if (attempt.adopted) {
    dismiss();
    return;
  }
  // Shows the other family's news, then hides the button so this visit's candidate cannot be tried
  // again.
  present(AlertController(attempt.alert.title, attempt.alert.message).addAction(attempt.alert.action));
  adoptionButton->hide();
}

void AdoptionDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
