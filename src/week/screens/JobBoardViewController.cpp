/*
 * Builds and runs the part-time job board screen. loadView walks the kSlots table of member
 * pointers to lay out five identical slot panels on a report card, so each panel's view, labels
 * and sign button land in the numbered outlets the header declares. viewDidLoad rounds the panels
 * and calls fillJobBoard. fillJobBoard runs kJobBoardAction, hides every panel and refills one
 * slot per returned opening, or shows a "no jobs" message in slot 1 when there are none. Each sign
 * button passes its 1-based slot number to signJobInSlot, which checks kSignJobAction's
 * availability before running it with the zero-based slot index.
 */
#include "week/screens/JobBoardViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"
#include "week/WeekActions.hpp"
#include "week/screens/ReportCard.hpp"

namespace lumora {

namespace {

using Screen = JobBoardViewController;

// One slot's outlets and values, by slot number 1 to 5 (entry 0 is slot 1).
struct SlotMembers {
  // Pointers to members let one loop write slot i's widgets and values into view1 to view5 and
  // their siblings, so the layout and fill code exist once instead of five times.
  View* Screen::*view;
  Label* Screen::*title;
  Label* Screen::*pay;
  Label* Screen::*energy;
  Button* Screen::*button;
  std::int64_t Screen::*index;
  std::int64_t Screen::*contract;
  const char* names[5];  // view, title, pay, energy, button
};

// Entry order is slot order: fillJobSlot and signJobInSlot both index this table with slotNumber -
// 1, so reordering entries would send an opening or a tap to the wrong panel.
constexpr SlotMembers kSlots[kJobBoardSlots] = {
    {&Screen::view1,
     &Screen::jobTitleLabel1,
     &Screen::jobPayLabel1,
     &Screen::energyCostLabel1,
     &Screen::jobButton1,
     &Screen::index1,
     &Screen::contract1,
     {"view1", "jobTitleLabel1", "jobPayLabel1", "energyCostLabel1", "jobButton1"}},
    {&Screen::view2,
     &Screen::jobTitleLabel2,
     &Screen::jobPayLabel2,
     &Screen::energyCostLabel2,
     &Screen::jobButton2,
     &Screen::index2,
     &Screen::contract2,
     {"view2", "jobTitleLabel2", "jobPayLabel2", "energyCostLabel2", "jobButton2"}},
    {&Screen::view3,
     &Screen::jobTitleLabel3,
     &Screen::jobPayLabel3,
     &Screen::energyCostLabel3,
     &Screen::jobButton3,
     &Screen::index3,
     &Screen::contract3,
     {"view3", "jobTitleLabel3", "jobPayLabel3", "energyCostLabel3", "jobButton3"}},
    {&Screen::view4,
     &Screen::jobTitleLabel4,
     &Screen::jobPayLabel4,
     &Screen::energyCostLabel4,
     &Screen::jobButton4,
     &Screen::index4,
     &Screen::contract4,
     {"view4", "jobTitleLabel4", "jobPayLabel4", "energyCostLabel4", "jobButton4"}},
    {&Screen::view5,
     &Screen::jobTitleLabel5,
     &Screen::jobPayLabel5,
     &Screen::energyCostLabel5,
     &Screen::jobButton5,
     &Screen::index5,
     &Screen::contract5,
     {"view5", "jobTitleLabel5", "jobPayLabel5", "energyCostLabel5", "jobButton5"}},
};

// Parallel to kSlots: the panel built at position i gets kSlotActions[i], which forwards slot
// number i + 1. For example, the third panel's button runs jobButton3Action, which calls
// signJobInSlot(3).
void (Screen::*const kSlotActions[kJobBoardSlots])() = {&Screen::jobButton1Action, &Screen::jobButton2Action,
                                                        &Screen::jobButton3Action, &Screen::jobButton4Action,
                                                        &Screen::jobButton5Action};

// Converted once at static initialisation and shared by all five panels.
const QColor kSlotPanel = toQColor(palette::reportPanel);
const QColor kPanelText = toQColor(palette::reportText);

}  // namespace

void JobBoardViewController::loadView() {
  ReportCard card = buildReportCard(*this, "PART-TIME JOBS");
  card.closeButton->onTap([this] { closeButton(); });
  View* summary = card.summaryView;

  for (std::size_t i = 0; i < kJobBoardSlots; ++i) {
    const SlotMembers& slot = kSlots[i];
    // The chained assignment stores the new view in the slot's member through this->*slot.view and
    // also in the local used for the layout. names[0] supplies the outlet name.
    View* panel = this->*slot.view = outlet(new View(summary), slot.names[0]);
    panel->setBackgroundColor(kSlotPanel);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(14, 10, 10, 10);
    rows->setSpacing(2);

    auto* top = new QHBoxLayout();
    Label* title = this->*slot.title = outlet(new Label(panel), slot.names[1]);
    title->setFont(uiFont(boldFontName(), TextSize::Callout));
    title->setTextColor(kPanelText);
    top->addWidget(title, 1);
    Button* sign = this->*slot.button = outlet(new Button("SIGN", panel), slot.names[4]);
    sign->setTitleFont(uiFont(kDemiBold, TextSize::Subhead));
    sign->setTitleColor(palette::greenPaletteUI);
    sign->setSystemImage("arrow.right.circle.fill");
    sign->setImageAfterTitle(true);
    // The member-function pointer is captured by value while the panel is built, so the tap needs
    // neither i nor the table later.
    sign->onTap([this, action = kSlotActions[i]] { (this->*action)(); });
    top->addWidget(sign);
    rows->addLayout(top);

    Label* pay = this->*slot.pay = outlet(new Label(panel), slot.names[2]);
    pay->setFont(uiFont(kMedium, TextSize::Small));
    pay->setTextColor(palette::greenPaletteUI);
    rows->addWidget(pay);

    auto* energyRow = new QHBoxLayout();
    energyRow->setSpacing(0);
    Label* energy = this->*slot.energy = outlet(new Label(panel), slot.names[3]);
    energy->setFont(uiFont(kMedium, TextSize::Small));
    energy->setTextColor(palette::pinkPaletteUI);
    energyRow->addWidget(energy);
    // The bolt after the energy figure; only the first slot's is an outlet (it hides when
    // there are no openings).
    auto* bolt = new Button(panel);
    bolt->setSystemImage("bolt.fill");
    bolt->setTitleColor(palette::yellowUI);
    bolt->setTitleFont(uiFont(kMedium, TextSize::Small));
    bolt->setFixedWidth(28);
    // Only slot 1's bolt is stored, because fillJobBoard's empty case must hide it. The other
    // bolts have no outlet and keep the state they were built with.
    if (i == 0) lightningBoltButton1 = outlet(bolt, "lightningBoltButton1");
    energyRow->addWidget(bolt);
    energyRow->addStretch(1);
    rows->addLayout(energyRow);

    card.content->addWidget(panel);
  }
}

void JobBoardViewController::viewDidLoad() {
  for (const SlotMembers& slot : kSlots) (this->*slot.view)->setCornerRadius(10);
  fillJobBoard();
}

void JobBoardViewController::fillJobBoard() {
  // A refused or failed action yields an empty vector through valueOr, which takes the "no jobs"
  // path below.
  const std::vector<JobOpening> board =
      runAction(game_, kJobBoardAction, {}, this).valueOr(std::vector<JobOpening>{});
  // Every panel is hidden first so that slots past the board's size stay hidden. For example,
  // three openings show view1 to view3 and leave view4 and view5 hidden.
  for (const SlotMembers& slot : kSlots) (this->*slot.view)->hide();
  if (board.empty()) {
    jobTitleLabel1->setText("NO JOBS AVAILABLE");
    view1->show();
    jobTitleLabel1->show();
    // In the empty case only slot 1's title stays visible: its pay, energy cost, sign button and
    // bolt are all hidden.
    for (QWidget* unused :
         std::initializer_list<QWidget*>{jobPayLabel1, energyCostLabel1, jobButton1, lightningBoltButton1})
      unused->hide();
    return;
  }
  // Slot numbers are 1-based, so opening i goes to slot i + 1.
  for (std::size_t i = 0; i < board.size(); ++i) fillJobSlot(i + 1, board[i]);
  // Panels are shown only after all of them have been filled.
  for (std::size_t i = 0; i < board.size(); ++i) (this->*kSlots[i].view)->show();
}

void JobBoardViewController::fillJobSlot(std::size_t slotNumber, const JobOpening& opening) {
  // Slot numbers outside 1 to kJobBoardSlots, including 0, are ignored without a change.
  if (slotNumber < 1 || slotNumber > kJobBoardSlots) return;
  const SlotMembers& slot = kSlots[slotNumber - 1];
  // The opening carries only a position in randomJobList. The title, pay text and energy text are
  // all read from that entry.
  const JobList& job = randomJobList().at(opening.index);
  (this->*slot.title)->setText(job.jobTitle);
  (this->*slot.pay)->setText(jobPayText(job, opening.contractWeeks));
  (this->*slot.energy)->setText(jobEnergyText(job));
  // Keeps the slot's job position and contract length on the screen alongside what the labels
  // show.
  this->*slot.index = static_cast<std::int64_t>(opening.index);
  this->*slot.contract = opening.contractWeeks;
}

void JobBoardViewController::signJobInSlot(std::size_t slotNumber) {
  if (slotNumber < 1 || slotNumber > kJobBoardSlots) return;
  const SlotMembers& slot = kSlots[slotNumber - 1];
  // Availability is checked before the bounce. A refusal shows the verdict as an alert, with no
  // bounce and no change to the button's image.
  if (const Verdict verdict = kSignJobAction.available(game_, {}); !verdict) {
    present(kit::noticeAlert(verdict));
    return;
  }
  Button* button = this->*slot.button;
  tapBounceWithHaptic(button);
  // The action receives the zero-based slot as a string, so slot 1 passes "0". Only a successful
  // run swaps the arrow for a checkmark.
  if (runAction(game_, kSignJobAction, std::to_string(slotNumber - 1), this).verdict)
    button->setSystemImage("checkmark.circle");
}

void JobBoardViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
