#pragma once

#include <memory>
#include <string>

#include "career/auditions/AuditionTracker.hpp"
#include "career/auditions/screens/ActiveAuditionTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;

// The audition tracker: the actor's roles in the tab the hub chose (auditionSelection),
// four counters and, on the submissions tab, the booking ratio. A row opens its detail.
class ActiveAuditionViewController : public ViewController {
 public:
  explicit ActiveAuditionViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void refreshAuditionLists();
  void onNotificationWithNotification(const Notification& notification);
  void closeButton();

  void openSelectedAudition(int row);

  TableView* activeAuditionTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* submissionLabel = nullptr;
  Label* auditionLabel = nullptr;
  Label* bookedLabel = nullptr;
  Label* releasesLabel = nullptr;
  const Color yellowUI = palette::yellowUI;
  const Color pinkUI = palette::pinkPaletteUI;
  const Color bluePaletteUI = palette::bluePaletteUI;
  const Color whiteUI = palette::whiteUI;
  const Color greenUI = palette::greenPaletteUI;
  AuditionTrackerLists lists;
  NumberFormatter decimalformatter;
  std::string fontString = kBold;

 private:
  const std::vector<std::size_t>& currentList() const;
  // The role at a position of the lists; a blank one if the game's list changed under them.
  const Audition& roleAt(std::size_t position) const;
  std::optional<Color> colorOf(TrackerColor color) const;
  void fillCounter(Label* label, std::size_t count, std::optional<Color> color, const char* caption);
  void fillRow(ActiveAuditionTableViewCell& cell, const Audition& audition);

  Game& game_;
  ObserverToken portfolioObserver_;
  std::unique_ptr<RecordList<std::size_t, ActiveAuditionTableViewCell>> auditionList_;
};

}  // namespace lumora
