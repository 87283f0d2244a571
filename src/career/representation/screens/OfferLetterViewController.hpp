#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actions/Action.hpp"
#include "career/representation/Representation.hpp"
#include "career/representation/screens/RepresentationKit.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class ImageView;
class Label;

// An offer as a letter: the picture, the salutation, the letter, the terms, each term compared
// with the representative already signed, and the choice to accept or reject.
class OfferLetterViewController : public ViewController {
 public:
  using Headings = std::array<const char*, 6>;
  OfferLetterViewController(Game& game, const ActionEntry& accept, const ActionEntry& reject,
                            const char* acceptTitle, const char* comparedWith, Headings headings);

  void loadView() override;
  void viewDidLoad() override;

  void acceptButton();
  void rejectButton();
  void closeButton();

  Label* headerLabel = nullptr;
  Button* acceptButton_ = nullptr;
  Button* rejectButton_ = nullptr;
  Label* titleLabel = nullptr;
  Label* termsLabel = nullptr;
  ImageView* agentImageView = nullptr;
  std::array<Label*, 6> comparisonLabels{};  // titleLabel1 ... titleLabel6
  Label* comparisonHeadingLabel = nullptr;   // shown with the comparisons only

 protected:
  // The rows of terms between the letter and the closing terms.
  virtual std::vector<representation_kit::TermSlot> termSlots() = 0;
  // Fills the letter from the selected offer; leaves it as laid out when there is none.
  virtual void fillOffer() = 0;
  virtual std::int64_t selectedId() const = 0;
  // The six comparison labels, once a representative is signed.
  void showComparisons(const TermComparisons& rows);

  Game& game_;

 private:
  const ActionEntry& accept_;
  const ActionEntry& reject_;
  const char* acceptTitle_;
  const char* comparedWith_;
  Headings headings_;
};

}  // namespace lumora
