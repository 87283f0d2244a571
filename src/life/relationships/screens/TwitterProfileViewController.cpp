/*
 * Builds and runs the social profile screen. loadView lays out the banner, the profile header with
 * its compose and follow buttons, the two tab buttons with their underlines, and the post table,
 * then wires the taps. viewDidLoad subscribes to the game's post notification, fills the header
 * and binds the table to allChirpsListFiltered, which holds positions into the game's post list
 * rather than copies of posts. Every path that changes the posts or the tab recomputes those
 * positions with refreshChirpList before reloading the table, because each row reads the game's
 * list through them.
 */
#include "life/relationships/screens/TwitterProfileViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/database/screens/FilmDatabaseRows.hpp"
#include "life/relationships/SocialActions.hpp"
#include "life/relationships/SocialNetwork.hpp"
#include "life/relationships/screens/SocialRoutes.hpp"
#include "life/relationships/screens/TwitterMessageTableViewCell.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/services/ReviewPrompt.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/ImageView.hpp"
#include "text/SettingsLinks.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// The greys share their lines with black text on the white rows: darkened just enough to read.
Color rowGrey() {
  return palette::legibleOn(palette::mutedGrey, palette::whiteUI);
}
Color rowBlue() {
  return palette::legibleOn(palette::twitterBlue, palette::whiteUI);
}

// A count with its symbol in front, both in the row grey and separated by two spaces; the count is
// abbreviated by compactAbbreviatedCount, so large numbers stay short in the narrow stats row.
AttributedString countText(const char* symbol, std::int64_t count) {
  AttributedString text;
  text.appendSymbol(symbol, rowGrey(), 0.9);
  text.append("  " + compactAbbreviatedCount(count), face(kMedium, TextSize::Footnote, rowGrey()));
  return text;
}

}  // namespace

TwitterProfileViewController::TwitterProfileViewController(Game& game) : game_(game) {}
TwitterProfileViewController::~TwitterProfileViewController() = default;

// Builds the page top to bottom in one zero-margin, zero-spacing column; the table gets stretch
// factor 1, so it takes all the height left under the fixed-size parts.
void TwitterProfileViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  buildBanner(layout);
  buildProfile(layout);
  buildTabs(layout);
  twitterMessageTableView = makeTable(this, "twitterMessageTableView", 120);
  layout->addWidget(twitterMessageTableView, 1);

  // The taps are wired only after the build helpers have run, because each of these button
  // pointers is null until its helper creates it.
  closeButtonControl_->onTap([this] { closeButton(); });
  // The Chirps tab passes false and the Feed tab passes true: the flag says whether the feed of
  // other accounts is shown.
  chirpButton->onTap([this] { switchChirpTab(false); });
  feedButton->onTap([this] { switchChirpTab(true); });
  followButton->onTap([this] { handleFollowButton(); });
  composeButton->onTap([this] {
    tapBounceWithHaptic(composeButton);
    performSegue(kGoToCreateChirp);
  });
}

// The dark banner row holds the close button, a bird symbol and the title; the title's stretch
// factor 1 pushes the other two to the left. headerButton is created but stays hidden.
void TwitterProfileViewController::buildBanner(QVBoxLayout* layout) {
  bannerView = makeCard(this, "bannerView", palette::night, 0);
  auto* banner = new QHBoxLayout(bannerView);
  banner->setContentsMargins(Spacing::Margin, 44, Spacing::Margin, Spacing::Loose);
  closeButtonControl_ = makeCloseButton(bannerView);
  closeButtonControl_->setTintColor(palette::whiteUI);
  headerImage = outlet(new ImageView(bannerView), "headerImage");
  headerImage->setSystemImage("bird.fill", toQColor(palette::whiteUI));
  headerImage->setFixedSize(24, 24);
  bannerTitleLabel = darkLabel(bannerView, "bannerTitleLabel", 1);
  bannerTitleLabel->setFontName(kBold, TextSize::Headline);
  bannerTitleLabel->setTextColor(toQColor(palette::whiteUI));
  bannerTitleLabel->setText("Chirper");
  headerButton = makeButton(bannerView, "headerButton");
  headerButton->setVisible(false);
  banner->addWidget(closeButtonControl_);
  banner->addWidget(headerImage);
  banner->addWidget(bannerTitleLabel, 1);
  layout->addWidget(bannerView);
}

