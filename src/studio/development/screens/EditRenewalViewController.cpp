/*
 * Builds and fills the screen for renewing a released title. loadView stacks a dark sheet: how the
 * title did (a summary, then budget and return side by side), the title and plot text areas, the
 * returning-cast table and the renew button. viewDidLoad sets the shared formatter before anything
 * else and loads `source` through showRenewalSource. It then binds the table to `source.cast`,
 * which is why the load has to happen first. createRenewal sends the edited title and plot as an
 * action, and the screen closes only when that action succeeds.
 */
#include "studio/development/screens/EditRenewalViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextView.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/screens/SeasonCastMembersTableViewCell.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// Reuse identifier under which bindRecords registers the cast rows.
constexpr const char* kSeasonCastCell = "seasonCastMembersViewCell";

// Each boundary belongs to the higher band: 24.9 is pink, 25 is purple, 50 is pale yellow and 80
// is green.
Color castRatingColor(double rating) {
  if (rating < 25) return palette::pinkPaletteUI;
  if (rating < 50) return palette::purplePaletteUI;
  if (rating < 80) return palette::paleYellowPaletteUI;
  return palette::greenPaletteUI;
}

// Editable text area on charcoal; its minimum height is 40 for the title and 110 for the plot.
TextView* plotView(QWidget* parent, const char* name, int height) {
  auto* view = new TextView(parent);
  view->setObjectName(QString::fromUtf8(name));
  view->setMinimumHeight(height);
  view->setBackgroundColor(toQColor(palette::charcoal));
  return view;
}

}  // namespace

EditRenewalViewController::EditRenewalViewController(Game& game) : game_(game) {}

void EditRenewalViewController::loadView() {
  const DarkSheet sheet = makeDarkSheet(this, "headerLabel", TextSize::Title2, std::nullopt);
  headerLabel = sheet.header;
  headerLabel->setText("🎭 Renewal");
  Button* close = sheet.close;
  QVBoxLayout* column = sheet.column;
  close->onTap([this] { closeButton(); });

  seasonLabel = lightLabel(this, "seasonLabel", 1);
  seasonLabel->setFontName(kDemiBold, TextSize::Subhead);
  seasonLabel->setText("HOW IT DID");
  column->addWidget(seasonLabel);
  descriptionLabel = lightLabel(this, "descriptionLabel");
  column->addWidget(descriptionLabel);
  auto* figures = new QHBoxLayout;
  budgetLabel = lightLabel(this, "budgetLabel", 1);
  budgetLabel->setFontName(kDemiBold, TextSize::Headline);
  // Built with makeLabel rather than lightLabel, because showRenewalSource sets its colour for
  // each result.
  returnLabel = makeLabel(this, "returnLabel", 1);
  returnLabel->setFontName(kDemiBold, TextSize::Headline);
  // Both figures get stretch 1, so the budget sits at the left edge and the return at the right.
  returnLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  figures->addWidget(budgetLabel, 1);
  figures->addWidget(returnLabel, 1);
  column->addLayout(figures);

  editScreenplayTitleLabel = lightLabel(this, "editScreenplayTitleLabel");
  editScreenplayTitleLabel->setFontName(kMedium, TextSize::Footnote);
  column->addWidget(editScreenplayTitleLabel);
  titleTextField = plotView(this, "titleTextField", 40);
  column->addWidget(titleTextField);
  screenplayTextField = plotView(this, "screenplayTextField", 110);
  column->addWidget(screenplayTextField);

  lastSeasonCastTitleLabel = lightLabel(this, "lastSeasonCastTitleLabel", 1);
  lastSeasonCastTitleLabel->setFontName(kDemiBold, TextSize::Subhead);
  lastSeasonCastTitleLabel->setText("RETURNING CAST");
  column->addWidget(lastSeasonCastTitleLabel);
  seasonCastMemberTableView = makeTable(this, "seasonCastMemberTableView", 66);
  seasonCastMemberTableView->setSizesToRows(true);
  fillTableBackground(seasonCastMemberTableView, palette::charcoal);
  column->addWidget(seasonCastMemberTableView);

  // Built without a title; showRenewalSource gives it "RENEW".
  createButton = outlet(tileButton(this, "", toQColor(palette::greenPaletteUI), 48), "createButton");
  createButton->setTitleColor(toQColor(palette::blackUI));
  createButton->onTap([this] { createRenewal(); });
  column->addWidget(createButton);
  column->addStretch(1);
}

void EditRenewalViewController::viewDidLoad() {
  // Set first: showRenewalSource uses it for budget and return, and fillCastRow uses it for each
  // cash offer.
  formatter = wholeCurrencyFormatter();
  showRenewalSource();
  createButton->setCornerRadius(20);
  castList_ = bindRecords<SeasonCastMembersTableViewCell>(
      seasonCastMemberTableView, source.cast, kSeasonCastCell,
      [this](SeasonCastMembersTableViewCell& cell, const CastMember& member, int) {
        fillCastRow(cell, member);
      });
  // Fixed at 66, the same row height passed to makeTable in loadView.
  castList_->setHeight([](TableView&, const CastMember&) { return 66.0; });
  // The texts turn white when the player starts to edit them.
  for (TextView* view : {screenplayTextField, titleTextField})
    view->onDidBeginEditing = [view] { view->setTextColor(toQColor(palette::whiteUI)); };
  // A tap anywhere on the screen runs didTapView and closes the keyboard.
  new TapGestureRecognizer(this, [this] { didTapView(); });
}

