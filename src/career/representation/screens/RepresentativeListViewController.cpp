/*
 * Lays out the list screen shared by talent agents and managers: a close bar with the title, the
 * description, a row showing the energy left this week, and a table taking the remaining height.
 * The title, description and table name come from the subclass constructor. The energy figure is
 * read from the game only when refreshEnergyLabel runs, not when the view loads.
 */
#include "career/representation/screens/RepresentativeListViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

RepresentativeListViewController::RepresentativeListViewController(Game& game, std::string title,
                                                                   std::string description,
                                                                   const char* tableName)
    : game_(game), title_(std::move(title)), description_(std::move(description)), tableName_(tableName) {}

void RepresentativeListViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Spacing::Margin, Spacing::Margin, Spacing::Margin, 0);
  layout->setSpacing(Spacing::Loose);
  Button* close = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 1);
  headerLabel->setFontName(kBold, TextSize::LargeTitle);
  headerLabel->setTextColor(toQColor(palette::whiteUI));
  headerLabel->setAlignment(Qt::AlignHCenter);
  headerLabel->setText(title_);
  // The close button and the large title share one top bar, and the title is centred within it.
  layout->addLayout(makeTopBar(close, headerLabel));
  descriptionLabel = makeLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Small);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  descriptionLabel->setText(description_);
  layout->addWidget(descriptionLabel);
  auto* energy = new QHBoxLayout();
  weeklyEnergyMaxLabel = makeLabel(this, "weeklyEnergyMaxLabel", 1);
  weeklyEnergyMaxLabel->setFontName(kDemiBold, TextSize::Small);
  weeklyEnergyMaxLabel->setTextColor(toQColor(palette::lightText));
  weeklyEnergyMaxLabel->setText("⚡️ Energy left this week");
  totalEnergyLabel = makeLabel(this, "totalEnergyLabel", 1);
  totalEnergyLabel->setFontName(kBold, TextSize::Headline);
  totalEnergyLabel->setTextColor(toQColor(palette::whiteUI));
  totalEnergyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  energy->addWidget(weeklyEnergyMaxLabel, 1);
  energy->addWidget(totalEnergyLabel);
  layout->addLayout(energy);
  // The table gets stretch 1, so it takes all the height the header, description and energy rows
  // leave over.
  table = makeTable(this, tableName_, 100);
  fillTableBackground(table, palette::charcoal);  // the page's own dark behind the cards
  layout->addWidget(table, 1);
  // The close button was created before the layout existed, and its tap is wired only now.
  close->onTap([this] { closeButton(); });
}

void RepresentativeListViewController::refreshEnergyLabel() {
  // Shows the raw number from the game state. Nothing here updates it automatically, so it stays
  // stale until this is called again.
  totalEnergyLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
}

void RepresentativeListViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
