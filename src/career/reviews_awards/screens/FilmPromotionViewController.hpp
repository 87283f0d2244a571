#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class TapGestureRecognizer;
class TextView;

// The talk show of a wrapped role: the show's question, the hype the appearance adds, and an
// answer to type (kept as the film's quote) or a skip. Either way the role is promoted once.
class FilmPromotionViewController : public ViewController {
 public:
  explicit FilmPromotionViewController(Game& game);
  ~FilmPromotionViewController() override;

  void loadView() override;
  void viewDidLoad() override;
  void setUpTalkShow();
  // Return closes the keyboard and enters nothing; any other change is let through.
  bool shouldChangeText(const std::string& replacement);
  void didTapView();
  void skipButtonAction();
  void answerButtonAction();
  void infoButton1();

  Button* skipButton = nullptr;
  Label* titleLabel = nullptr;
  Button* answerButton = nullptr;
  Label* hypeAmountLabel = nullptr;
  TextView* textView = nullptr;
  ImageView* imageView = nullptr;
  Button* infoButton = nullptr;
  std::string answerString;
  std::int64_t totalHype = 0;
  const Color purplePaletteUI = palette::purplePaletteUI;
  const Color yellowPaletteUI = palette::paleYellowPaletteUI;

 private:
  Game& game_;
  std::unique_ptr<TapGestureRecognizer> tap_;
};

}  // namespace lumora
