/*
 * Runs the relationship hub: one screen showing either the single state (find a match) or the
 * partner state (picture, love meter, five action buttons, break-up), above a table of the
 * player's children. loadView builds every widget once and wires the taps. viewDidLoad runs the
 * hub action, subscribes to relationship notifications, binds the children list and paints the
 * first state. refreshPartnerHub maps partnerHubView(game_) onto the widgets and is called again
 * after the actions that can change it. The ways out are the segues declared in PartnerRoutes.
 */
#include "life/relationships/screens/RelationshipHomeViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/Partner.hpp"
#include "life/relationships/PartnerActions.hpp"
#include "life/relationships/screens/ChildrenTableViewCell.hpp"
#include "life/relationships/screens/PartnerRoutes.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Styles every hub button the same way. The ink colour goes to both the title and the tint, so a
// system image matches the text, and the minimum height is 44 pixels.
Button* hubButton(QWidget* parent, const char* name, const Color& fill, const Color& ink) {
  Button* button = makeButton(parent, name);
  button->setBackgroundColor(fill);
  button->setTitleColor(ink);
  button->setTintColor(ink);
  button->setTitleFontName(kBold, TextSize::Body);
  button->setMinimumHeight(44);
  return button;
}

// The bolt after a caption that costs energy.
void showEnergyIcon(Button* button) {
  // Puts the bolt after the title, so "QUALITY TIME 10" is followed by the bolt.
  button->setSystemImage("bolt.fill");
  button->setImageAfterTitle(true);
}

}  // namespace

RelationshipHomeViewController::RelationshipHomeViewController(Game& game) : game_(game) {}
RelationshipHomeViewController::~RelationshipHomeViewController() = default;

void RelationshipHomeViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* outer = columnLayout(this, 0, 0);
  auto* top = new QHBoxLayout();
  top->setContentsMargins(Spacing::Margin, Spacing::Margin, Spacing::Margin, 0);
  closeButtonControl_ = makeCloseButton(this);
  totalEnergyLabel = makeLabel(this, "totalEnergyLabel", 1);
  totalEnergyLabel->setFontName(kBold, TextSize::Title3);
  totalEnergyLabel->setTextColor(palette::blackUI);
  totalEnergyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  top->addWidget(closeButtonControl_);
  top->addStretch(1);
  top->addWidget(totalEnergyLabel);
  outer->addLayout(top);
  QVBoxLayout* column = makeScrollingColumn(this, outer);

  auto* picture = new QHBoxLayout();
  profileImage = outlet(new ImageView(this), "profileImage");
  profileImage->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  profileImage->setFixedSize(150, 150);
  picture->addStretch(1);
  picture->addWidget(profileImage);
  picture->addStretch(1);
  column->addLayout(picture);
  headerLabel = makeLabel(this, "headerLabel", 0);
  headerLabel->setFontName(kBold, TextSize::Heading);
  headerLabel->setTextColor(palette::blackUI);
  headerLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(headerLabel);
  partnerProfile = hubButton(this, "partnerProfile", palette::whiteUI, palette::link);
  partnerProfile->setTitle("VIEW PROFILE");
  column->addWidget(partnerProfile);
  loveProgressView = outlet(new ProgressView(this), "loveProgressView");
  loveProgressView->setFixedHeight(10);
  column->addWidget(loveProgressView);

  findAMatchButton = hubButton(this, "findAMatchButton", palette::backgroundGreyUI, palette::whiteUI);
  column->addWidget(findAMatchButton);
  dateButton1 = hubButton(this, "dateButton1", palette::blackUI, palette::whiteUI);
  dateButton2 = hubButton(this, "dateButton2", palette::blackUI, palette::whiteUI);
  dateButton3 = hubButton(this, "dateButton3", palette::blackUI, palette::whiteUI);
  dateButton4 = hubButton(this, "dateButton4", palette::blackUI, palette::whiteUI);
  dateButton5 = hubButton(this, "dateButton5", palette::blackUI, palette::whiteUI);
  for (Button* button : {dateButton1, dateButton2, dateButton3, dateButton4, dateButton5})
    column->addWidget(button);
  pregnancyMonthsLabel = makeLabel(this, "pregnancyMonthsLabel", 0);
  pregnancyMonthsLabel->setFontName(kBold, TextSize::Headline);
  pregnancyMonthsLabel->setTextColor(palette::blackUI);
  pregnancyMonthsLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(pregnancyMonthsLabel);
  breakupButton = hubButton(this, "breakupButton", palette::darkCard, palette::whiteUI);
  breakupButton->setTitle("BREAK UP");
  column->addWidget(breakupButton);

  childTitleLabel = sectionHeaderLabel(this, "CHILDREN");
  childTitleLabel->setObjectName(QStringLiteral("childTitleLabel"));
  column->addWidget(childTitleLabel);
  childrenTableView = makeTable(this, "childrenTableView", 70);
  childrenTableView->setSizesToRows(true);
  column->addWidget(childrenTableView);
  column->addStretch(1);

  closeButtonControl_->onTap([this] { closeButton(); });
  // Find a match segues straight from its closure. dateButton4 goes through
  // relationshipEventButton because its step decides where it leads, and the other four share
  // runPartnerAction.
  findAMatchButton->onTap([this] {
    tapBounceWithHaptic(findAMatchButton);
    performSegue(kGoToFXYDating);
  });
  dateButton1->onTap([this] { runPartnerAction(dateButton1, kAskForMoneyAction); });
  dateButton2->onTap([this] { runPartnerAction(dateButton2, kComplimentAction); });
  dateButton3->onTap([this] { runPartnerAction(dateButton3, kQualityTimeAction); });
  dateButton4->onTap([this] { relationshipEventButton(); });
  dateButton5->onTap([this] { runPartnerAction(dateButton5, kReadPoetryAction); });
  breakupButton->onTap([this] { breakupButtonTapped(); });
  partnerProfile->onTap([this] { partnerProfileButton(); });
}

