/*
 * Builds the offer letter screen that a representative's offer is shown in. loadView lays out, on
 * a dark sheet, the picture, the salutation, the subclass's term rows, the letter text, a hidden
 * comparison block and the accept and reject buttons. viewDidLoad then asks the subclass to fill
 * the letter. Subclasses supply termSlots, fillOffer and selectedId, and both actions passed in
 * run with the selected id as their choice. Accepting closes the letter only when its action runs,
 * but rejecting closes it whatever the outcome.
 */
#include "career/representation/screens/OfferLetterViewController.hpp"

#include <string>

#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

using namespace representation_kit;

OfferLetterViewController::OfferLetterViewController(Game& game, const ActionEntry& accept,
                                                     const ActionEntry& reject, const char* acceptTitle,
                                                     const char* comparedWith, Headings headings)
    : game_(game),
      accept_(accept),
      reject_(reject),
      acceptTitle_(acceptTitle),
      comparedWith_(comparedWith),
      headings_(headings) {}

void OfferLetterViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  const Sheet sheet = makeSheet(this);
  QVBoxLayout* column = sheet.column;
  agentImageView = addPicture(column, "agentImageView", 100);
  headerLabel = addText(column, "headerLabel");
  headerLabel->setFontName(kDemiBold, TextSize::Title3);
  titleLabel = addText(column, "titleLabel");
  addSlots(column, termSlots());
  termsLabel = addText(column, "termsLabel");
  // The comparison with a signed representative; hidden until there is one to compare with.
  comparisonHeadingLabel = addText(column, "comparisonHeadingLabel");
  comparisonHeadingLabel->setText(comparedWith_);
  comparisonHeadingLabel->hide();
  // Each comparison label is named titleLabel1 to titleLabel6 and starts with its fixed heading
  // from headings_. showComparisons later replaces that text with the compared row.
  for (std::size_t i = 0; i < comparisonLabels.size(); ++i) {
    const std::string name = "titleLabel" + std::to_string(i + 1);
    comparisonLabels[i] = addText(column, name.c_str());
    comparisonLabels[i]->setText(headings_[i]);
    comparisonLabels[i]->hide();
  }
  acceptButton_ =
      addActionButton(column, "acceptButton", acceptTitle_, palette::greenPaletteUI, palette::blackUI);
  rejectButton_ = addActionButton(column, "rejectButton", "Reject", palette::darkCard, palette::whiteUI);
  sheet.close->onTap([this] { closeButton(); });
  acceptButton_->onTap([this] { acceptButton(); });
  rejectButton_->onTap([this] { rejectButton(); });
}

void OfferLetterViewController::viewDidLoad() {
  // fillOffer writes into the labels that loadView created, so it runs before the corners are
  // rounded and after every outlet exists.
  fillOffer();
  agentImageView->setCornerRadius(50);
  acceptButton_->setCornerRadius(20);
  rejectButton_->setCornerRadius(20);
}

// Rows must number no more than six, the size of comparisonLabels. Labels past rows.size() stay
// hidden, so fewer rows show fewer comparisons.
void OfferLetterViewController::showComparisons(const TermComparisons& rows) {
  comparisonHeadingLabel->show();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    comparisonLabels[i]->setAttributedText(comparisonText(rows[i]));
    comparisonLabels[i]->show();
  }
}

void OfferLetterViewController::acceptButton() {
  // runTap shows the refusal alert itself, so after a refused accept the letter stays open.
  if (runTap(*this, game_, accept_, std::to_string(selectedId()))) dismiss();
}

void OfferLetterViewController::rejectButton() {
  // The reject outcome is not checked, and the letter closes whether or not the action ran.
  runAction(game_, reject_, std::to_string(selectedId()), this);
  dismiss();
}

void OfferLetterViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
