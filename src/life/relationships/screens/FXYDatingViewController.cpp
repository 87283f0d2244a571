/*
 * Builds the dating app's start screen: a close button and title, a Women/Men segmented control, a
 * gradient card whose button opens the swipe screen, and a button that opens the match list.
 * loadView creates and lays out the widgets and wires their taps. viewDidLoad then styles them and
 * calls syncSeekingSegment, so it must run after loadView because it dereferences the pointers
 * loadView sets. The seeking choice travels both ways: syncSeekingSegment reads
 * game_.selection.fxySeekingGender into the control, and seekingManOrWoman sends the control's
 * choice back through runAction as "1" or "0".
 */
#include "life/relationships/screens/FXYDatingViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/DatingActions.hpp"
#include "life/relationships/screens/DatingRoutes.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

FXYDatingViewController::FXYDatingViewController(Game& game) : game_(game) {}

void FXYDatingViewController::loadView() {
  setBackgroundColor(toQColor(palette::backgroundGreyUI));
  auto* layout = columnLayout(this, Spacing::WideMargin, Spacing::WideMargin);

  closeButtonControl_ = makeCloseButton(this);
  titleLabel = makeLabel(this, "titleLabel", 1);
  titleLabel->setFontName(kBold, TextSize::ScreenTitle);
  titleLabel->setTextColor(palette::whiteUI);
  titleLabel->setText("FXY");
  layout->addLayout(makeTopBar(closeButtonControl_, titleLabel));

  // Segment 0 is "Women" and segment 1 is "Men". Both syncSeekingSegment and seekingManOrWoman
  // depend on this order.
  segmentedControl = outlet(new SegmentedControl({"Women", "Men"}, this), "segmentedControl");
  layout->addWidget(segmentedControl);

  getStartedView = makeCard(this, "getStartedView", palette::fxyCoral, 20);
  auto* panel = columnLayout(getStartedView, Spacing::WideMargin, Spacing::Loose);
  getStartedLabel = makeLabel(getStartedView, "getStartedLabel", 0);
  getStartedLabel->setFontName(kDemiBold, TextSize::Headline);
  getStartedLabel->setTextColor(palette::blackUI);
  getStartedLabel->setText("Swipe right to like, left to pass. A like that is mutual is a match.");
  getStartedButton = makeButton(getStartedView, "getStartedButton", "GET STARTED");
  getStartedButton->setBackgroundColor(palette::blackUI);
  getStartedButton->setTitleColor(palette::whiteUI);
  getStartedButton->setTitleFontName(kBold, TextSize::Body);
  getStartedButton->setMinimumHeight(44);
  getStartedButton->setCornerRadius(12);
  panel->addWidget(getStartedLabel);
  panel->addWidget(getStartedButton);
  layout->addWidget(getStartedView);

  matchListButton = makeButton(this, "matchListButton", "MY MATCHES");
  matchListButton->setSystemImage("message.fill");
  matchListButton->setBackgroundColor(palette::blackUI);
  matchListButton->setTitleColor(palette::fxyCoral);
  matchListButton->setTitleFontName(kBold, TextSize::Body);
  matchListButton->setMinimumHeight(44);
  matchListButton->setCornerRadius(12);
  layout->addWidget(matchListButton);
  layout->addStretch(1);

  closeButtonControl_->onTap([this] { closeButton(); });
  segmentedControl->onValueChanged = [this] { seekingManOrWoman(); };
  // The bounce and haptic feedback play before the segue, so they are seen on this screen.
  getStartedButton->onTap([this] {
    tapBounceWithHaptic(getStartedButton);
    performSegue(kGoToMatching);
  });
  matchListButton->onTap([this] {
    tapBounceWithHaptic(matchListButton);
    performSegue(kGoToMatchList);
  });
}

void FXYDatingViewController::viewDidLoad() {
  getStartedView->setCornerRadius(20);
  matchListButton->setTintColor(palette::fxyCoral);
  closeButtonControl_->setTintColor(palette::fxyCoral);
  // The two calls differ only in text colour and the last flag. Grey titles go with false and
  // black titles with true.
  segmentedControl->setTitleAttributes(uiFont(kDemiBold, TextSize::Small),
                                       toQColor(palette::backgroundGreyUI), false);
  segmentedControl->setTitleAttributes(uiFont(kDemiBold, TextSize::Small), toQColor(palette::blackUI), true);
  addGradientLayer(getStartedView, palette::fxyPink, palette::fxyCoral);
  // Runs last so the stored choice and its tint appear as the screen opens.
  syncSeekingSegment();
}

void FXYDatingViewController::syncSeekingSegment() {
  // Any non-zero flag counts as women. A stored 1 selects segment 0 with the coral tint, and a
  // stored 0 selects segment 1 with the blue tint.
  const bool women = game_.selection.fxySeekingGender != 0;
  segmentedControl->setSelectedSegmentIndex(women ? 0 : 1);
  segmentedControl->setSelectedSegmentTintColor(toQColor(women ? palette::fxyCoral : palette::fxyBlue));
}

void FXYDatingViewController::seekingManOrWoman() {
  const bool women = segmentedControl->selectedSegmentIndex() == 0;
  // The choice is sent as text, "1" for women and "0" for men, which is the same reading
  // syncSeekingSegment applies to the stored flag. The tint is then updated here directly, without
  // reading the game state back.
  runAction(game_, kSeekingAction, women ? "1" : "0", this);
  segmentedControl->setSelectedSegmentTintColor(toQColor(women ? palette::fxyCoral : palette::fxyBlue));
}

void FXYDatingViewController::closeButton() {
  // Only dismisses. Unlike the swipe screen's close, it posts no notifications.
  dismiss();
}

}  // namespace lumora