void RelationshipHomeViewController::viewDidLoad() {
  // Runs the hub action first, before the observer is added and before refreshPartnerHub reads the
  // game for the first time below.
  runAction(game_, kPartnerHubAction, {}, this);
  // Every "relationshipNotification" repaints the hub and reloads the children table; the token is
  // held in relationshipObserver_.
  relationshipObserver_ =
      game_.notifications.addObserver(this, "relationshipNotification", [this](const Notification&) {
        refreshPartnerHub();
        childrenTableView->reloadData();
      });
  findAMatchButton->setCornerRadius(20);
  findAMatchButton->layer().borderWidth = 0.5;
  findAMatchButton->layer().borderColor = toQColor(palette::placeholder);
  breakupButton->setCornerRadius(12);
  for (Button* button : {dateButton1, dateButton2, dateButton3, dateButton4, dateButton5}) {
    button->setCornerRadius(20);
    button->layer().borderWidth = 0.5;
    button->layer().borderColor = toQColor(palette::placeholder);
  }
  // Half the 150-pixel side, which draws the picture as a circle.
  profileImage->setCornerRadius(75);
  // Binds allChildList to the table using the "childrenViewCell" cell kind; configureChildRow
  // fills each row.
  children_ = bindRecords<ChildrenTableViewCell>(
      childrenTableView, game_.allChildList, "childrenViewCell",
      [this](ChildrenTableViewCell& cell, const Child& child, int) { configureChildRow(cell, child); });
  children_->setHighlightsSelection(false);
  // Stores the tapped row in selection.selectedChildIndex before performing the segue, so the
  // index is already in the game's selection when the segue runs.
  children_->setSelect([this](const Child&, int row) {
    game_.selection.selectedChildIndex = row;
    performSegue(kGoToChildDetail);
  });
  refreshPartnerHub();
}

void RelationshipHomeViewController::refreshPartnerHub() {
  const PartnerHubView view = partnerHubView(game_);
  // The energy count comes straight from the game state, not from the hub view.
  totalEnergyLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  profileImage->setImageNamed(view.image);
  findAMatchButton->setTitle(view.findAMatchTitle);
  headerLabel->setText(view.header);
  partnerProfile->setVisible(view.hasPartner);
  // Every partner-only widget first follows hasPartner; dateButton4 and the due-date label are
  // then narrowed further below.
  for (QWidget* widget : std::initializer_list<QWidget*>{dateButton1, dateButton2, dateButton3, dateButton4,
                                                         dateButton5, breakupButton, loveProgressView})
    widget->setVisible(view.hasPartner);
  // Hidden on every refresh and shown again only when a due date exists, so it disappears once
  // dueDate comes back empty.
  pregnancyMonthsLabel->setVisible(false);
  if (view.hasPartner) {
    // The meter runs from 0 to 100 and the bar takes a fraction: a meter of 80 sets a progress of
    // 0.8.
    loveProgressView->setProgress(view.meter / 100.0);
    loveProgressView->setProgressTintColor(toQColor(scoreColor(view.meterTint)));
    // Writes the fixed captions first. dateButton4's "PROPOSE" is then replaced by eventTitle on
    // the next line, and its visibility is reset from eventShown.
    setPartnerActionCaptions();
    dateButton4->setTitle(view.eventTitle);
    if (view.eventIcon) showEnergyIcon(dateButton4);
    dateButton4->setVisible(view.eventShown);
    if (!view.dueDate.empty()) {
      pregnancyMonthsLabel->setText(view.dueDate);
      pregnancyMonthsLabel->setVisible(true);
    }
  }
  childTitleLabel->setVisible(view.childrenHeading);
}

void RelationshipHomeViewController::setPartnerActionCaptions() {
  // Only the money request shows a live cost, read from askForMoneyEnergyCost; the other costs are
  // fixed in their captions.
  dateButton1->setTitle("ASK FOR MONEY " + std::to_string(game_.state.askForMoneyEnergyCost));
  dateButton2->setTitle("COMPLIMENT 2");
  dateButton3->setTitle("QUALITY TIME 10");
  dateButton4->setTitle("PROPOSE");
  dateButton5->setTitle("READ POETRY 15");
  // dateButton4 is left out, so its bolt is added only when eventIcon is set in refreshPartnerHub.
  for (Button* button : {dateButton1, dateButton2, dateButton3, dateButton5}) showEnergyIcon(button);
}

