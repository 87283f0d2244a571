#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uikit/ViewController.hpp"
#include "week/JobBoard.hpp"

namespace lumora {

class Button;
class Game;
class Label;

// The part-time job board: up to five openings, drawn anew each time the board opens; signing
// one sets the weekly job (pay, energy, contract) unless a contract is still running.
class JobBoardViewController : public ViewController {
 public:
  explicit JobBoardViewController(Game& game) : game_(game) {}

  void loadView() override;
  void viewDidLoad() override;

  void fillJobBoard();
  // Shows an opening in slot `slot` (1 to 5) and keeps its job and contract length.
  void fillJobSlot(std::size_t slot, const JobOpening& opening);
  void jobButton1Action() { signJobInSlot(1); }
  void jobButton2Action() { signJobInSlot(2); }
  void jobButton3Action() { signJobInSlot(3); }
  void jobButton4Action() { signJobInSlot(4); }
  void jobButton5Action() { signJobInSlot(5); }
  void closeButton();

  Button* lightningBoltButton1 = nullptr;
  View* view1 = nullptr;
  View* view2 = nullptr;
  View* view3 = nullptr;
  View* view4 = nullptr;
  View* view5 = nullptr;
  Label* jobTitleLabel1 = nullptr;
  Label* jobTitleLabel2 = nullptr;
  Label* jobTitleLabel3 = nullptr;
  Label* jobTitleLabel4 = nullptr;
  Label* jobTitleLabel5 = nullptr;
  Label* jobPayLabel1 = nullptr;
  Label* jobPayLabel2 = nullptr;
  Label* jobPayLabel3 = nullptr;
  Label* jobPayLabel4 = nullptr;
  Label* jobPayLabel5 = nullptr;
  Label* energyCostLabel1 = nullptr;
  Label* energyCostLabel2 = nullptr;
  Label* energyCostLabel3 = nullptr;
  Label* energyCostLabel4 = nullptr;
  Label* energyCostLabel5 = nullptr;
  Button* jobButton1 = nullptr;
  Button* jobButton2 = nullptr;
  Button* jobButton3 = nullptr;
  Button* jobButton4 = nullptr;
  Button* jobButton5 = nullptr;

  // Each slot's job (position in randomJobList) and contract weeks.
  std::int64_t index1 = 0, index2 = 0, index3 = 0, index4 = 0, index5 = 0;
  std::int64_t contract1 = 0, contract2 = 0, contract3 = 0, contract4 = 0, contract5 = 0;

 private:
  void signJobInSlot(std::size_t slot);

  Game& game_;
};

}  // namespace lumora
