#pragma once

#include "platform/uikit/ViewController.hpp"
#include "week/FameReport.hpp"

namespace lumora {

class Game;
class Label;
class ProgressView;

// The fame breakdown: the fame grade and title, and each of the six parts of the score as a
// bar and a figure. Read-only; worked out once, when the view loads.
class FameTransparencyViewController : public ViewController {
 public:
  explicit FameTransparencyViewController(Game& game) : game_(game) {}

  void loadView() override;
  void viewDidLoad() override;

  void showFameBreakdown();
  void infoButton1();
  void closeButton();

  const FameReport& report() const { return report_; }

  View* summaryView = nullptr;
  Label* titleLabel = nullptr;
  ProgressView* progressBar1 = nullptr;
  ProgressView* progressBar2 = nullptr;
  ProgressView* progressBar3 = nullptr;
  ProgressView* progressBar4 = nullptr;
  ProgressView* progressBar5 = nullptr;
  ProgressView* progressBar6 = nullptr;
  Label* detailLabel1 = nullptr;
  Label* detailLabel2 = nullptr;
  Label* detailLabel3 = nullptr;
  Label* detailLabel4 = nullptr;
  Label* detailLabel5 = nullptr;
  Label* detailLabel6 = nullptr;

 private:
  Game& game_;
  FameReport report_;
};

}  // namespace lumora