void RelationshipHomeViewController::showAlert(const PartnerAlert& alert) {
  // A single-button alert whose button carries the alert's own actionTitle and has no handler of
  // its own.
  present(AlertController(alert.title, alert.message).addAction(alert.actionTitle));
}

void RelationshipHomeViewController::runPartnerAction(Button* button, const ActionEntry& entry) {
  tapBounceWithHaptic(button);
  const ActionOutcome outcome = runAction(game_, entry, {}, this);
  // ifValue runs the block only when the outcome holds a PartnerAlert and reports whether it did;
  // only in that case are the hub and the children table refreshed.
  const bool answered = outcome.ifValue<PartnerAlert>([&](const PartnerAlert& alert) {
    showAlert(alert);
    refreshPartnerHub();
    childrenTableView->reloadData();
  });
  // Without a partner alert, a verdict that has a title is shown as a notice; an empty title means
  // nothing is shown.
  if (!answered && !outcome.verdict.title.empty()) {
    present(noticeAlert(outcome.verdict));
  }
}

void RelationshipHomeViewController::relationshipEventButton() {
  tapBounceWithHaptic(dateButton4);
  const ActionOutcome outcome = runAction(game_, kRelationshipEventAction, {}, this);
  // Any outcome that is not a RelationshipEvent ends here, and its verdict is shown only when it
  // has a title.
  if (!outcome.holds<RelationshipEvent>()) {
    if (!outcome.verdict.title.empty()) present(noticeAlert(outcome.verdict));
    return;
  }
  const RelationshipEvent event = outcome.valueOr(RelationshipEvent{});
  switch (event.step) {
    // Each step leads one way: the ring shop segues without a refresh, adoption refreshes and then
    // segues, and a baby attempt refreshes and then shows the event's alert.
    case RelationshipStep::RingShop:
      performSegue(kGoToEngagementRing);
      return;
    case RelationshipStep::Adoption:
      refreshPartnerHub();
      performSegue(kGoToAdoptionDetail);
      return;
    case RelationshipStep::BabyAttempt:
      refreshPartnerHub();
      showAlert(event.alert);
      return;
    case RelationshipStep::Prenup: {
      // No way back: once the question shows, the couple marries either way.
      auto marry = [this](const char* how) {
        runAction(game_, kMarryAction, how, this);
        refreshPartnerHub();
      };
      present(AlertController(event.alert.title, event.alert.message)
                  .addAction("Whats Mine is Yours", AlertActionStyle::Default, [marry] { marry("combine"); })
                  .addAction("Sign Prenup", AlertActionStyle::Default, [marry] { marry("prenup"); }));
      return;
    }
  }
}

void RelationshipHomeViewController::breakupButtonTapped() {
  tapBounceWithHaptic(breakupButton);
  const PartnerActionResult question = confirmBreakUp(game_);
  // When confirmBreakUp reports that it is not done, its alert is shown as a plain notice and no
  // confirmation is asked.
  if (!question.done) {
    showAlert(question.alert);
    return;
  }
  // "Nope" has no handler, so backing out leaves the relationship unchanged; only the second
  // button runs the break-up action.
  present(AlertController(question.alert.title, question.alert.message)
              .addAction("Nope")
              .addAction(question.alert.actionTitle, AlertActionStyle::Default, [this] {
                const ActionOutcome outcome = runAction(game_, kBreakUpAction, {}, this);
                const bool ended =
                    outcome.ifValue<PartnerAlert>([this](const PartnerAlert& alert) { showAlert(alert); });
                if (!ended && !outcome.verdict.title.empty()) present(noticeAlert(outcome.verdict));
                // The hub is repainted after the break-up action whichever alert was shown.
                refreshPartnerHub();
              }));
}

void RelationshipHomeViewController::partnerProfileButton() {
  tapBounceWithHaptic(partnerProfile);
  performSegue(kGoToPartnerProfileDetail);
}

void RelationshipHomeViewController::configureChildRow(ChildrenTableViewCell& cell, const Child& child) {
  // Admiration uses the same 0 to 100 scale as the love meter: 45 fills the bar to 0.45.
  cell.progressView->setProgress(child.admiration / 100.0);
  // A typeOfRelationship of -1 adds " (Abandoned)" in a smaller demi-bold face after the bold
  // name; any other value shows the plain name.
  if (child.typeOfRelationship == -1) {
    AttributedString name;
    name.append(child.name, face(kBold, TextSize::Callout, palette::blackUI));
    name.append(" (Abandoned)", face(kDemiBold, TextSize::Caption, palette::blackUI));
    cell.nameLabel->setAttributedText(name);
  } else {
    cell.nameLabel->setText(child.name);
  }
  // The age text is built from the weeks that childAgeWeeks computes from the current game state
  // and the child.
  cell.subTitleLabel->setText(childAgeText(childAgeWeeks(game_.state, child)));
  cell.childImageView->setImageNamed(child.imageString);
}

void RelationshipHomeViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
