/*
 * Shows one retired life, found through legacyAt at game_.selection.selectedDynastyRow, which the
 * dynasty list sets before opening this screen. loadView takes its labels from a shared profile
 * page. viewDidLoad fills the header and then the story, and each step looks up the legacy again,
 * blanking its own labels when the row has none.
 */
#include "life/family/screens/DynastyDetailViewController.hpp"

#include "life/family/Legacy.hpp"
#include "money/TitleLists.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

DynastyDetailViewController::DynastyDetailViewController(Game& game) : game_(game) {}

void DynastyDetailViewController::loadView() {
  // makeProfilePage builds the layout and the close button; this controller only keeps pointers to
  // its labels.
  const ProfilePage page = makeProfilePage(this);
  profileLabel = page.profile;
  profileLabel->setTextColor(toQColor(palette::whiteUI));
  profileLabel->setFontName(kDemiBold, TextSize::Body);
  profileLabel->setText("LEGACY");
  nameHeaderLabel = page.nameHeader;
  nameHeaderLabel->setNumberOfLines(2);  // a long name of a later generation wraps
  subTitleLabel = page.subTitle;
  realTimeNetWorthLabel = page.figure;
  realTimeNetWorthSubLabel = page.figureCaption;
  personalStatsLabel = page.statistics;
  page.close->onTap([this] { closeButton(); });
}

void DynastyDetailViewController::viewDidLoad() {
  fontString = kRegular;
  showDynastyHeader();
  showLifeStory();
  // Applied after the header text is set, so a long name can shrink to half size instead of
  // wrapping past two lines.
  nameHeaderLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

void DynastyDetailViewController::showDynastyHeader() {
  const Legacy* legacy = legacyAt(game_, game_.selection.selectedDynastyRow);
  if (legacy == nullptr) {
    // No retired life at the chosen row: an empty page.
    nameHeaderLabel->setText(dynastyTitle(game_));
    subTitleLabel->setText("");
    realTimeNetWorthSubLabel->setText("");
    return;
  }
  nameHeaderLabel->setText(legacy->name);
  parentNameString = dynastyParentText(*legacy);
  subTitleLabel->setText(dynastySubtitle(*legacy));
  realTimeNetWorthSubLabel->setAttributedText(
      AttributedString("Net Worth at Death", face(kDemiBold, TextSize::Caption))
          .append("\n" + richListRankText(static_cast<double>(legacy->netWorth)) + " in the world.",
                  face(fontString, TextSize::Tiny)));
}

void DynastyDetailViewController::showLifeStory() {
  const Legacy* legacy = legacyAt(game_, game_.selection.selectedDynastyRow);
  if (legacy == nullptr) {
    realTimeNetWorthLabel->setText("");
    personalStatsLabel->setText("");
    return;
  }
  netWorth = static_cast<double>(legacy->netWorth);
  realTimeNetWorthLabel->setAttributedText(
      AttributedString(dynastyNetWorthText(*legacy), face(kPalatinoBold, TextSize::Fortune)));
  AttributedString story(legacy->imbdBio + "\n", face(kDemiBold, TextSize::Subhead));
  story.append(dynastyStory(*legacy), face(fontString, TextSize::Subhead));
  // Each statistic follows the story as a gold heading and its value.
  for (const DynastyStatistic& statistic : dynastyStatistics(*legacy)) {
    story.append(statistic.heading, face(kDemiBold, TextSize::Subhead, palette::achievementGold));
    story.append(statistic.value, face(fontString, TextSize::Subhead));
  }
  personalStatsLabel->setAttributedText(story);
  // Resized after the text is set so the label's height fits the whole story.
  personalStatsLabel->adjustSize();
}

void DynastyDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
