/*
 * Builds and runs the career hub. loadView lays the page out top to bottom through the build
 * helpers, each adding cards to the summary column, and then connectButtons wires the taps.
 * viewDidLoad subscribes to the game's notifications, rounds the corners and starts the casting
 * pulse. Each action reads the shared Game's state to pick one of two screens, or an alert, before
 * segueing. The studio tile's label and the studio links card follow isStudioLaunched: they are
 * set at load and again on every notification.
 */
#include "app/MovieManagementViewController.hpp"

#include <QGridLayout>

#include "actions/PlayerActions.hpp"
#include "app/AppRoutes.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "state/CareerHub.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
// Card and tile colours are converted from the theme palette once, when the file's statics are set
// up, and every card of a kind shares them.
const QColor kPanel = toQColor(palette::groupedBackground);
const QColor kRoles = toQColor(palette::bluePaletteUI);
const QColor kTraining = toQColor(palette::purplePaletteUI);
const QColor kLinks = toQColor(palette::greenPaletteUI);
const QColor kStudio = toQColor(palette::studioPaletteUI);
}  // namespace

// Only a reference is kept, so the Game must outlive this controller.
MovieManagementViewController::MovieManagementViewController(Game& game) : game_(game) {}

void MovieManagementViewController::loadView() {
  // The gradient runs from the unit corner (0,0) to (1,1), which is blush at the top left to mint
  // at the bottom right.
  insertGradient(GradientLayer{{toQColor(palette::blush), toQColor(palette::mint)}, {0, 0}, {1, 1}, {}});
  // summaryView must be set before the build helpers run, because each of them parents its cards
  // to it.
  const HubPage page = makeHubPage(this, "🎬 Career", toQColor(palette::frosted));
  summaryView = page.summaryView;
  QVBoxLayout* summary = page.column;

  castingButton = outlet(tileButton(summaryView, "🔎 SEARCH CASTING CALLS · ⚡️5",
                                    toQColor(palette::castingPink), 54, TextSize::Headline),
                         "castingButton");
  // White title text over the casting pink tile.
  castingButton->setTitleColor(toQColor(palette::whiteUI));
  summary->addWidget(castingButton);

  // The call order fixes the cards' order down the page. connectButtons comes last because it
  // dereferences buttons that all four helpers create.
  buildRolesPanel(summary);
  buildTrainingAndRepresentation(summary);
  buildLinkRows(summary);
  buildStudioPanels(summary);
  summary->addStretch(1);
  connectButtons();
}

// The actor's roles, by stage.
void MovieManagementViewController::buildRolesPanel(QVBoxLayout* summary) {
  view1 = outlet(cardView(summaryView, kPanel), "view1");
  auto* roles = columnLayout(view1, 10, 8);
  roles->addWidget(sectionHeaderLabel(view1, "MY ROLES"));
  // The grid is two by two: Submissions and Auditions on row 0, Bookings and Releases on row 1.
  // Submissions is button2 and Auditions is button1, and connectButtons maps them to match.
  auto* rolesGrid = new QGridLayout;
  rolesGrid->setSpacing(8);
  button2 = outlet(tileButton(view1, "📝 Submissions", kRoles), "button2");
  button1 = outlet(tileButton(view1, "🎭 Auditions", kRoles), "button1");
  button3 = outlet(tileButton(view1, "🎬 Bookings", kRoles), "button3");
  button4 = outlet(tileButton(view1, "🍿 Releases", kRoles), "button4");
  rolesGrid->addWidget(button2, 0, 0);
  rolesGrid->addWidget(button1, 0, 1);
  rolesGrid->addWidget(button3, 1, 0);
  rolesGrid->addWidget(button4, 1, 1);
  roles->addLayout(rolesGrid);
  summary->addWidget(view1);
}

