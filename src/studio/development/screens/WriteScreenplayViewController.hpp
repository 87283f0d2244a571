#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/Color.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class SegmentedControl;
class TextField;
class TextView;

// The write screen: a title, a plot, a genre, an age rating and film or series; creating starts
// the weeks of writing the weekly summary counts down.
class WriteScreenplayViewController : public ViewController, PickerViewDataSource, PickerViewDelegate {
 public:
  explicit WriteScreenplayViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  // Actions.
  void createButtonAction();
  void closeButton();
  void segmentChanged();
  void mediaSegmentChanged();
  void didTapView();
  void textViewDidBeginEditing();

  // The genre picker.
  int numberOfRowsInComponent(PickerView& picker, int component) override;
  Label* viewForRow(PickerView& picker, int row, int component) override;
  void didSelectRow(PickerView& picker, int row, int component) override;

  // Outlets.
  Label* headerLabel = nullptr;
  TextField* sceenplayTitleTextField = nullptr;
  TextView* screenplayTextField = nullptr;
  Label* energyCostLabel = nullptr;
  Button* createButton = nullptr;
  PickerView* genrePicker = nullptr;
  SegmentedControl* segmentControl = nullptr;
  SegmentedControl* mediaSegmentControl = nullptr;
  Label* estimatedTimeLabel = nullptr;

  std::vector<std::string> genres;
  std::string screenplayTitle;
  std::string screenplayPlot;
  std::string selectedGenre = "Drama";
  std::string selectedAgeRating = "G";
  std::int64_t selectedMedia = 0;
  const Color whitePaletteUI = palette::whiteUI;
  const Color backgroundPaletteUI = palette::backgroundPaletteUI;

 private:
  void styleSegments(SegmentedControl* control);

  Game& game_;
  bool plotPlaceholderShown_ = true;  // the plot box still holds the grey sentence
};

}  // namespace lumora
