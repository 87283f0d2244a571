/*
 * Declares the screen that shows one open role in detail. The casting network screen hands it a
 * pointer to its posting table through setPostings before the segue. The row to show is the game's
 * selected casting category, which the network screen writes just before performing that segue.
 */
#pragma once

#include <cstdint>
#include <string>

#include "career/auditions/CastingNetwork.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class View;

// One open role in detail and the submission for it (20 energy).
class CastingBoardViewController : public ViewController {
 public:
  explicit CastingBoardViewController(Game& game);

  // The casting network's posting table; the row shown is selectedCastingCategory.
  void setPostings(const CastingNetworkPostings* postings) { postings_ = postings; }

  void loadView() override;
  void viewDidLoad() override;

  void setUpSubmitButton();
  void fillRoleDetails();

  // Actions.
  void closeButton();
  void submitButtonAction();

  View* aboutView = nullptr;
  Button* submitButton = nullptr;
  Label* headerLabel = nullptr;
  Label* castingTitleLabel = nullptr;
  Label* castingDescriptionLabel = nullptr;
  Label* auditionTimelineLabel = nullptr;
  Label* workTimelineLabel = nullptr;
  Label* totalEnergyAvailableLabel = nullptr;
  std::int64_t auditionWeekNumber = 0;
  std::int64_t auditionYear = 0;
  std::int64_t workWeekNumber = 0;
  std::int64_t workYear = 0;
  std::string italicFontString = kItalic;
  const Color blueCastingUI = palette::blueCastingUI;

 private:
  const RolePosting* selectedPosting() const;

  Game& game_;
  // Not owned: it points at the casting network screen's own posting table, so that screen must
  // outlive this one. It stays null until setPostings is called.
  const CastingNetworkPostings* postings_ = nullptr;
};

}  // namespace lumora
