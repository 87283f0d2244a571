#pragma once

#include <memory>
#include <vector>

#include "career/auditions/CastingNetwork.hpp"
#include "career/auditions/screens/CastingNetworkTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Game;
class Label;

// The casting network: eight fresh open roles each time the screen loads; a tap on one that
// passes the union and earlier-submission rules opens the casting board.
class CastingNetworkViewController : public ViewController {
 public:
  explicit CastingNetworkViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue) override;

  // Actions.
  void closeButton();
  void infoButton1();

  // Load steps.
  void fillCastingDescription();

  const CastingNetworkPostings& castingNetworkPostings() const { return castingNetworkPostings_; }

  TableView* castingNetworkTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  const Color blackUI = palette::blackUI;

 private:
  void presentAlert(const std::string& title, const std::string& message);
  void fillPostingCell(CastingNetworkTableViewCell& cell, const RolePosting& p);
  void openPosting(const RolePosting& posting, int row);

  Game& game_;
  CastingNetworkPostings castingNetworkPostings_;
  std::unique_ptr<RecordList<RolePosting, CastingNetworkTableViewCell>> postingList_;
  Button* closeButton_ = nullptr;
  Button* infoButton_ = nullptr;
};

}  // namespace lumora
