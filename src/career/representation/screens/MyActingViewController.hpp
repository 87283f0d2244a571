#pragma once

#include <QVBoxLayout>
#include <array>

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class ProgressView;
class View;

// The acting tab: ten talent traits trained with the week's energy (rows 1 to 5 the acting
// traits, row 6 the experience, rows 7 to 11 the studio traits), and the fame letter, whose
// "LIST" button opens the fame breakdown.
class MyActingViewController : public ViewController {
 public:
  static constexpr int kRows = 11;
  static constexpr int kExperienceRow = 6;

  explicit MyActingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear() override;

  void updateTraitLabels();
  void updateProgressBars();
  void updateExperienceLabel();
  void updateFameScore();
  void pulseListButton();

  // Actions. Row 6 has no button.
  void traitButton(int row);
  void infoButton1();
  void listButton();

  // Outlets by row, 1 to 11 (index 0 unused); row 6 has no button and no cost label.
  std::array<View*, kRows + 1> views{};
  std::array<ProgressView*, kRows + 1> progressBars{};
  std::array<Button*, kRows + 1> traitButtons{};
  std::array<Label*, kRows + 1> traitLevelLabels{};
  std::array<Label*, kRows + 1> traitCostLabels{};
  Label* experienceTraitPointLabel = nullptr;
  View* fameListView = nullptr;
  Label* fameListLabel = nullptr;
  Button* listButton_ = nullptr;

  // The trait a row shows: rows 1 to 5 traits 1 to 5, rows 7 to 11 traits 6 to 10.
  static int traitOfRow(int row) { return row < kExperienceRow ? row : row - 1; }

 private:
  // The fame card, then one card per trait.
  void buildFameCard(QVBoxLayout* column);
  void addTraitRow(QVBoxLayout* column, int row);
  Game& game_;
};

}  // namespace lumora
