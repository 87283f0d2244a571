/*
 * Runs the casting network screen. loadView builds a header bar, a description label and a table.
 * viewDidLoad fetches the postings through the casting network action, binds them to the table and
 * fills the description with the showreel and headshot scores. Each row is drawn by
 * fillPostingCell. A tap goes through openPosting, which checks the posting's verdict, records the
 * row in the game's selection and segues to the casting board. prepareForSegue hands the board a
 * pointer to this screen's posting table, so the board reads the same postings the table shows.
 */
#include "career/auditions/screens/CastingNetworkViewController.hpp"

#include <QVBoxLayout>

#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/TitleKind.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "career/auditions/screens/CastingBoardViewController.hpp"
#include "career/auditions/screens/CastingNetworkTableViewCell.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

constexpr const char* kCastingCell = "castingNetworkViewCell";

const std::string kInfoMessage =
    "\nHere you can submit your own applications for different media.\n\nSHOWREEL\nTo improve your chances "
    "of "
    "being called for an audition, be sure to create a showreel first, and upgrade it as you get more and "
    "more "
    "footage. As your showreel improves, you will get more callbacks (first tab next to the casting "
    "button).\n\n"
    "EXPERIENCE\nYour experience trait (on the second tab) can be increased by taking acting classes and "
    "everytime "
    "you get an audition and booking. Increasing all your traits including experience, will increase your "
    "callback "
    "frequency.\n\nPRINCIPAL ROLES\nPrincipal roles are speaking roles and are needed to unlock the Screen "
    "Actor's "
    "Union, talent agents and managers.\n\nBUYOUTS + RESIDUALS\nBuyouts are a lump sum fee paid to you "
    "instead of "
    "residuals. As your career grows, residuals will act as passive income and provides a reoccuring "
    "paycheck for a "
    "limited amount of time. Residuals decline over time and are based off the SESSION FEE while royalties "
    "are "
    "forever and based off EARNINGS.\n\nAGENTS\nAgents have exclusive access to bigger projects and will "
    "become "
    "interested in you as your career grows.";

}  // namespace

CastingNetworkViewController::CastingNetworkViewController(Game& game) : game_(game) {}

void CastingNetworkViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 0);
  layout->setSpacing(10);
  closeButton_ = makeCloseButton(this);
  headerLabel = makeLabel(this, "headerLabel", 1);
  headerLabel->setFontName(boldFontName(), TextSize::Heading);
  headerLabel->setAlignment(Qt::AlignHCenter);
  infoButton_ = makeInfoButton(this);
  infoButton_->setTitleColor(toQColor(palette::mutedText));
  auto* bar = new QHBoxLayout();
  bar->addWidget(closeButton_);
  bar->addWidget(headerLabel, 1);
  bar->addWidget(infoButton_);
  layout->addLayout(bar);
  descriptionLabel = makeLabel(this, "descriptionLabel");
  layout->addWidget(descriptionLabel);
  castingNetworkTableView = outlet(new TableView(this), "castingNetworkTableView");
  layout->addWidget(castingNetworkTableView, 1);

  closeButton_->onTap([this] { closeButton(); });
  infoButton_->onTap([this] { infoButton1(); });
}

void CastingNetworkViewController::viewDidLoad() {
  // The postings are fetched anew on every load. When the action yields no value, valueOr falls
  // back to an empty CastingNetworkPostings, so the table shows no rows instead of the load
  // stopping.
  castingNetworkPostings_ =
      runAction(game_, kCastingNetworkAction, {}, this).valueOr(CastingNetworkPostings{});
  headerLabel->setText("Casting Network");
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The fixed 280-point height fits the card's four grid rows plus its 8-point inset.
  castingNetworkTableView->setRowHeight(280);
  // The row index given to the select handler is the same index later stored as
  // selectedCastingCategory, so table order and board lookup must match.
  postingList_ = bindRecords<CastingNetworkTableViewCell>(
      castingNetworkTableView, castingNetworkPostings_, kCastingCell,
      [this](CastingNetworkTableViewCell& cell, const RolePosting& p, int) { fillPostingCell(cell, p); });
  postingList_->setSelect([this](const RolePosting& p, int row) { openPosting(p, row); });
  // Needs descriptionLabel, so it can only run after loadView has built it.
  fillCastingDescription();
}

void CastingNetworkViewController::fillCastingDescription() {
  const std::int64_t showreel = game_.state.showreelScore;
  // The headshot score is converted with toInt64Saturating so it can share scoreColor and
  // to_string with the int64 showreel score.
  const std::int64_t headshot = toInt64Saturating(game_.state.headshotScore);
  AttributedString text("Search and apply to auditions that include television, commercials and film. ",
                        face(kMedium, TextSize::Footnote));
  text.append("Increase your chances of landing an audition by updating your showreel ",
              face(kDemiBold, TextSize::Footnote, blackUI));
  text.append(std::to_string(showreel),
              face(kDemiBold, TextSize::Subhead, palette::legibleOn(scoreColor(showreel), palette::whiteUI)));
  text.append(" and headshot ", face(kDemiBold, TextSize::Footnote, blackUI));
  text.append(std::to_string(headshot),
              face(kDemiBold, TextSize::Subhead, palette::legibleOn(scoreColor(headshot), palette::whiteUI)));
  descriptionLabel->setAttributedText(text);
}

