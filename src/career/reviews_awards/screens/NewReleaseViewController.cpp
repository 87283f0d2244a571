/*
 * Shows the week's new releases. loadView makes a dark page headed NEW RELEASES, with one label in
 * a scrolling column that holds a no-releases sentence. viewDidLoad asks the new-release action
 * for its blocks. If there are any, it replaces that sentence with one styled text built from
 * every block and its verdicts.
 */
#include "career/reviews_awards/screens/NewReleaseViewController.hpp"

#include <QVBoxLayout>

#include "career/reviews_awards/NewReleasePage.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "career/reviews_awards/screens/ReviewSitePage.hpp"
#include "theme/Theme.hpp"

namespace lumora {

using namespace kit;

namespace {

// Line height multiple for verdict paragraphs, below 1 so each verdict's lines sit closer than
// single spacing.
constexpr double kVerdictLineHeight = 0.85;
// Point size of the newline after each verdict, which sets the gap before the next one.
constexpr double kVerdictGap = 3;

}  // namespace

NewReleaseViewController::NewReleaseViewController(Game& game) : game_(game) {}

void NewReleaseViewController::loadView() {
  const DarkPage page = makeDarkPage(this, 1);
  Button* close = page.close;
  headerLabel = page.header;
  headerLabel->setText("NEW RELEASES");
  QVBoxLayout* column = darkScrollingColumn(this, page.outer);
  titleLabel = lightLabel(this, "titleLabel", kMedium, TextSize::Subhead, 0);
  titleLabel->setText("Nothing of yours came out this week.");
  column->addWidget(titleLabel);
  column->addStretch(1);
  close->onTap([this] { closeButton(); });
}

void NewReleaseViewController::viewDidLoad() {
  buildNewReleaseText();
}

void NewReleaseViewController::buildNewReleaseText() {
  const ActionOutcome outcome = runAction(game_, kNewReleasePageAction, {}, this);
  // A result that is not a list of blocks counts as an empty list.
  const auto blocks = outcome.valueOr<std::vector<ReleaseBlock>>({});
  // A week without releases leaves the label as laid out.
  if (blocks.empty()) return;
  const Color gold = palette::yellowUI;
  const Color grey = palette::standardGrey;
  AttributedString page;
  for (const ReleaseBlock& block : blocks) {
    // No separators are added between pieces, so line breaks must come with the block's own
    // strings. Season, stake and franchise are written only when present.
    page.append(block.name, face(kDemiBold, TextSize::Subhead, gold));
    if (block.season) page.append(*block.season, face(kMedium, TextSize::Subhead, grey));
    if (block.stake) page.append(*block.stake, face(kMedium, TextSize::Caption, grey));
    page.append(block.kindLine, face(kMedium, TextSize::Caption, grey));
    if (block.franchise) page.append(*block.franchise, face(kMedium, TextSize::Caption, grey));
    page.append(block.rule, face(kMedium, TextSize::Tiny, whiteUI));
    for (const ReleaseVerdict& verdict : block.verdicts) {
      AttributedString text(verdict.firstLine(), face(kBold, TextSize::Title2, whiteUI));
      text.append(verdict.outletLine(), face(kMedium, TextSize::Footnote, grey));
      text.append("\n", face(kMedium, kVerdictGap));
      // The style is applied to this verdict's text alone before it joins the page. Each verdict
      // is aligned left or right by alignedRight without moving the block headings.
      ParagraphStyle style;
      style.lineHeightMultiple = kVerdictLineHeight;
      style.alignment = verdict.alignedRight ? Qt::AlignRight : Qt::AlignLeft;
      text.setRunsParagraphStyle(style);
      page.append(text);
    }
  }
  titleLabel->setAttributedText(page);
}

void NewReleaseViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
