/*
 * Edits a studio film's release and marketing plan. The shared `MarketingPlanPanel` provides the
 * header, budget, share steppers, close and save buttons, and this screen adds a release-type row
 * with left and right arrows. The member `plan` holds the edit in progress. The arrows change its
 * release option and re-show it, the steppers step its four shares through the panel, and save
 * hands it to the panel to apply against the game.
 */
#include "studio/production/screens/StudioMarketingDetailViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "studio/production/CastActions.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

StudioMarketingDetailViewController::StudioMarketingDetailViewController(Game& game) : game_(game) {}

void StudioMarketingDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  panel.build(this);
  // The release row is added after `panel.build` and before `panel.buildShares`, so it sits
  // between the panel's header part and the share steppers.
  auto* release = new QHBoxLayout();
  leftButton1 = makeButton(this, "leftButton1");
  leftButton1->setSystemImage("chevron.left");
  leftButton1->setTintColor(palette::whiteUI);
  leftButton1->setFixedSize(36, 36);
  rightButton1 = makeButton(this, "rightButton1");
  rightButton1->setSystemImage("chevron.right");
  rightButton1->setTintColor(palette::whiteUI);
  rightButton1->setFixedSize(36, 36);
  releaseOptionLabel = lightLabel(this, "releaseOptionLabel", 2);
  releaseOptionLabel->setAlignment(Qt::AlignCenter);
  release->addWidget(leftButton1);
  release->addWidget(releaseOptionLabel, 1);
  release->addWidget(rightButton1);
  panel.column->addLayout(release);
  panel.buildShares(this);

  panel.closeButton->onTap([this] { dismiss(); });
  panel.setBudgetButton->onTap([this] { applyMarketingPlan(); });
  leftButton1->onTap([this] { releaseButtonLeft(); });
  rightButton1->onTap([this] { releaseButtonRight(); });
  // Each lambda captures `i` by value, so every button steps its own share from 0 to 3.
  for (std::size_t i = 0; i < 4; ++i) {
    panel.upButtons[i]->onTap([this, i] { raiseMarketingShare(i); });
    panel.downButtons[i]->onTap([this, i] { lowerMarketingShare(i); });
  }
}

void StudioMarketingDetailViewController::viewDidLoad() {
  panel.style();
  panel.showHeaderAndBudget(game_);
  showMarketingPlan();
}

void StudioMarketingDetailViewController::showMarketingPlan() {
  // The plan is rebuilt from its release index alone. Showing it replaces any share edits with
  // that release's values from `marketingPlanFor`.
  plan = marketingPlanFor(plan.releaseIndex);
  releaseOptionLabel->setAttributedText(
      AttributedString(kReleaseOptions[static_cast<std::size_t>(plan.releaseIndex)].name,
                       face(kDemiBold, TextSize::Headline))
          .append("\n" + releaseScreensText(plan.releaseIndex),
                  face(kMedium, TextSize::Footnote, palette::placeholder)));
  panel.showPlan(plan, false);
}

void StudioMarketingDetailViewController::releaseButtonRight() {
  tapBounceWithHaptic(rightButton1);
  // The release option is changed first, and then `showMarketingPlan` rebuilds the plan and the
  // label for the new option.
  nextReleaseOption(plan);
  showMarketingPlan();
}

void StudioMarketingDetailViewController::releaseButtonLeft() {
  tapBounceWithHaptic(leftButton1);
  previousReleaseOption(plan);
  showMarketingPlan();
}

void StudioMarketingDetailViewController::raiseMarketingShare(std::size_t share) {
  // The third argument picks the direction: true here raises the share and false in
  // `lowerMarketingShare` lowers it.
  panel.stepShare(plan, share, true, false);
}

void StudioMarketingDetailViewController::lowerMarketingShare(std::size_t share) {
  panel.stepShare(plan, share, false, false);
}

void StudioMarketingDetailViewController::applyMarketingPlan() {
  // The panel applies the edited plan against the game, with this screen passed in as well.
  panel.applyPlan(game_, *this, plan);
}

}  // namespace lumora