// Training and representation, side by side.
void MovieManagementViewController::buildTrainingAndRepresentation(QVBoxLayout* summary) {
  // Training goes in the left card and representation in the right. Each card's header is a button
  // and sits above two tiles.
  auto* pairRow = new QHBoxLayout;
  pairRow->setSpacing(10);
  view2 = outlet(cardView(summaryView, kPanel), "view2");
  auto* training = columnLayout(view2, 10, 8);
  button6 = outlet(sectionHeaderButton(view2, "TRAINING"), "button6");
  button5 = outlet(tileButton(view2, "📚 Acting Classes", kTraining, 40, TextSize::Subhead), "button5");
  showreelButton =
      outlet(tileButton(view2, "🎞 Showreel", kTraining, 40, TextSize::Subhead), "showreelButton");
  training->addWidget(button6);
  training->addWidget(button5);
  training->addWidget(showreelButton);
  view3 = outlet(cardView(summaryView, kPanel), "view3");
  auto* representation = columnLayout(view3, 10, 8);
  talentAgencyButton = outlet(sectionHeaderButton(view3, "REPRESENTATION"), "talentAgencyButton");
  button7 = outlet(tileButton(view3, "🕴 Talent Agents", kTraining, 40, TextSize::Subhead), "button7");
  button8 = outlet(tileButton(view3, "💼 Managers", kTraining, 40, TextSize::Subhead), "button8");
  representation->addWidget(talentAgencyButton);
  representation->addWidget(button7);
  representation->addWidget(button8);
  pairRow->addWidget(view2);
  pairRow->addWidget(view3);
  summary->addLayout(pairRow);
}

// One-button panels, in rows.
void MovieManagementViewController::buildLinkRows(QVBoxLayout* summary) {
  // The link buttons are made without a parent and then reparented into a card of their own, so
  // each card wraps exactly one button. The card is returned so the caller can place it in its row
  // and keep it as an outlet.
  auto singlePanel = [this](const char* name, Button* button) {
    auto* panel = outlet(cardView(summaryView, kPanel), name);
    button->setParent(panel);
    columnLayout(panel, 6, 0)->addWidget(button);
    return panel;
  };
  auto* unionRow = new QHBoxLayout;
  unionRow->setSpacing(10);
  screenActorButton =
      outlet(tileButton(nullptr, "🎟 Actors' Union", kLinks, 40, TextSize::Subhead), "screenActorButton");
  activityFeedButton =
      outlet(tileButton(nullptr, "📰 Activity", kLinks, 40, TextSize::Subhead), "activityFeedButton");
  view4 = singlePanel("view4", screenActorButton);
  view5 = singlePanel("view5", activityFeedButton);
  unionRow->addWidget(view4);
  unionRow->addWidget(view5);
  summary->addLayout(unionRow);

  // The second row holds three single-button cards: the film database, the reviews and the
  // snapshot.
  auto* mediaRow = new QHBoxLayout;
  mediaRow->setSpacing(10);
  imbdButton = outlet(tileButton(nullptr, "🎥 IMBd", kLinks, 40, TextSize::Subhead), "imbdButton");
  rottenBananasButton =
      outlet(tileButton(nullptr, "🍌 Reviews", kLinks, 40, TextSize::Subhead), "rottenBananasButton");
  snapshotButton = outlet(tileButton(nullptr, "📊 Snapshot", kLinks, 40, TextSize::Subhead), "snapshotButton");
  view6 = singlePanel("view6", imbdButton);
  view7 = singlePanel("view7", rottenBananasButton);
  view8 = singlePanel("view8", snapshotButton);
  mediaRow->addWidget(view6);
  mediaRow->addWidget(view7);
  mediaRow->addWidget(view8);
  summary->addLayout(mediaRow);
}

// The studio: launch or visit it, and write screenplays.
void MovieManagementViewController::buildStudioPanels(QVBoxLayout* summary) {
  view9 = outlet(cardView(summaryView, kPanel), "view9");
  auto* studio = columnLayout(view9, 10, 8);
  button9 = outlet(sectionHeaderButton(view9, "STUDIO"), "button9");
  studio->addWidget(button9);
  auto* studioRow = new QHBoxLayout;
  studioRow->setSpacing(8);
  // The tile's title is empty because its text comes from studioNameLabel, which is laid out
  // inside it. That lets showStudioLabel change the text without touching the button.
  button10 = outlet(tileButton(view9, "", kStudio, 44), "button10");
  studioNameLabel = outlet(new Label(button10), "studioNameLabel");
  studioNameLabel->setFont(uiFont(kDemiBold, TextSize::Body));
  studioNameLabel->setAlignment(Qt::AlignCenter);
  studioNameLabel->setAdjustsFontSizeToFitWidth(true);
  // Without this flag the label would take clicks over its area, and the tile's tap would not fire
  // there.
  studioNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  columnLayout(button10, 6, 0)->addWidget(studioNameLabel);
  button11 = outlet(tileButton(view9, "✍️ Screenplays", kStudio, 44), "button11");
  studioRow->addWidget(button10);
  studioRow->addWidget(button11);
  studio->addLayout(studioRow);
  summary->addWidget(view9);

  // The studio titles and screenplay links. showStudioLabel hides this card while no studio
  // exists.
  view10 = outlet(cardView(summaryView, kPanel), "view10");
  auto* studioLinks = rowLayout(view10, 10, 8);
  myStudioContentButton = outlet(tileButton(view10, "🎞 My Studio Titles", kStudio, 40, TextSize::Subhead),
                                 "myStudioContentButton");
  screenplayPortfolioButton = outlet(tileButton(view10, "📜 My Screenplays", kStudio, 40, TextSize::Subhead),
                                     "screenplayPortfolioButton");
  studioLinks->addWidget(myStudioContentButton);
  studioLinks->addWidget(screenplayPortfolioButton);
  summary->addWidget(view10);
}

