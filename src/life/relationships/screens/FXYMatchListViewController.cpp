/*
 * Lists the player's matches in a table bound to game_.allMatchesList. viewDidLoad registers an
 * observer for "matchListNotification", binds the table rows to configureMatchRow, routes row taps
 * to chooseMatch, and does a first fill. Every refresh runs the match-list action before reading
 * the list size for the count badge, and each refresh is followed by reloadData so the rows match
 * the list. A tap runs the choose-match action with the row index; depending on the result kind,
 * it segues to the match card, shows an alert, or also reloads the list.
 */
#include "life/relationships/screens/FXYMatchListViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/Dating.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/screens/DatingLook.hpp"
#include "life/relationships/screens/DatingRoutes.hpp"
#include "life/relationships/screens/FxyMatchListTableViewCell.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

FXYMatchListViewController::FXYMatchListViewController(Game& game) : game_(game) {}
FXYMatchListViewController::~FXYMatchListViewController() = default;

void FXYMatchListViewController::loadView() {
  setBackgroundColor(toQColor(palette::backgroundGreyUI));
  auto* layout = columnLayout(this, 0, Spacing::Standard);
  auto* top = new QHBoxLayout();
  top->setContentsMargins(Spacing::Margin, Spacing::Margin, Spacing::Margin, 0);
  closeButtonControl_ = makeCloseButton(this);
  messagesLabel = makeLabel(this, "messagesLabel", 1);
  messagesLabel->setFontName(kBold, TextSize::Title1);
  messagesLabel->setText("Matches");
  // The badge label sits inside its own container view. That is why the layout adds the label's
  // parent widget rather than the label itself.
  messageCountLabel = badgeLabel(this, "messageCountView", "messageCountLabel", palette::blackUI,
                                 palette::fxyCoral, TextSize::Body, 56, 28);
  top->addWidget(closeButtonControl_);
  top->addWidget(messagesLabel, 1);
  top->addWidget(messageCountLabel->parentWidget());
  layout->addLayout(top);
  fxyMatchListTableView = makeTable(this, "fxyMatchListTableView", 100);
  fillTableBackground(fxyMatchListTableView, palette::backgroundGreyUI);
  layout->addWidget(fxyMatchListTableView, 1);
  closeButtonControl_->onTap([this] { closeButton(); });
}

void FXYMatchListViewController::viewDidLoad() {
  // The match card screen posts this name after an ask-out. Each post repeats the same
  // refresh-then-reload pair used for the first fill.
  matchListObserver_ =
      game_.notifications.addObserver(this, "matchListNotification", [this](const Notification&) {
        refreshMatchList();
        fxyMatchListTableView->reloadData();
      });
  // rows_ keeps the binding alive for the controller's life. The row index passed to the configure
  // callback is unused, because each row is drawn from its Matches record alone.
  rows_ = bindRecords<FxyMatchListTableViewCell>(
      fxyMatchListTableView, game_.allMatchesList, "fxyMatchListViewCell",
      [this](FxyMatchListTableViewCell& cell, const Matches& match, int) { configureMatchRow(cell, match); });
  rows_->setHighlightsSelection(false);
  // Selection hands only the row index to chooseMatch, and the action looks the record up again
  // from that index.
  rows_->setSelect([this](const Matches&, int row) { chooseMatch(row); });
  refreshMatchList();
  fxyMatchListTableView->reloadData();
}

void FXYMatchListViewController::refreshMatchList() {
  // Runs with no argument. The badge count below is read after the action, so it reflects the list
  // as the action leaves it.
  runAction(game_, kMatchListAction, {}, this);
  messagesLabel->setTextColor(palette::fxyCoral);
  messageCountLabel->setTextColor(palette::fxyCoral);
  closeButtonControl_->setTintColor(palette::fxyCoral);
  messageCountLabel->setText(std::to_string(game_.allMatchesList.size()));
}

void FXYMatchListViewController::configureMatchRow(FxyMatchListTableViewCell& cell, const Matches& match) {
  cell.profilePicture->setCornerRadius(45);
  // Logs the image name each time a row is configured, which means on every reload.
  consolePrint("MatchChoice -- " + match.matchImage);
  const TextAttributes nameFace = face(fontString, TextSize::Callout, palette::whiteUI);
  AttributedString name;
  // The name's decoration depends on relationshipState and superLike. State 0 without a super-like
  // shows the plain name. State 0 with a super-like adds a blue star. Any state of 1 or more adds
  // a coral heart. A negative state adds a slashed heart plus the time together.
  if (match.relationshipState == 0 && match.superLike == 0) {
    name.append(match.name, nameFace);
  } else if (match.relationshipState == 0) {
    name.append(match.name + " ", nameFace);
    name.appendSymbol("star.fill", palette::fxyBlue, 1.0, -3);
  } else if (match.relationshipState >= 1) {
    name.append(match.name + " ", nameFace);
    name.appendSymbol("heart.fill", palette::fxyCoral, 1.0, -3);
  } else {
    name.append(match.name + " ", nameFace);
    name.appendSymbol("heart.slash.fill", palette::fxyCoral, 1.0, -3);
    // The weeks between weekStartedDating and weekEndedDating are formatted. For example, started
    // 10 and ended 14 gives datingLengthText(4) followed by " together".
    name.append(" " + datingLengthText(subtractSaturating(match.weekEndedDating, match.weekStartedDating)) +
                    " together",
                face(kDemiBold, TextSize::Tiny, palette::lightText));
  }
  cell.nameLabel->setAttributedText(name);
  cell.profilePicture->setImageNamed(match.matchImage);
  // Exes, with a negative state, show their breakup line. Everyone else shows their pickup line.
  cell.subLabel->setText(match.relationshipState < 0 ? match.breakupLine : match.matchPickupLine);
}

void FXYMatchListViewController::chooseMatch(int row) {
  // The row index is passed as text, for example row 2 becomes "2".
  const ActionOutcome outcome = runAction(game_, kChooseMatchAction, std::to_string(row), this);
  // A result of any other type ends the tap silently.
  if (!outcome.holds<MatchTapResult>()) return;
  const MatchTapResult tap = outcome.valueOr(MatchTapResult{});
  switch (tap.kind) {
    case MatchTap::OpenCard:
      performSegue(kGoToYouMatchedWith);
      return;
    case MatchTap::Reminder:
      // A reminder only alerts; the list and other screens are left untouched.
      present(AlertController(tap.alert.title, tap.alert.message).addAction(tap.alert.actionTitle));
      return;
    case MatchTap::Caught:
    case MatchTap::BrokeUp:
    case MatchTap::Divorced:
      present(AlertController(tap.alert.title, tap.alert.message).addAction(tap.alert.actionTitle));
      // All three kinds alert. Only BrokeUp and Divorced also refresh the badge and reload the
      // rows; Caught does not.
      if (tap.kind != MatchTap::Caught) {
        refreshMatchList();
        fxyMatchListTableView->reloadData();
      }
      // Each of the three kinds tells relationship observers to update, whether or not the list
      // was reloaded.
      game_.notifications.post("relationshipNotification", this);
      return;
  }
}

void FXYMatchListViewController::closeButton() {
  // Dismisses without posting any notification.
  dismiss();
}

}  // namespace lumora
