#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/development/Renewal.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Label;
class TableView;
class TextView;
class SeasonCastMembersTableViewCell;

// Renewing a released studio title: how it did, its accepted cast, and the plot (and, for a
// sequel, the title) of the next one.
class EditRenewalViewController : public ViewController {
 public:
  explicit EditRenewalViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void showRenewalSource();
  void createRenewal();
  void closeButton();
  void didTapView();

  TableView* seasonCastMemberTableView = nullptr;
  Label* headerLabel = nullptr;
  TextView* screenplayTextField = nullptr;
  TextView* titleTextField = nullptr;
  Button* createButton = nullptr;
  Label* seasonLabel = nullptr;
  Label* editScreenplayTitleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* returnLabel = nullptr;
  Label* lastSeasonCastTitleLabel = nullptr;

  RenewalSource source;
  NumberFormatter formatter;

 private:
  void fillCastRow(SeasonCastMembersTableViewCell& cell, const CastMember& member);

  Game& game_;
  std::unique_ptr<RecordList<CastMember, SeasonCastMembersTableViewCell>> castList_;
};

}  // namespace lumora
