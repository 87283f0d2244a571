/*
 * Declares the casting screen for a studio title. Its public methods are what its buttons,
 * segment, row taps and alerts call, and its public vectors are the rows its two tables show.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class CastLocationsTableViewCell;
class CastOfferTableViewCell;
class CircularProgressView;
class Label;
class SegmentedControl;
class TableView;

// Casting a studio title: how much of its cast and location money is committed, the offers and
// their replies, the filming places, the player's own part, and the start of filming.
class MovieStudioCastingViewController : public ViewController {
 public:
  explicit MovieStudioCastingViewController(Game& game);
  ~MovieStudioCastingViewController() override;

  void loadView() override;
  void viewDidLoad() override;
  void showCastingHeader();
  void reloadCastingLists();
  // Sends the chosen segment to the game as the player's part, then reloads both lists.
  void segmentController();
  void showRevisedOffer(int row);
  void acceptRevisedOffer(int row);
  void confirmStartFilming();
  void startFilming();
  // A method, not a button: it removes the ring and dismisses the screen.
  void closeButton();

  Label* titleLabel = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;
  CircularProgressView* circularProgress = nullptr;
  Label* circularLabel = nullptr;
  Label* principalCastLabel = nullptr;
  Button* castButton = nullptr;
  Button* chooseButton = nullptr;
  Label* movieDescriptionLabel = nullptr;
  Button* startFilmingButton = nullptr;
  SegmentedControl* actSegmentController = nullptr;
  TableView* castOfferTableView = nullptr;
  TableView* castLocationTableView = nullptr;

  // The committed share read from the budget by castingAllocation. The ring draws 1 as a full
  // circle.
  double movieBudgetPercentage = 0;
  // Replaced from the game on each reload. The offer table shows these rows in order, and row
  // indexes from taps index into this vector.
  std::vector<CastMember> castMembers;
  std::vector<StudioLocation> castLocations;

 private:
  void animateRing();
  void removeRing();

  Game& game_;
  ObserverToken mainObserver_;
  // Bind the two tables to the vectors above. They are created in viewDidLoad, so both are null
  // before it runs.
  std::unique_ptr<RecordList<CastMember, CastOfferTableViewCell>> offerList_;
  std::unique_ptr<RecordList<StudioLocation, CastLocationsTableViewCell>> locationList_;
};

}  // namespace lumora
