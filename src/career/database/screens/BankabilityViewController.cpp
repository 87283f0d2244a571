/*
 * Shows the Bankable 100 with the player ranked among the stars, over a yellow-to-green gradient.
 * The constructor copies the game's star list. loadView builds the page: a dark standing card, a
 * row of two headings, then the table. viewDidLoad binds that table to the copied list. It then
 * calls showPlayerStanding, which inserts the player's entry, writes the paragraph, runs the
 * Bankable 100 action and reloads the table. Each row's text comes from the copied list at draw
 * time, so the entry added after binding shows once the table reloads.
 */
#include "career/database/screens/BankabilityViewController.hpp"

#include <QHBoxLayout>

#include "career/database/BankableStanding.hpp"
#include "career/database/DatabaseActions.hpp"
#include "career/database/FilmDatabaseText.hpp"
#include "career/database/screens/BankabilityTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kStarCell = "bankabilityViewCell";
}

// The game is held by reference, so the standing, the rows and the player's name are read from its
// state when they are used, not when the screen is made.
BankabilityViewController::BankabilityViewController(Game& game)
    : bankableStars(game.listOfBankableStars), game_(game) {}

// Widgets go into the page's column in order: standing card, headings, then the table, which alone
// takes stretch 1 and so fills the remaining height.
void BankabilityViewController::loadView() {
  const ChartPage page = makeChartPage(this, palette::whiteUI, palette::blackUI, TextSize::Title1,
                                       "Bankable 100", "star.circle.fill");
  mainView = page.mainView;
  headerLabel = page.header;
  switchButton = page.switchButton;
  QVBoxLayout* layout = page.column;
  // The paragraph's white and mint figures need a dark ground.
  View* standing = makeCard(mainView, "standingView", palette::standingCard, 10);
  auto* standingColumn = new QVBoxLayout(standing);
  standingColumn->setContentsMargins(12, 10, 12, 10);
  descriptionLabel = makeLabel(standing, "descriptionLabel");
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  standingColumn->addWidget(descriptionLabel);
  layout->addWidget(standing);
  lastWeekLabel = darkLabel(mainView, "lastWeekLabel", 1);
  lastWeekLabel->setAttributedText(
      AttributedString("DOMESTIC BOX OFFICE", kerned(kDemiBold, TextSize::Caption, std::nullopt, 2.0)));
  tableViewHeaderLabel = darkLabel(mainView, "tableViewHeaderLabel", 1);
  tableViewHeaderLabel->setAttributedText(
      AttributedString("GROSS / AVG", kerned(kDemiBold, TextSize::Caption, std::nullopt, 2.0)));
  tableViewHeaderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The left heading stretches, which pushes the right-aligned "GROSS / AVG" to the row's far end
  // above the figures column.
  auto* headings = new QHBoxLayout();
  headings->addWidget(lastWeekLabel, 1);
  headings->addWidget(tableViewHeaderLabel);
  layout->addLayout(headings);
  bankabilityTableView = makeTable(mainView, "bankabilityTableView", 70);
  layout->addWidget(bankabilityTableView, 1);
  page.close->onTap([this] { closeButton(); });
  // The close symbol's grey, deepened to show anywhere on the light gradient.
  const Color closeTint = palette::legibleOn(palette::mutedText, yellowPaletteUI, palette::kSymbolContrast);
  // The grey is adjusted twice: first against the yellow end, then that result against the green
  // end, so the final tint is checked last against green.
  page.close->setTintColor(toQColor(palette::legibleOn(closeTint, greenPaletteUI, palette::kSymbolContrast)));
}

void BankabilityViewController::viewDidLoad() {
  formatter = NumberFormatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  addDiagonalGradient(yellowPaletteUI, greenPaletteUI, mainView);
  // The row lambda reads the member list by index through bankableRowText rather than the record
  // passed in, so rows always reflect the list as it stands when drawn, including the player's
  // entry.
  starList_ = bindRecords<BankabilityTableViewCell>(
      bankabilityTableView, bankableStars, kStarCell,
      [this](BankabilityTableViewCell& cell, const Bankable&, int r) {
        // The counts and averages are in the game's light grey, so the rows are dark.
        cell.setBackgroundColor(toQColor(palette::darkRow));
        cell.actorTitleLabel->setTextColor(toQColor(palette::whiteUI));
        cell.statLabel->setTextColor(toQColor(palette::whiteUI));
        // The player's name is passed in, and row.highlighted selects a yellow name; otherwise the
        // name keeps the face's default colour.
        const BankableRowText row =
            bankableRowText(bankableStars, static_cast<std::size_t>(r), game_.state.myName);
        cell.actorTitleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
        cell.actorTitleLabel->setAttributedText(
            AttributedString(row.name,
                             face(kDemiBold, TextSize::Body,
                                  row.highlighted ? std::optional<Color>(palette::yellowUI) : std::nullopt))
                .append(row.movies, face(kDemiBold, TextSize::Footnote, palette::hairlineGrey))
                .append("MOVIES", face(kMedium, TextSize::Micro, palette::hairlineGrey)));
        cell.statLabel->setAttributedText(
            AttributedString(row.gross, face(kMedium, TextSize::Body))
                .append(row.average, face(kMedium, TextSize::Footnote, palette::hairlineGrey))
                .append("AVG", face(kMedium, TextSize::Micro, palette::hairlineGrey)));
      });
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  lumora::setCornerRadius(bankabilityTableView, 5);
  // Must follow the binding above, since it ends by reloading the table that binding fills.
  showPlayerStanding();
}

// The standing is computed once and feeds both the ranked entry and the paragraph, so the list and
// the text describe the same figures.
void BankabilityViewController::showPlayerStanding() {
  const PlayerStanding standing = playerStanding(game_);
  // Replaces the copied list with a ranked one that holds the player's entry; the game's own list
  // is not touched here.
  bankableStars = rankedWithPlayer(bankableStars, playerBankableEntry(game_, standing));
  descriptionLabel->setAttributedText(
      attributedString(standingParagraph(game_, standing, platformBoldFace())));
  runAction(game_, kBankable100Action, {}, this);
  bankabilityTableView->reloadData();
}

void BankabilityViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
