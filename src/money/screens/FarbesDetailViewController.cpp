/*
 * Builds the actor's rich-list profile on a dark page: name and fame grade, net worth with its
 * change, date and rank, then career statistics. loadView copies the labels out of
 * makeProfilePage. viewDidLoad fills them, and its order matters: showNetWorthAndStatistics runs
 * the rich-list action and stores netWorth, and showProfileHeader then uses that value for the
 * world-rank line. fontString picks the face for the body text, and both show methods read it.
 */
#include "money/screens/FarbesDetailViewController.hpp"

#include "money/MoneyActions.hpp"
#include "money/TitleLists.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

FarbesDetailViewController::FarbesDetailViewController(Game& game) : game_(game) {}

void FarbesDetailViewController::loadView() {
  // A dark page: the change reads in the game's light pink and mint.
  const ProfilePage page = makeProfilePage(this);
  profileLabel = page.profile;
  nameHeaderLabel = page.nameHeader;
  subTitleLabel = page.subTitle;
  realTimeNetWorthLabel = page.figure;
  realTimeNetWorthSubLabel = page.figureCaption;
  personalStatsLabel = page.statistics;
  page.close->onTap([this] { closeButton(); });
}

void FarbesDetailViewController::viewDidLoad() {
  // This is set before either show method runs, because both use it for their regular text.
  fontString = kRegular;
  showNetWorthAndStatistics();
  showProfileHeader();
  nameHeaderLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

void FarbesDetailViewController::showNetWorthAndStatistics() {
  // Reads the last snapshot back, takes the worth now and stores it for the next visit.
  const NetWorthCheck check = runAction(game_, kRichListAction, {}, this).valueOr(NetWorthCheck{});
  netWorth = check.netWorth;

  // When the change is below zero, a pink down-arrow line is added. When it is above zero, a mint
  // up-arrow line is added. At exactly zero, only the figure shows.
  AttributedString worth(richListMoneyText(netWorth), face(kPalatinoBold, TextSize::Fortune));
  if (check.change < 0.0)
    worth.append("\n↓ " + richListChangeText(check.change),
                 face(kPalatino, TextSize::Subhead, palette::pinkPaletteUI));
  if (check.change > 0.0)
    worth.append("\n↑ " + richListChangeText(check.change),
                 face(kPalatino, TextSize::Subhead, palette::greenPaletteUI));
  realTimeNetWorthLabel->setAttributedText(worth);

  AttributedString stats;
  // Each statistic adds a demi-bold heading followed by its value in fontString, all in one
  // attributed string.
  for (const StatisticLine& line : careerStatisticsLines(careerStatistics(game_, currentRegionCode()))) {
    stats.append(line.heading, face(kDemiBold, TextSize::Subhead));
    stats.append(line.value, face(fontString, TextSize::Subhead));
  }
  // adjustSize lets the label grow to hold however many statistic lines there are.
  personalStatsLabel->setAttributedText(stats);
  personalStatsLabel->adjustSize();
}

void FarbesDetailViewController::showProfileHeader() {
  const GameState& state = game_.state;
  nameHeaderLabel->setText(state.myName);
  // For example, a grade text "A" with isMale false reads "A List Actress".
  subTitleLabel->setText(fameGradeText(state.saveFameLevel) +
                         (state.isMale ? " List Actor" : " List Actress"));
  profileLabel->setAttributedText(
      AttributedString("PROFILE", kerned(fontString.c_str(), TextSize::Body, palette::whiteUI, 3.0)));
  // The rank line reads netWorth, so it shows 0.0's rank unless showNetWorthAndStatistics ran
  // first.
  realTimeNetWorthSubLabel->setAttributedText(
      AttributedString("Real Time Net Worth", face(kDemiBold, TextSize::Caption))
          .append("\nas of " + richListDateText(state.weekNumber, state.yearNumber),
                  face(fontString, TextSize::Tiny))
          .append("\n" + richListRankText(netWorth) + " in the world today",
                  face(fontString, TextSize::Tiny)));
}

void FarbesDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