// Every tile with a game action calls its matching member. The role tiles go through
// openAuditionList, and the representation and union tiles pick their destination in their action.
void MovieManagementViewController::connectButtons() {
  castingButton->onTap([this] { castingButtonAction(); });
  button2->onTap([this] { submissionButton(); });
  button1->onTap([this] { auditionButton(); });
  button3->onTap([this] { bookingButton(); });
  button4->onTap([this] { releasesButton(); });
  button5->onTap([this] { actingClasses(); });
  activityFeedButton->onTap([this] { activityFeedButtonAction(); });
  button7->onTap([this] { talentAgent(); });
  button8->onTap([this] { talentManagers(); });
  screenActorButton->onTap([this] { screenActorButtonAction(); });
  button10->onTap([this] { movieStudioButton(); });
  button11->onTap([this] { screenplayButton(); });
  myStudioContentButton->onTap([this] { goToMyStudioContent(); });
  // Links of the layout alone.
  screenplayPortfolioButton->onTap([this] { performSegue(kGoToScreenplayPortfolio); });
  imbdButton->onTap([this] { performSegue(kGoToImbd); });
  showreelButton->onTap([this] { performSegue(kGoToShowreel); });
  rottenBananasButton->onTap([this] { performSegue(kGoToRottenBananas); });
  snapshotButton->onTap([this] { performSegue(kGoToCareerSnapshot); });
}

void MovieManagementViewController::viewDidLoad() {
  // Each "mainNotification" refreshes the studio label. The direct call that follows sets it
  // correctly before any notification arrives.
  mainObserver_ = game_.notifications.addObserver(this, "mainNotification",
                                                  [this](const Notification& n) { onNotification(n); });
  showStudioLabel();
  // Cards get radius 10, most buttons 8, and the snapshot tile 12.
  for (View* view : {summaryView, view1, view2, view3, view4, view5, view6, view7, view8, view9, view10})
    view->setCornerRadius(10);
  for (Button* button : {imbdButton, castingButton, showreelButton, rottenBananasButton})
    button->setCornerRadius(8);
  snapshotButton->setCornerRadius(12);
  for (Button* button :
       {button1, button2, button3, button4, button5, button7, button8, button10, button11, screenActorButton,
        activityFeedButton, myStudioContentButton, screenplayPortfolioButton})
    button->setCornerRadius(8);
  startCastingPulse();
}

void MovieManagementViewController::viewDidAppear() {
  // This is checked on every appearance, not only the first. Coming back from the form with
  // details still missing opens it again.
  if (game_.state.enterPlayerDetails == 0) performSegue(kGoToPlayerDetails);
}

// The notification's contents are ignored. Any post re-reads the studio state.
void MovieManagementViewController::onNotification(const Notification&) {
  showStudioLabel();
}

// With isStudioLaunched nonzero, the label shows the studio name in capitals ("Sunset Pictures"
// becomes "SUNSET PICTURES") and view10 is shown. With it zero, the label reads "LAUNCH STUDIO"
// and view10 is hidden.
void MovieManagementViewController::showStudioLabel() {
  const GameState& s = game_.state;
  const bool hasStudio = s.isStudioLaunched != 0;
  // The name goes through QString for toUpper, which applies Unicode case mapping that std::string
  // has no equivalent for.
  studioNameLabel->setText(hasStudio ? QString::fromStdString(s.myStudioName).toUpper().toStdString()
                                     : "LAUNCH STUDIO");
  view10->setVisible(hasStudio);
}

