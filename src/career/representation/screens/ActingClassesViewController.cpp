/*
 * Shows the acting classes on offer and signs the actor up for one. loadView builds the header,
 * description, cash line, table and tracker button. viewDidLoad needs those widgets: it fetches
 * the offers through an action, binds them to the table and wires row taps. A tap runs
 * confirmClassSignUp, which checks the offer's verdict before asking for confirmation. Confirming
 * runs the sign-up action with the row number and then refreshes the cash shown.
 */
#include "career/representation/screens/ActingClassesViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/representation/ActingActions.hpp"
#include "career/representation/screens/ActingRoutes.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/TableView.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

constexpr const char* kClassCell = "actingClassViewCell";

}  // namespace

ActingClassesViewController::ActingClassesViewController(Game& game) : game_(game) {}

void ActingClassesViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Spacing::Margin, Spacing::Margin, Spacing::Margin, 0);
  layout->setSpacing(Spacing::Loose);
  Button* close = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 1);
  headerLabel->setText("Acting Classes");
  headerLabel->setFontName(boldFontName(), TextSize::Heading);
  headerLabel->setTextColor(toQColor(palette::whiteUI));
  headerLabel->setAlignment(Qt::AlignHCenter);
  layout->addLayout(makeTopBar(close, headerLabel));

  descriptionLabel = makeLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Footnote);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  layout->addWidget(descriptionLabel);
  totalEnergyAvailableLabel = makeLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Subhead);
  totalEnergyAvailableLabel->setTextColor(toQColor(palette::whiteUI));
  totalEnergyAvailableLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  layout->addWidget(totalEnergyAvailableLabel);

  actingClassTableView = makeTable(this, "actingClassTableView", 70);
  fillTableBackground(actingClassTableView, palette::darkRow);
  layout->addWidget(actingClassTableView, 1);

  classTrackerButton = makeButton(this, "classTrackerButton", "CLASS TRACKER");
  classTrackerButton->setTitleFontName(kBold, TextSize::Subhead);
  classTrackerButton->setTitleColor(palette::blackUI);
  classTrackerButton->setBackgroundColor(palette::whiteUI);
  classTrackerButton->setMinimumHeight(44);
  layout->addWidget(classTrackerButton);
  layout->addSpacing(Spacing::Margin);

  close->onTap([this] { closeButton(); });
  classTrackerButton->onTap([this] { classTrackerButtonTapped(); });
}

void ActingClassesViewController::viewDidLoad() {
  // A failed action leaves the list empty instead of stopping the screen. The offers are fetched
  // only here, so row numbers stay tied to this list.
  offers_ = runAction(game_, kActingClassesAction, {}, this).valueOr(ActingClassOffers{});
  // The formatter must be set before updateDescriptionAndCash and before any cell is filled, since
  // both format money with it.
  decimalformatter = wholeCurrencyFormatter();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  offerList_ = bindRecords<ActingClassTableViewCell>(
      actingClassTableView, offers_, kClassCell,
      [this](ActingClassTableViewCell& cell, const ActingClassOffer& offer, int) {
        fillClassCell(cell, offer);
      });
  // The row index, not the offer, is passed on, because the sign-up action identifies the class by
  // its row.
  offerList_->setSelect([this](const ActingClassOffer&, int row) { confirmClassSignUp(row); });
  updateDescriptionAndCash();
  classTrackerButton->setCornerRadius(14);
}

void ActingClassesViewController::updateDescriptionAndCash() {
  descriptionLabel->setText(
      "Refine your craft and build on your acting skills to improve auditions, bookings, performances and "
      "increase experience.");
  totalEnergyAvailableLabel->setText("CASH AVAILABLE: " +
                                     decimalformatter.format(game_.state.totalCashAvailable));
}

void ActingClassesViewController::fillClassCell(ActingClassTableViewCell& cell,
                                                const ActingClassOffer& offer) {
  // The title has two lines: the name, then a smaller grey line such as "+40 Experience • "
  // followed by the level's name.
  AttributedString title(offer.name, face(kDemiBold, TextSize::Callout));
  title.append(
      "\n+" + std::to_string(offer.experience) + " Experience • " + actingClassLevelNameFor(offer.level),
      face(kMedium, TextSize::Footnote, palette::standardGrey));
  cell.titleLabel->setAttributedText(title);
  cell.priceLabel->setText(decimalformatter.format(static_cast<double>(offer.price)));
  cell.weeksLabel->setText(std::to_string(offer.weeks));
  // Energy shows as a cost, so an offer of 5 reads "-5".
  cell.energyLabel->setText("-" + std::to_string(offer.energy));
}

void ActingClassesViewController::confirmClassSignUp(int row) {
  // Out-of-range rows are ignored, which also covers an empty list after a failed fetch.
  if (row < 0 || static_cast<std::size_t>(row) >= offers_.size()) return;
  const ActingClassOffer& offer = offers_[static_cast<std::size_t>(row)];
  // A failing verdict shows its notice, and no confirmation appears.
  if (const Verdict verdict = classOfferVerdict(game_, offer); !verdict) {
    presentNotice(verdict);
    return;
  }
  present(AlertController(classConfirmationTitle(offer), classConfirmationMessage(offer))
              .addAction("No")
              .addAction("Sign Up", AlertActionStyle::Default, [this, row] { signUpForClass(row); }));
}

void ActingClassesViewController::signUpForClass(int row) {
  // The row travels as text, so row 2 is sent as "2". The action may still refuse; its notice is
  // then shown and nothing on screen changes.
  const ActionOutcome outcome = runAction(game_, kSignUpForClassAction, std::to_string(row), this);
  if (!outcome.verdict) {
    presentNotice(outcome.verdict);
    return;
  }
  // Only the description and the cash are redrawn; the offer list stays as fetched.
  updateDescriptionAndCash();
}

void ActingClassesViewController::presentNotice(const Verdict& verdict) {
  present(kit::noticeAlert(verdict));
}

void ActingClassesViewController::closeButton() {
  dismiss();
}

void ActingClassesViewController::classTrackerButtonTapped() {
  performSegue(kGoToActingTracker);
}

}  // namespace lumora
