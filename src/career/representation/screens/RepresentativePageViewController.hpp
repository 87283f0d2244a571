#pragma once

#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "career/representation/screens/RepresentationKit.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class ImageView;
class Label;
class ProgressView;

// The page of the signed representative: the picture, the name, the kind and the relationship
// bar, then the terms and what it has brought; its one action fires it.
class RepresentativePageViewController : public ViewController {
 public:
  RepresentativePageViewController(Game& game, const ActionEntry& fire, const char* fireTitle);

  void loadView() override;
  void viewDidLoad() override;

  void fireButton();
  void closeButton();

  ProgressView* progressView = nullptr;
  Label* headerLabel = nullptr;
  Label* relationshipLabel = nullptr;
  ImageView* agentImageView = nullptr;
  Button* fireButton_ = nullptr;

 protected:
  virtual std::vector<representation_kit::TermSlot> termSlots() = 0;
  // Fills the page from the selected record; leaves it as laid out when there is none.
  virtual void fillPage() = 0;
  // The picture, the name in bold, the kind and the relationship on its 0 to 100 bar.
  void showIdentity(const std::string& image, const std::string& name, const std::string& kind,
                    double relationship);

  Game& game_;

 private:
  const ActionEntry& fire_;
  const char* fireTitle_;
};

}  // namespace lumora