// The header row is the photo card on the left, top-aligned, beside the stretching name label. The
// row under it puts the compose button on the left and the follow button on the right, with a
// stretch between them.
void TwitterProfileViewController::buildProfile(QVBoxLayout* layout) {
  auto* header = new QHBoxLayout();
  header->setContentsMargins(Spacing::Margin, Spacing::Loose, Spacing::Margin, Spacing::Standard);
  header->setSpacing(Spacing::Loose);
  // A 90 by 90 card with radius 45 draws as a circle; the 5-point inner margin leaves a white ring
  // around the picture.
  profilePhotoView = makeCard(this, "profilePhotoView", palette::whiteUI, 45);
  profilePhotoView->setFixedSize(90, 90);
  auto* photo = new QVBoxLayout(profilePhotoView);
  photo->setContentsMargins(5, 5, 5, 5);
  profilePic = outlet(new ImageView(profilePhotoView), "profilePic");
  profilePic->setImageNamed(kChirpPictureName);
  photo->addWidget(profilePic);
  header->addWidget(profilePhotoView, 0, Qt::AlignTop);
  profileTitleLabel = darkLabel(this, "profileTitleLabel", 0);
  header->addWidget(profileTitleLabel, 1);
  layout->addLayout(header);

  followButton = makeButton(this, "followButton", "Follow");
  followButton->setBackgroundColor(palette::blackUI);
  followButton->setTitleColor(palette::whiteUI);
  followButton->setTitleFontName(kDemiBold, TextSize::Small);
  followButton->setMinimumHeight(34);
  auto* follow = new QHBoxLayout();
  follow->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, Spacing::Standard);
  composeButton = makeButton(this, "composeButton", "New Chirp");
  composeButton->setSystemImage("square.and.pencil");
  composeButton->setBackgroundColor(palette::blackUI);
  composeButton->setTitleColor(palette::whiteUI);
  composeButton->setTintColor(palette::whiteUI);
  composeButton->setTitleFontName(kDemiBold, TextSize::Small);
  composeButton->setMinimumHeight(34);
  follow->addWidget(composeButton);
  follow->addStretch(1);
  follow->addWidget(followButton);
  layout->addLayout(follow);
}

// Two equal columns, each a tab button above a 3-point underline. The tab colour shows which tab
// is selected.
void TwitterProfileViewController::buildTabs(QVBoxLayout* layout) {
  auto* tabs = new QHBoxLayout();
  tabs->setContentsMargins(0, 0, 0, 0);
  tabs->setSpacing(0);
  // Takes the member pointers by reference, so each call stores the new button and line in the
  // controller's own fields. Stretch factor 1 on both columns splits the width evenly.
  auto tab = [&](Button*& button, View*& line, const char* name, const char* lineName, const char* title) {
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    button = makeButton(this, name, title);
    button->setTitleColor(palette::charcoal);
    button->setTitleFontName(kDemiBold, TextSize::Body);
    button->setMinimumHeight(36);
    line = makeCard(this, lineName, palette::mutedGrey, 0);
    line->setFixedHeight(3);
    column->addWidget(button);
    column->addWidget(line);
    tabs->addLayout(column, 1);
  };
  tab(chirpButton, lineView1, "chirpButton", "lineView1", "Chirps");
  tab(feedButton, lineView2, "feedButton", "lineView2", "Feed");
  layout->addLayout(tabs);
}

// Runs after loadView, so every widget used here already exists.
void TwitterProfileViewController::viewDidLoad() {
  // On each post notification the positions are rebuilt before the reload, because the rows read
  // the game's list through allChirpsListFiltered and stale positions could point past its end.
  twitterObserver_ =
      game_.notifications.addObserver(this, "twitterNotification", [this](const Notification&) {
        refreshChirpList();
        twitterMessageTableView->reloadData();
      });
  refreshChirpList();
  showProfileHeader();
  // Radius 45 on the 90-point card and 40 on the picture inside its 5-point margin keep both
  // round.
  profilePhotoView->setCornerRadius(45);
  profilePic->setCornerRadius(40);
  followButton->setCornerRadius(12);
  composeButton->setCornerRadius(12);
  // The page opens on the Chirps tab (isFeedOn starts false), so its line is blue and the Feed
  // line is grey.
  lineView1->setBackgroundColor(toQColor(palette::twitterBlue));
  lineView2->setBackgroundColor(toQColor(palette::mutedGrey));
  // Each row's record is a position into game_.allChirpList; the cell fill looks the post up at
  // that position when the row is shown.
  rows_ = bindRecords<TwitterMessageTableViewCell>(
      twitterMessageTableView, allChirpsListFiltered, "twitterMessageViewCell",
      [this](TwitterMessageTableViewCell& cell, const std::size_t& position, int row) {
        // A blank post if the list changed under the positions (it is read again on each change).
        static const Chirp kNone;
        // kNone is a default Chirp built once and shared by every out-of-range row.
        fillRow(cell, position < game_.allChirpList.size() ? game_.allChirpList[position] : kNone, row);
      });
  // A stored headshot replaces the default picture and is kept in chosenImage, so fillRow can show
  // it on the player's own posts too.
  if (const std::optional<QImage> picture = storedHeadshotPicture(game_)) {
    chosenImage = *picture;
    profilePic->setImage(chosenImage, "headshot");
  }
  twitterMessageTableView->reloadData();
}