void MovieManagementViewController::startCastingPulse() {
  // The pulse runs only when kCareerHubAction returns true. valueOr(false) treats a missing result
  // as false, and then any running animations are removed instead.
  if (runAction(game_, kCareerHubAction, {}, this).valueOr(false)) {
    addScalePulse(castingButton, 0.5, 1.0, 1.0, true);
  } else {
    removeAllAnimations(castingButton);
  }
}

void MovieManagementViewController::castingButtonAction() {
  // When the casting search's verdict passes, the button bounces and the casting network opens.
  // Otherwise the refusal is shown as a notice built from the same verdict.
  const ActionOutcome outcome = runAction(game_, kCastingSearchAction, {}, this);
  if (outcome.verdict) {
    tapBounceWithHaptic(castingButton);
    performSegue(kGoToCastingNetwork);
    return;
  }
  consolePrint("default");
  present(kit::noticeAlert(outcome.verdict));
}

// The four role tiles share this method. Selection 0 to 3 stands for Submissions, Auditions,
// Bookings and Releases, coming from button2, button1, button3 and button4. The value is written
// before the segue so it is in place when the list screen opens.
void MovieManagementViewController::openAuditionList(Button* button, std::int64_t selection) {
  tapBounceWithHaptic(button);
  game_.state.auditionSelection = selection;  // a selection for the next screen, never stored
  performSegue(kGoToAuditionList);
}

void MovieManagementViewController::submissionButton() {
  openAuditionList(button2, 0);
}
void MovieManagementViewController::auditionButton() {
  openAuditionList(button1, 1);
}
void MovieManagementViewController::bookingButton() {
  openAuditionList(button3, 2);
}
void MovieManagementViewController::releasesButton() {
  openAuditionList(button4, 3);
}

void MovieManagementViewController::actingClasses() {
  tapBounceWithHaptic(button5);
  performSegue(kGoToActingClasses);
}

void MovieManagementViewController::activityFeedButtonAction() {
  performSegue(kGoToMyActivityFeed);
}

// Shared by the agent and manager tiles when nobody is interested yet.
void MovieManagementViewController::presentNoInterest(const std::string& message) {
  consolePrint("default");
  present(AlertController("🎭 No Interest 🎭", message).addAction("👍"));
}

void MovieManagementViewController::talentAgent() {
  tapBounceWithHaptic(button7);
  // A positive count opens the list. Zero or less shows the explanation instead.
  if (game_.state.numberOfInterestedTalentAgents > 0) {
    performSegue(kGoToTalentAgents);
    return;
  }
  presentNoInterest(
      "\nTalent Agents will begin reaching out to you after you book at least 5 principal roles.\n\n"
      "Increasing your experience through auditions and acting classes will garner more interest from "
      "agents.");
}

void MovieManagementViewController::talentManagers() {
  tapBounceWithHaptic(button8);
  if (game_.state.numberOfInterestedManagers > 0) {
    performSegue(kGoToManagers);
    return;
  }
  // The role count is computed from allAuditionList at tap time. With 7 principal roles the
  // message ends "You currently have 7 principal roles."
  presentNoInterest(
      "\nTalent Managers will begin reaching out to you after you book at least 15 principal roles.\n\n"
      "You currently have " +
      std::to_string(principalRoleCount(game_.allAuditionList)) + " principal roles.");
}

void MovieManagementViewController::screenActorButtonAction() {
  tapBounceWithHaptic(screenActorButton);
  // isSAG zero opens the union's joining screen. Any other value opens the membership screen.
  if (game_.state.isSAG == 0)
    performSegue(kGoToScreenActorsUnion);
  else
    performSegue(kGoToScreenActorUnionMembership);
}

void MovieManagementViewController::movieStudioButton() {
  tapBounceWithHaptic(button10);
  // With no studio launched, the tile opens studio creation. Otherwise it opens the studio's home.
  if (game_.state.isStudioLaunched == 0)
    performSegue(kGoToCreateMovieStudio);
  else
    performSegue(kGoToMovieStudioHome);
}

void MovieManagementViewController::screenplayButton() {
  tapBounceWithHaptic(button11);
  // Without a studio the tap only bounces and no screen opens.
  if (game_.state.isStudioLaunched != 0) performSegue(kGoToCreateAScreenplay);
}

void MovieManagementViewController::goToMyStudioContent() {
  // Without a studio nothing happens. The tile is normally hidden then anyway, because view10 is
  // invisible.
  if (game_.state.isStudioLaunched != 0) performSegue(kGoToMyStudioContent);
}

}  // namespace lumora
