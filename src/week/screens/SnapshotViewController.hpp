/*
 * Declares the career snapshot screen. The screen keeps the last computed CareerSnapshot and
 * exposes it read-only, with the rise and fall colours as class constants.
 */
#pragma once

#include "career/auditions/CareerSnapshot.hpp"
#include "platform/foundation/Color.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Game;
class Label;

// The career snapshot: this in-game year against the one before. Read-only; filled once,
// when the view loads.
class SnapshotViewController : public ViewController {
 public:
  explicit SnapshotViewController(Game& game) : game_(game) {}

  void loadView() override;
  void viewDidLoad() override;

  void showCareerSnapshot();
  void closeButton();

  // Returns the snapshot stored by the last showCareerSnapshot. Before that call it returns a
  // default-constructed CareerSnapshot.
  const CareerSnapshot& snapshot() const { return snapshot_; }

  // Static constexpr members, so the file-scope helper in the source can read the rise and fall
  // colours without an instance.
  static constexpr Color greenUIColor = palette::greenUIColor;  // a rise
  static constexpr Color redUIColor = palette::redUIColor;      // a fall

  View* summaryView = nullptr;
  Label* totalSubmissionLabel = nullptr;
  Label* totalBookingsLabel = nullptr;
  Label* submissionBookingRatioLabel = nullptr;
  Label* bestPerformanceLabel = nullptr;
  Label* totalEarningsLabel = nullptr;
  Label* totalResidualLabel = nullptr;
  Label* filmsReleasedLabel = nullptr;
  Label* numberOfFansLabel = nullptr;
  Label* biggestOpeningWeekendLabel = nullptr;
  Label* biggestPremiereLabel = nullptr;

 private:
  Game& game_;
  CareerSnapshot snapshot_;
};

}  // namespace lumora