void TwitterProfileViewController::viewDidAppear() {
  // valueOr(false) treats an action without a value the same as false: the follow button then gets
  // no pulse, and any running pulse is removed.
  const ActionOutcome shown = runAction(game_, kSocialProfileAction, {}, this);
  if (shown.valueOr(false))
    addScalePulse(followButton, 0.7, 1.0, 1.0, true);
  else
    removeAllAnimations(followButton);
}

// The positions come from the game's full list and the current tab, so this must run again
// whenever either changes.
void TwitterProfileViewController::refreshChirpList() {
  allChirpsListFiltered = chirpPositionsForTab(game_.allChirpList, isFeedOn);
}

// Shows name, verified seal, handle, a fixed "0 Following" and the abbreviated follower count,
// with the labels in grey and the counts in demi-bold.
void TwitterProfileViewController::showProfileHeader() {
  const GameState& state = game_.state;
  AttributedString text;
  text.append(state.myName + " ", face(kBold, TextSize::Title2));
  text.appendSymbol("checkmark.seal.fill", rowBlue(), 1.0, -4);
  text.append("\n@" + chirpHandle(state.myName), face(kMedium, TextSize::Small, rowGrey()));
  text.append("\n\n0 ", face(kDemiBold, TextSize::Small));
  text.append("Following\t", face(kMedium, TextSize::Footnote, rowGrey()));
  text.append(compactAbbreviatedCount(state.followerCount) + " ", face(kDemiBold, TextSize::Small));
  text.append("Followers\n", face(kMedium, TextSize::Footnote, rowGrey()));
  profileTitleLabel->setAttributedText(text);
}

// Fills one cell from one post. row is only stored as the option button's tag; the menu actions
// find their post by id.
void TwitterProfileViewController::fillRow(TwitterMessageTableViewCell& cell, const Chirp& post, int row) {
  // The picture's radius of 25 and its frame's radius of 30 keep both round.
  cell.profilePicture->setCornerRadius(25);
  cell.profilePictureView->setCornerRadius(30);
  // isPinned is tested against 0, so any non-zero value shows the pin line. An unpinned post sets
  // empty text, so the cell shows no pin line.
  if (post.isPinned != 0) {
    AttributedString pinned;
    pinned.appendSymbol("pin.fill", palette::mainGrey, 0.65, -5);
    pinned.append("    Pinned Chirp", face(kBold, TextSize::Caption, palette::mainGrey));
    cell.pinnedTitleLabel->setAttributedText(pinned);
  } else {
    cell.pinnedTitleLabel->setText("");
  }
  // The controller's own clock wins when one is set; otherwise the game's clock gives the time the
  // post's age is measured from.
  const double now = clock() ? clock()->now() : game_.clock.now();
  AttributedString title;
  title.append(post.chirpName + " ", face(kBold, TextSize::Body));
  title.appendSymbol("checkmark.seal.fill", rowBlue(), 0.75, -3);
  title.append(" @" + chirpHandle(post.chirpName), face(kMedium, TextSize::Small, rowGrey()));
  title.append(" • ", face(kMedium, TextSize::Fine, rowGrey()));
  // The age ends the first line; the message starts the second line of the same label.
  title.append(chirpAgeText(post.timestamp, now) + "\n", face(kMedium, TextSize::Small, rowGrey()));
  title.append(post.message, face(kMedium, TextSize::Small));
  cell.titleLabel->setAttributedText(title);
  cell.messageLabel->setAttributedText(countText("bubble.left", post.commentCount));
  cell.retweetLabel->setAttributedText(countText("arrow.2.squarepath", post.reChirpCount));
  cell.likeLabel->setAttributedText(countText("heart", post.likeCount));

  // Only the player's posts show the button and get a menu. Each menu item captures the post's id
  // rather than its row, because the rows move when posts are pinned, unpinned or deleted.
  cell.optionButton->setVisible(post.artistId == kPlayerArtistId);
  if (post.artistId == kPlayerArtistId) {
    const std::int64_t id = post.id;
    Menu menu;
    // Pinned posts offer unpinning, others pinning; deleting is always the second item and is
    // flagged true, unlike the pin items.
    if (post.isPinned != 0)
      menu.items.push_back(
          {"Unpin from profile", "pin", false, [this, id] { runMenuAction(kUnpinChirpAction, id); }});
    else
      menu.items.push_back(
          {"Pin to your profile", "pin", false, [this, id] { runMenuAction(kPinChirpAction, id); }});
    menu.items.push_back(
        {"Delete Chirp", "trash", true, [this, id] { runMenuAction(kDeleteChirpAction, id); }});
    cell.optionButton->setMenu(std::move(menu));
  } else {
    // Other posts clear the menu, so a cell filled earlier with one of the player's posts carries
    // no menu over.
    cell.optionButton->setMenu(std::nullopt);
  }
  cell.optionButton->setTag(row);

  // The picture by the kind of account.
  const bool symbol =
      post.typeOfAccount == 4 || (post.typeOfAccount == 0 && post.artistId != kPlayerArtistId);
  // Picture choice, case by case: account type 0 on the player's own post shows the stored
  // headshot if there is one; type 4, or type 0 on another artist's post, shows imageString as a
  // grey system symbol; every other case loads imageString as a named image. A player's type-0
  // post without a headshot therefore falls to the named image.
  if (post.typeOfAccount == 0 && post.artistId == kPlayerArtistId && !chosenImage.isNull())
    cell.profilePicture->setImage(chosenImage, "headshot");
  else if (symbol)
    cell.profilePicture->setSystemImage(post.imageString, toQColor(palette::mainGrey));
  else
    cell.profilePicture->setImageNamed(post.imageString);
  // Type 2 gets a muted grey frame, type 1 gets no frame colour set here, and all other types get
  // white.
  if (post.typeOfAccount == 2)
    cell.profilePictureView->setBackgroundColor(toQColor(palette::mutedGrey));
  else if (post.typeOfAccount != 1)
    cell.profilePictureView->setBackgroundColor(toQColor(palette::whiteUI));
}

