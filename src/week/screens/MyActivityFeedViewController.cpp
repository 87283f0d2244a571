/*
 * Shows the career's activity history as one scrolling list inside a white rounded card, with a
 * close button under it. loadView builds the layout. viewDidLoad reads activityScreenEntries from
 * the game state once and writes them as bulleted lines into descriptionLabel, so the list
 * reflects the state when the screen loaded.
 */
#include "week/screens/MyActivityFeedViewController.hpp"

#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "week/ActivityFeed.hpp"

namespace lumora {

MyActivityFeedViewController::MyActivityFeedViewController(Game& game) : game_(game) {}

void MyActivityFeedViewController::loadView() {
  setBackgroundColor(toQColor(palette::paper));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 56, 18, 28);

  summaryView = outlet(new View(this), "summaryView");
  summaryView->setBackgroundColor(toQColor(palette::whiteUI));
  auto* inner = new QVBoxLayout(summaryView);
  inner->setContentsMargins(16, 16, 16, 16);
  titleLabel = outlet(new Label(summaryView), "titleLabel");
  titleLabel->setFont(uiFont(boldFontName(), TextSize::LargeTitle));
  titleLabel->setAlignment(Qt::AlignHCenter);
  // Created without a parent. It gets one when it is added to the feed column below.
  descriptionLabel = outlet(new Label(), "descriptionLabel");
  descriptionLabel->setNumberOfLines(0);
  descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea(summaryView);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // The feed grows with the career: the column takes the text's whole height and scrolls.
  auto* feed = new QWidget(scroll);
  auto* feedColumn = new QVBoxLayout(feed);
  feedColumn->setContentsMargins(0, 0, 0, 0);
  feedColumn->addWidget(descriptionLabel);
  // The trailing stretch keeps a short feed at the top of the scroll area rather than spread down
  // it.
  feedColumn->addStretch(1);
  scroll->setWidget(feed);
  inner->addWidget(titleLabel);
  inner->addWidget(scroll, 1);
  layout->addWidget(summaryView, 1);

  // Part of the layout, not used by this screen.
  offerButton = outlet(new Button(this), "offerButton");
  offerButton->setVisible(false);

  // Held in a private member with a different name because closeButton is already the method. The
  // outlet still carries the name "closeButton".
  closeButtonControl_ = outlet(new Button("CLOSE", this), "closeButton");
  closeButtonControl_->setTitleFontName(kDemiBold, TextSize::Callout);
  closeButtonControl_->setTitleColor(toQColor(palette::whiteUI));
  closeButtonControl_->setBackgroundColor(toQColor(palette::paperButton));
  closeButtonControl_->setCornerRadius(20);
  closeButtonControl_->setMinimumHeight(48);
  closeButtonControl_->onTap([this] { closeButton(); });
  layout->addWidget(closeButtonControl_);
}

void MyActivityFeedViewController::viewDidLoad() {
  summaryView->setCornerRadius(20);
  titleLabel->setText("ACTIVITY");
  AttributedString text;
  // Each entry becomes a line "• entry" ending in a newline. An empty list leaves the label empty
  // under the title.
  for (const std::string& entry : activityScreenEntries(game_.state)) {
    text.append("• " + entry + "\n", TextAttributes{kDemiBold, TextSize::Caption, {}, 0, false, false});
  }
  descriptionLabel->setAttributedText(text);
}

void MyActivityFeedViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