void EditRenewalViewController::showRenewalSource() {
  createButton->setTitle("RENEW");
  // The renewal to load is the film id stored on the game's selection, passed as a string.
  const ActionOutcome outcome =
      runAction(game_, kRenewalSourceAction, std::to_string(game_.selection.selectedRenewalFilmId), this);
  // The current source is passed as the fallback for when the outcome carries no value.
  source = outcome.valueOr(source);
  // Runs before the early return, so the cast header hides whenever the cast list is empty.
  lastSeasonCastTitleLabel->setHidden(source.cast.empty());
  // With no title or no film, the labels and fields below keep their earlier text. createRenewal
  // refuses on its own when hasTitle is false.
  if (!source.hasTitle || !source.hasFilm) return;

  budgetLabel->setText("Budget " + formatter.format(source.budget));
  // Grey marks the loaded text as not yet edited.
  for (TextView* view : {screenplayTextField, titleTextField})
    view->setTextColor(toQColor(palette::standardGrey));
  screenplayTextField->setTextValue(source.plot);
  titleTextField->setTextValue(source.title);
  // A new season keeps the series' title.
  const bool series = source.typeOfFilm != kFeatureFilm;
  // Read-only, deaf to the mouse and unfocusable, so a series title can't be changed by typing,
  // clicking or tabbing. A feature film's title stays editable.
  titleTextField->setReadOnly(series);
  titleTextField->setAttribute(Qt::WA_TransparentForMouseEvents, series);
  titleTextField->setFocusPolicy(series ? Qt::NoFocus : Qt::StrongFocus);
  editScreenplayTitleLabel->setText(renewalEditPrompt(source));

  const TextAttributes grey = face(kMedium, TextSize::Small, palette::standardGrey);
  AttributedString summary(renewalSummaryLead(source), grey);
  // Both signs as large as the text's capitals, the critics' sign larger where its M needs it.
  summary.appendSymbol("star.fill", palette::standardGrey, 1.0, -2)
      .append(" " + fixedPointText(source.audienceScore, 1) + " while critics gave it ", grey)
      .appendSymbol("m.square.fill", palette::standardGrey, 1.0, -2)
      .append(" " + std::to_string(source.criticScore) + ".", grey);
  descriptionLabel->setAttributedText(summary);
  returnLabel->setText("Return " + formatter.format(source.totalReturn));
  // Green when the return covers the budget, equality included: a budget of 10,000 with a return
  // of 10,000 is green, while 9,999 is pink.
  returnLabel->setTextColor(
      toQColor(source.totalReturn - source.budget >= 0 ? palette::greenPaletteUI : palette::pinkPaletteUI));
}

void EditRenewalViewController::fillCastRow(SeasonCastMembersTableViewCell& cell, const CastMember& member) {
  cell.featureView->setCornerRadius(10);
  // The shown rating is truncated toward zero, but the colour uses the exact value: 79.9 reads
  // "79" in pale yellow.
  const std::int64_t rating = std::int64_t(member.rating);
  const TextAttributes small = face(kDemiBold, TextSize::Footnote, palette::standardGrey);
  AttributedString text(std::to_string(rating),
                        face(kDemiBold, TextSize::Callout, castRatingColor(member.rating)));
  text.append(" " + member.name, face(kDemiBold, TextSize::Callout))
      .append(member.isLead != 0 ? "  LEAD" : "  SUPPORT", small)
      .append("\n" + formatter.format(member.cashOffer),
              face(kDemiBold, TextSize::Footnote, palette::pinkPaletteUI));
  // The royalty appears only when it is positive, also truncated: 12.5 shows as "+ 12%".
  if (member.royaltyPercentage > 0)
    text.append(" + ", small)
        .append(std::to_string(std::int64_t(member.royaltyPercentage)) + "%",
                face(kDemiBold, TextSize::Footnote, palette::paleYellowPaletteUI));
  cell.artistLabel->setAttributedText(text);
  // The label may shrink the text to half size to fit the row.
  cell.artistLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  const std::vector<Bankable> ranked = bankableEntriesForCastMember(game_.listOfBankableStars, member);
  // Shows the first bankable entry's rating when there is one, otherwise the member's own
  // truncated rating.
  cell.productionRatingLabel->setText(std::to_string(ranked.empty() ? rating : ranked.front().rating));
}

void EditRenewalViewController::createRenewal() {
  // The chosen title is gone: there is nothing to renew.
  if (!source.hasTitle) return;
  // Both texts are read as they stand; for a series the title is the loaded one, since that field
  // can't be edited.
  const std::string plot = screenplayTextField->textValue();
  const std::string title = titleTextField->textValue();
  const ActionOutcome outcome = runAction(game_, kRenewStudioTitleAction, renewalChoice(title, plot), this);
  // On refusal the verdict is shown as an alert and the screen stays open for another try.
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  dismiss();
}

void EditRenewalViewController::closeButton() {
  dismiss();
}

void EditRenewalViewController::didTapView() {
  endEditing();
}

}  // namespace lumora