// The post id goes to the action as decimal text. The list is rebuilt and reloaded right after,
// because pinning, unpinning or deleting changes which posts the positions point at and in what
// order.
void TwitterProfileViewController::runMenuAction(const ActionEntry& entry, std::int64_t id) {
  runAction(game_, entry, std::to_string(id), this);
  refreshChirpList();
  twitterMessageTableView->reloadData();
}

// Sets the flag before refreshChirpList, which reads it. Then the blue underline moves to the
// chosen tab.
void TwitterProfileViewController::switchChirpTab(bool feed) {
  tapBounceWithHaptic(feed ? feedButton : chirpButton);
  isFeedOn = feed;
  refreshChirpList();
  twitterMessageTableView->reloadData();
  lineView1->setBackgroundColor(toQColor(feed ? palette::mutedGrey : palette::twitterBlue));
  lineView2->setBackgroundColor(toQColor(feed ? palette::twitterBlue : palette::mutedGrey));
}

// Two roles: when followButtonOpensPage holds, the button opens the follow page address, or logs a
// message and stops if no usable address comes back; otherwise it asks the player for a rating.
void TwitterProfileViewController::handleFollowButton() {
  if (followButtonOpensPage(game_.state)) {
    const std::optional<std::string> address = followPageAddress(settingsLinks().followPageAddress);
    if (!address) {
      consolePrint("Invalid Twitter URL");
      return;
    }
    UrlOpener& urls = services()->urls;
    urls.open(*address);
    return;
  }
  // The three answers are rows 0 to 2. Row 0 also requests a store review before the answer action
  // runs; every row sends its number to kThankYouAnswerAction as text.
  auto answer = [this](int row) {
    if (row == 0) services()->reviewPrompt.requestReview(this);
    runAction(game_, kThankYouAnswerAction, std::to_string(row), this);
  };
  present(AlertController(
              "🔥 Thank YOU for Playing 🔥",
              "I appreciate all the feedback I've recieved and especially YOU for trying out my game!\n\n"
              "As a dev, I'd love if you took 10 seconds to let me know what you think so far!\n\n"
              "As a thank you, you'll get +5 MAX ENERGY\n\n -- Odran @ Quillfern --")
              .addAction("A Top 5 Acting Game 👏", AlertActionStyle::Default, [answer] { answer(0); })
              .addAction("It's Enjoyable 😁", AlertActionStyle::Default, [answer] { answer(1); })
              .addAction("Needs Work 🙂", AlertActionStyle::Default, [answer] { answer(2); }));
}

// Dismisses this screen.
void TwitterProfileViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
