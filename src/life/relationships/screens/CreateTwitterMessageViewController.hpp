#pragma once

#include <QImage>
#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class TextView;

// The post composer: the player's picture, the text of the post (with its prompt while
// untouched) and the post button, which costs energy.
class CreateTwitterMessageViewController : public ViewController {
 public:
  explicit CreateTwitterMessageViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void clearPromptOnEditing();
  void restorePromptAfterEditing();
  void postChirp();
  void closeButton();

  ImageView* profileImage = nullptr;
  Button* chirpButton = nullptr;
  Label* publicLabel = nullptr;
  TextView* messageTextField = nullptr;

  std::string tempMessage;
  QImage chosenImage;

 private:
  void showPrompt();

  Game& game_;
  bool showsPrompt_ = true;               // the field shows the prompt, in the prompt's grey
  Button* closeButtonControl_ = nullptr;  // named "closeButton"
};

}  // namespace lumora
