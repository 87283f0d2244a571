#pragma once

#include <QImage>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "actions/Action.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class TableView;
class TwitterMessageTableViewCell;
class View;

// The social profile: the player's picture, name, handle and followers, the follow button, and
// two tabs of posts, the player's own (pinned first) and the feed of everyone else's.
class TwitterProfileViewController : public ViewController {
 public:
  explicit TwitterProfileViewController(Game& game);
  ~TwitterProfileViewController() override;

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear() override;

  void refreshChirpList();
  void switchChirpTab(bool feed);
  void handleFollowButton();
  void closeButton();

  TableView* twitterMessageTableView = nullptr;
  View* profilePhotoView = nullptr;
  ImageView* profilePic = nullptr;
  Label* profileTitleLabel = nullptr;
  Button* followButton = nullptr;
  Button* chirpButton = nullptr;
  Button* feedButton = nullptr;
  View* lineView1 = nullptr;
  View* lineView2 = nullptr;
  View* bannerView = nullptr;
  Label* bannerTitleLabel = nullptr;
  ImageView* headerImage = nullptr;
  Button* headerButton = nullptr;
  Button* composeButton = nullptr;  // opens the composer

  std::vector<std::size_t> allChirpsListFiltered;  // positions in the game's list
  bool isFeedOn = false;
  QImage chosenImage;

 private:
  // The parts of the page, top to bottom.
  void buildBanner(QVBoxLayout* layout);
  void buildProfile(QVBoxLayout* layout);
  void buildTabs(QVBoxLayout* layout);
  void showProfileHeader();
  void fillRow(TwitterMessageTableViewCell& cell, const Chirp& post, int row);
  void runMenuAction(const ActionEntry& entry, std::int64_t id);

  Game& game_;
  std::unique_ptr<RecordList<std::size_t, TwitterMessageTableViewCell>> rows_;
  ObserverToken twitterObserver_;
  Button* closeButtonControl_ = nullptr;  // named "closeButton"
};

}  // namespace lumora