void CastingNetworkViewController::prepareForSegue(const Segue& segue) {
  // Only a casting board destination receives the pointer; other segues pass through untouched.
  // The pointer targets this controller's member, so it is valid only while this screen lives.
  if (auto* board = dynamic_cast<CastingBoardViewController*>(segue.destination)) {
    board->setPostings(&castingNetworkPostings_);
  }
}

void CastingNetworkViewController::closeButton() {
  dismiss();
}

void CastingNetworkViewController::infoButton1() {
  presentAlert("🧐 Casting 🧐", kInfoMessage);
}

void CastingNetworkViewController::presentAlert(const std::string& title, const std::string& message) {
  present(kit::noticeAlert(title, message));
}

void CastingNetworkViewController::fillPostingCell(CastingNetworkTableViewCell& cell, const RolePosting& p) {
  // Turns off the selection highlight so a tapped card keeps its own colours.
  cell.setSelectionHighlight(false);
  const NumberFormatter currency = wholeCurrencyFormatter();
  const NumberFormatter decimal = twoDigitDecimalFormatter();
  const TextAttributes gap = face(kMedium, TextSize::Micro);
  const TextAttributes caption = face(kMedium, TextSize::Footnote);
  const TextAttributes value = face(kDemiBold, TextSize::Footnote);

  AttributedString title(p.movie.title, face(kDemiBold, TextSize::Subhead, blackUI));
  // A commercial gets the word appended on the title's own line. Any other kind gets a second line
  // of kind words and genre, or nothing when titleKindWords returns no words.
  if (p.movie.type == kCommercial) {
    title.append("Commercial", face(kDemiBold, TextSize::Subhead, blackUI));
  } else if (const std::string kind = titleKindWords(p.movie.type); !kind.empty()) {
    title.append("\n" + kind + " (" + p.movie.genre + ")", face(kDemiBold, TextSize::Footnote));
  }
  cell.projectTitleAndTypeLabel->setAttributedText(title);

  // For a television series, the third detail row shows the episode count instead of the buyout
  // fee.
  const bool series = p.movie.type == kTelevisionSeries;
  // The captions and values line up row for row because both labels use the same Micro-size "\n\n"
  // gap between their three lines.
  cell.detailLabel1->setAttributedText(AttributedString("Role Type:", caption)
                                           .append("\n\n", gap)
                                           .append("Union:", caption)
                                           .append("\n\n", gap)
                                           .append("Budget:", caption));
  cell.detailLabel2->setAttributedText(
      AttributedString(p.isPrincipal == 1 ? "Principal" : "Background", value)
          .append("\n\n", gap)
          .append(p.isUnion != 0 ? "Union" : "Non Union", value)
          .append("\n\n", gap)
          .append(currency.format(p.budget), value));
  cell.detailLabel3->setAttributedText(AttributedString("Payment:", caption)
                                           .append("\n\n", gap)
                                           .append(series ? "Episodes:" : "Buyout:", caption)
                                           .append("\n\n", gap)
                                           .append("Residuals:", caption));
  cell.detailLabel4->setAttributedText(
      AttributedString(currency.format(p.payment), value)
          .append("\n\n", gap)
          .append(series ? std::to_string(p.episodes) : currency.format(p.buyout), value)
          .append("\n\n", gap)
          .append(p.residual == 0 ? std::string("No") : decimal.format(p.residual * 100.0) + "%", value));
  cell.descriptionLabel->setText(p.movie.plot);
  cell.characterNameLabel->setText(p.role);

  // The director button title shows the name, then the rating tinted by scoreColor, then a small
  // DIRECTOR line, all centred.
  AttributedString director(p.directorName, face(kDemiBold, TextSize::Caption));
  director.append(" ", face(kDemiBold, TextSize::Caption));
  director.append(std::to_string(p.directorRating),
                  face(kDemiBold, TextSize::Caption, scoreColor(p.directorRating)));
  director.append("\nDIRECTOR", face(kMedium, TextSize::Fine));
  director.setParagraphStyle(ParagraphStyle{Qt::AlignHCenter});
  cell.submitButton->setAttributedTitle(director);
}

void CastingNetworkViewController::openPosting(const RolePosting& posting, int row) {
  // A failing verdict shows its title and message and leaves the selection untouched. Only a
  // passing posting updates selectedCastingCategory, which the board reads to pick its row, before
  // the segue.
  if (const Verdict verdict = postingVerdict(game_, posting); !verdict) {
    presentAlert(verdict.title, verdict.message);
    return;
  }
  game_.selection.selectedCastingCategory = row;
  performSegue(kGoToCastingBoard);
}

}  // namespace lumora
