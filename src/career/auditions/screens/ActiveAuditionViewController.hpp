#pragma once

#include <string>

#include "career/auditions/AuditionTracker.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Game;
class Label;

// The audition tracker: the actor's roles in the tab the hub chose (auditionSelection),
// four counters and, on the submissions tab, the booking ratio. A row opens its detail.
class ActiveAuditionViewController : public ViewController,
                                     public TableViewDataSource,
                                     public TableViewDelegate {
  Q_OBJECT
 public:
  explicit ActiveAuditionViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void refreshAuditionLists();
  void onNotificationWithNotification(const Notification& notification);
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;
  void didSelectRowAt(TableView& table, IndexPath path) override;
  void openSelectedAudition(int row);

  TableView* activeAuditionTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* submissionLabel = nullptr;
  Label* auditionLabel = nullptr;
  Label* bookedLabel = nullptr;
  Label* releasesLabel = nullptr;
  const Color yellowUI{0.96, 0.77, 0.10, 1};
  const Color pinkUI{1.0, 0.55, 0.64, 1};
  const Color bluePaletteUI{0.71, 0.91, 0.98, 1};
  const Color whiteUI{1, 1, 1, 1};
  const Color greenUI{0.66, 0.93, 0.78, 1};
  AuditionTrackerLists lists;
  NumberFormatter decimalformatter;
  std::string fontString = "Avenir Next Bold";

 private:
  const std::vector<Audition>& currentList() const;
  std::optional<Color> colorOf(TrackerColor color) const;
  void fillCounter(Label* label, std::size_t count, std::optional<Color> color, const char* caption);

  Game& game_;
  ObserverToken portfolioObserver_;
};

}  // namespace lumora
