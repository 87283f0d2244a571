#include "money/screens/FarbesDetailViewController.hpp"

#include "money/MoneyActions.hpp"
#include "money/TitleLists.hpp"
#include "state/Game.hpp"
#include "ui/common/SharedColors.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

FarbesDetailViewController::FarbesDetailViewController(Game& game) : game_(game) {}

void FarbesDetailViewController::loadView() {
  // A dark page: the change reads in the game's light pink and mint.
  setBackgroundColor(toQColor(palette::darkBackground));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 12, 0, 0);
  Button* close = makeCloseButton(this);
  profileLabel = makeLabel(this, "profileLabel", 1);
  profileLabel->setAlignment(Qt::AlignCenter);
  QHBoxLayout* bar = makeTopBar(close, profileLabel);
  bar->setContentsMargins(12, 0, 12, 0);
  outer->addLayout(bar);
  QVBoxLayout* column = makeScrollingColumn(this, outer);

  // The name, grade and worth on a dark card of their own, the statistics on another.
  View* header = makeCard(this, "headerView", palette::darkCard, 10);
  auto* headerColumn = new QVBoxLayout(header);
  headerColumn->setContentsMargins(14, 12, 14, 12);
  headerColumn->setSpacing(Spacing::Tight);
  auto light = [header, headerColumn](const char* name, int lines, const Color& colour) {
    Label* label = makeLabel(header, name, lines);
    label->setTextColor(toQColor(colour));
    label->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(label);
    return label;
  };
  nameHeaderLabel = light("nameHeaderLabel", 1, palette::textOnDark);
  nameHeaderLabel->setFontName(kBold, TextSize::ScreenTitle);
  subTitleLabel = light("subTitleLabel", 1, palette::lightText);
  subTitleLabel->setFontName(kDemiBold, TextSize::Callout);
  realTimeNetWorthLabel = light("realTimeNetWorthLabel", 0, palette::textOnDark);
  realTimeNetWorthSubLabel = light("realTimeNetWorthSubLabel", 0, palette::lightText);
  column->addWidget(header);
  View* stats = makeCard(this, "statsView", palette::darkCard, 10);
  auto* statsColumn = new QVBoxLayout(stats);
  statsColumn->setContentsMargins(14, 12, 14, 12);
  personalStatsLabel = makeLabel(stats, "personalStatsLabel", 0);
  personalStatsLabel->setTextColor(toQColor(palette::textOnDark));
  statsColumn->addWidget(personalStatsLabel);
  column->addWidget(stats);
  column->addStretch(1);
  close->onTap([this] { closeButton(); });
}

void FarbesDetailViewController::viewDidLoad() {
  fontString = kRegular;
  showNetWorthAndStatistics();
  showProfileHeader();
  nameHeaderLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

void FarbesDetailViewController::showNetWorthAndStatistics() {
  // Reads the last snapshot back, takes the worth now and stores it for the next visit.
  const NetWorthCheck check = *runAction(game_, kRichListAction, {}, this).as<NetWorthCheck>();
  netWorth = check.netWorth;

  AttributedString worth(richListMoneyText(netWorth), face(kPalatinoBold, TextSize::Fortune));
  if (check.change < 0.0)
    worth.append("\n↓ " + richListChangeText(check.change), face(kPalatino, TextSize::Subhead, accentPink()));
  if (check.change > 0.0)
    worth.append("\n↑ " + richListChangeText(check.change), face(kPalatino, TextSize::Subhead, accentMint()));
  realTimeNetWorthLabel->setAttributedText(worth);

  AttributedString stats;
  for (const StatisticLine& line : careerStatisticsLines(careerStatistics(game_, currentRegionCode()))) {
    stats.append(line.heading, face(kDemiBold, TextSize::Subhead));
    stats.append(line.value, face(fontString, TextSize::Subhead));
  }
  personalStatsLabel->setAttributedText(stats);
  personalStatsLabel->adjustSize();
}

void FarbesDetailViewController::showProfileHeader() {
  const GameState& state = game_.state;
  nameHeaderLabel->setText(state.myName);
  subTitleLabel->setText(fameGradeText(state.saveFameLevel) +
                         (state.isMale ? " List Actor" : " List Actress"));
  profileLabel->setAttributedText(
      AttributedString("PROFILE", kerned(fontString.c_str(), TextSize::Body, palette::textOnDark, 3.0)));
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
