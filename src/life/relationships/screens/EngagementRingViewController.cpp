/*
 * Shows the ring shop. loadView builds one row per entry of priceLabels, each with the ring's
 * picture from ringTable, a price label and a BUY button, and viewDidLoad fills the labels from
 * ringLabelText. A tap runs kBuyRingAction with the ring's 1-based number. The result either
 * reports a purchase, after which every BUY button is hidden, or gives a refusal shown as an
 * alert.
 */
#include "life/relationships/screens/EngagementRingViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/Partner.hpp"
#include "life/relationships/PartnerActions.hpp"
#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

EngagementRingViewController::EngagementRingViewController(Game& game) : game_(game) {}

void EngagementRingViewController::loadView() {
  setBackgroundColor(toQColor(palette::groupedBackground));
  auto* outer = columnLayout(this, 0, 0);
  auto* top = new QHBoxLayout();
  top->setContentsMargins(Spacing::Margin, Spacing::Margin, Spacing::Margin, 0);
  closeButtonControl_ = makeCloseButton(this);
  top->addLayout(makeTopBar(closeButtonControl_, screenTitleLabel(this, "Engagement Rings")));
  outer->addLayout(top);
  QVBoxLayout* column = makeScrollingColumn(this, outer);
  summaryView = makeCard(this, "summaryView", palette::whiteUI, 10);
  auto* rings = columnLayout(summaryView, Spacing::Margin, Spacing::Loose);
  // Row i is ring i + 1: the widget names end in the 1-based number, and ringTable must hold at
  // least as many entries as there are labels.
  for (std::size_t i = 0; i < priceLabels.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    auto* row = new QHBoxLayout();
    row->setSpacing(Spacing::Standard);
    auto* picture = outlet(new ImageView(summaryView), ("ringImage" + n).c_str());
    picture->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    picture->setFixedSize(56, 56);
    picture->setImageNamed(ringTable()[i].picture);
    row->addWidget(picture);
    priceLabels[i] = makeLabel(summaryView, ("priceLabel" + n).c_str(), 0);
    priceLabels[i]->setFontName(kDemiBold, TextSize::Body);
    priceLabels[i]->setTextColor(palette::blackUI);
    row->addWidget(priceLabels[i], 1);
    purchaseButtons[i] = makeButton(summaryView, ("purchaseButton" + n).c_str(), "BUY");
    purchaseButtons[i]->setBackgroundColor(palette::blackUI);
    purchaseButtons[i]->setTitleColor(palette::whiteUI);
    purchaseButtons[i]->setTitleFontName(kBold, TextSize::Body);
    purchaseButtons[i]->setMinimumHeight(36);
    purchaseButtons[i]->setMinimumWidth(72);
    purchaseButtons[i]->setCornerRadius(12);
    row->addWidget(purchaseButtons[i]);
    rings->addLayout(row);
    // The index is captured by value, so each button keeps its own ring number.
    purchaseButtons[i]->onTap([this, i] { buyRing(i + 1); });
  }
  column->addWidget(summaryView);
  column->addStretch(1);
  closeButtonControl_->onTap([this] { closeButton(); });
}

void EngagementRingViewController::viewDidLoad() {
  summaryView->setCornerRadius(10);
  refreshRingShop();
}

void EngagementRingViewController::refreshRingShop() {
  for (std::size_t i = 0; i < priceLabels.size(); ++i) priceLabels[i]->setText(ringLabelText(i + 1));
}

void EngagementRingViewController::buyRing(std::size_t ring) {
  tapBounceWithHaptic(purchaseButtons[ring - 1]);
  // The ring number travels as text, the form the action's choice takes.
  const ActionOutcome outcome = runAction(game_, kBuyRingAction, std::to_string(ring), this);
  // A PartnerAlert value means the ring was bought: every BUY button hides at once, leaving the
  // shop with nothing to buy, and the alert shows the action's own title, message and button.
  const bool bought = outcome.ifValue<PartnerAlert>([&](const PartnerAlert& alert) {
    for (Button* button : purchaseButtons) button->setVisible(false);
    present(AlertController(alert.title, alert.message).addAction(alert.actionTitle));
  });
  // A refusal with an empty title shows no alert.
  if (!bought && !outcome.verdict.title.empty()) {
    present(noticeAlert(outcome.verdict));
  }
}

void EngagementRingViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
