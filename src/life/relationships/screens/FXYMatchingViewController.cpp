/*
 * Builds the swipe screen: a top bar with the energy total, a profile header, three interest pills
 * and three round answer buttons. loadView builds these through three helpers, top to bottom, and
 * then wires the taps. viewDidLoad styles the widgets, adds left and right swipe gestures, runs
 * the swipe-screen action, and draws the profile found in game_.selection.shown. Every answer,
 * whether from a button or a gesture, goes through answer(). On success it runs the swipe action,
 * redraws the suitor, and opens the match screen when the result reports a match. Closing posts
 * the relationship and main notifications before dismissing.
 */
#include "life/relationships/screens/FXYMatchingViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/Dating.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/screens/DatingLook.hpp"
#include "life/relationships/screens/DatingRoutes.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

Button* swipeButton(QWidget* parent, const char* name, const char* symbol, const Color& tint) {
  auto* button = makeButton(parent, name);
  button->setSystemImage(symbol);
  button->setTintColor(tint);
  button->setBackgroundColor(palette::blackUI);
  button->setFixedSize(60, 60);
  // A radius of 30 is half of the 60-point side, which turns the square button into a circle.
  button->setCornerRadius(30);
  return button;
}

}  // namespace

FXYMatchingViewController::FXYMatchingViewController(Game& game) : game_(game) {}

void FXYMatchingViewController::loadView() {
  setBackgroundColor(toQColor(palette::backgroundGreyUI));
  auto* layout = columnLayout(this, Spacing::Margin, Spacing::Standard);

  // The helpers must run before the tap wiring below. buildTopBar creates closeButtonControl_ and
  // infoButtonControl, and buildInterestsAndSwipes creates the three answer buttons that the
  // lambdas dereference.
  buildTopBar(layout);
  buildProfile(layout);
  buildInterestsAndSwipes(layout);
  closeButtonControl_->onTap([this] { closeButton(); });
  infoButtonControl->onTap([this] { infoButton(); });
  // The cross, heart and star map to their own Swipe values. The gestures added in viewDidLoad
  // send Left and Right instead, through the same answer().
  xButton->onTap([this] { answer(Swipe::Cross); });
  heartButton->onTap([this] { answer(Swipe::Heart); });
  starButton->onTap([this] { answer(Swipe::Star); });
}

void FXYMatchingViewController::buildTopBar(QVBoxLayout* layout) {
  auto* top = new QHBoxLayout();
  closeButtonControl_ = makeCloseButton(this);
  totalEnergyLabel = datingLabel(this, "totalEnergyLabel", TextSize::Body, kDemiBold, 1);
  infoButtonControl = makeButton(this, "infoButton");
  infoButtonControl->setSystemImage("info.circle");
  infoButtonControl->setTintColor(palette::whiteUI);
  // The bolt is part of the layout; the label holds the figure alone.
  auto* bolt = outlet(new ImageView(this), "energyBoltImageView");
  // Only the bolt glyph is tinted gold. The figure next to it is set by showSuitor on every
  // redraw.
  bolt->setSystemImage("bolt.fill", toQColor(palette::boltGold));
  bolt->setContentMode(ImageView::ContentMode::ScaleAspectFit);
  bolt->setFixedSize(20, 20);
  top->addWidget(closeButtonControl_);
  top->addStretch(1);
  top->addWidget(bolt);
  top->addWidget(totalEnergyLabel);
  top->addWidget(infoButtonControl);
  layout->addLayout(top);
}

void FXYMatchingViewController::buildProfile(QVBoxLayout* layout) {
  auto* header = new QHBoxLayout();
  header->setSpacing(Spacing::Loose);
  profilePicture = outlet(new ImageView(this), "profilePicture");
  profilePicture->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  profilePicture->setFixedSize(150, 150);
  header->addWidget(profilePicture);
  auto* facts = new QVBoxLayout();
  nameLabel = datingLabel(this, "nameLabel", TextSize::Figure, kDemiBold, 0);
  ratingLabel = badgeLabel(this, "ratingView", "ratingLabel", palette::fxyCoral, palette::blackUI,
                           TextSize::Headline, 44, 32);
  chemistryLabel = datingLabel(this, "chemistryLabel", TextSize::Headline, kBold, 1);
  energyLabel = datingLabel(this, "energyLabel", TextSize::Headline, kBold, 1);
  facts->addWidget(nameLabel);
  // As with every badge label, the container view is added, not the label itself.
  facts->addWidget(ratingLabel->parentWidget());
  // The chemistry keeps its score colour, which needs a darker ground than the page to read.
  View* figures = makeCard(this, "figuresView", palette::night, 8);
  auto* figureRow = new QHBoxLayout(figures);
  figureRow->setContentsMargins(Spacing::Standard, Spacing::Tight, Spacing::Standard, Spacing::Tight);
  figureRow->addWidget(chemistryLabel);
  figureRow->addWidget(energyLabel);
  facts->addWidget(figures);
  header->addLayout(facts, 1);
  layout->addLayout(header);

  taglineLabel = datingLabel(this, "taglineLabel", TextSize::Body, kMediumItalic, 0);
  occupationLabel = datingLabel(this, "occupationLabel", TextSize::Body, kMedium, 1);
  distanceLabel = datingLabel(this, "distanceLabel", TextSize::Body, kMedium, 1);
  favoriteBookLabel = datingLabel(this, "favoriteBookLabel", TextSize::Small, kMedium, 0);
  layout->addWidget(taglineLabel);
  layout->addWidget(occupationLabel);
  layout->addWidget(distanceLabel);
  layout->addWidget(favoriteBookLabel);
}

void FXYMatchingViewController::buildInterestsAndSwipes(QVBoxLayout* layout) {
  auto* interests = new QHBoxLayout();
  interests->setSpacing(Spacing::Standard);
  // The lambda takes references to the member pointers, so each call fills one view-and-label
  // pair. Each pill is 36 points tall with an 18-point radius, which is half its height, giving
  // rounded ends.
  auto interest = [&](View*& view, Label*& label, const char* viewName, const char* labelName) {
    view = makeCard(this, viewName, palette::fxyCoral, 18);
    view->setFixedHeight(36);
    auto* inside = new QHBoxLayout(view);
    inside->setContentsMargins(Spacing::Standard, 0, Spacing::Standard, 0);
    label = makeLabel(view, labelName, 1);
    label->setFontName(kDemiBold, TextSize::Small);
    label->setTextColor(palette::blackUI);
    label->setAlignment(Qt::AlignCenter);
    inside->addWidget(label);
    // Equal stretch factors split the row's width evenly among the three pills.
    interests->addWidget(view, 1);
  };
  interest(interestView1, interestLabel1, "interestView1", "interestLabel1");
  interest(interestView2, interestLabel2, "interestView2", "interestLabel2");
  interest(interestView3, interestLabel3, "interestView3", "interestLabel3");
  layout->addLayout(interests);
  // The stretch takes up any spare height, pushing the answer buttons to the bottom of the screen.
  layout->addStretch(1);

  auto* buttons = new QHBoxLayout();
  xButton = swipeButton(this, "xButton", "xmark", palette::fxyBlue);
  heartButton = swipeButton(this, "heartButton", "heart.fill", palette::fxyCoral);
  starButton = swipeButton(this, "starButton", "star.fill", palette::fxyBlue);
  buttons->addStretch(1);
  buttons->addWidget(xButton);
  buttons->addWidget(heartButton);
  buttons->addWidget(starButton);
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

void FXYMatchingViewController::viewDidLoad() {
  for (View* view : {interestView1, interestView2, interestView3}) view->setCornerRadius(18);
  // A radius of 75 is half of the 150-point picture, which crops it to a circle.
  profilePicture->setCornerRadius(75);
  for (Label* label : {interestLabel1, interestLabel2, interestLabel3})
    label->setAdjustsFontSizeToFitWidth(true, 0.5);
  for (View* view : {interestView1, interestView2, interestView3})
    addGradientLayer(view, palette::fxyPink, palette::fxyCoral);
  // The swipe gestures call answer() just as the buttons do. Both input paths therefore share the
  // same action, the same error alert and the same redraw.
  leftSwipe_ = new SwipeGestureRecognizer(this, SwipeGestureRecognizer::Direction::Left,
                                          [this] { answer(Swipe::Left); });
  rightSwipe_ = new SwipeGestureRecognizer(this, SwipeGestureRecognizer::Direction::Right,
                                           [this] { answer(Swipe::Right); });
  // Runs before showSuitor, which then reads the energy total and game_.selection.shown as the
  // action leaves them.
  runAction(game_, kSwipeScreenAction, {}, this);
  showSuitor();
}

void FXYMatchingViewController::showSuitor() {
  // The energy figure is updated even when no suitor is on display.
  totalEnergyLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  const Suitor* suitor = game_.selection.shown.find<Suitor>();
  // With no suitor, every profile field keeps the text and image it already had.
  if (suitor == nullptr) return;
  AttributedString name;
  name.append(suitor->name + ",", face(kDemiBold, TextSize::Figure, palette::whiteUI));
  name.append(" " + std::to_string(suitor->age), face(kMedium, TextSize::Title1, palette::whiteUI));
  nameLabel->setAttributedText(name);
  // The chemistry label is coloured by its score, which is widened to the 64-bit integer that
  // scoreColor takes.
  chemistryLabel->setTextColor(scoreColor(static_cast<std::int64_t>(suitor->chemistry)));
  chemistryLabel->setText(chemistryText(suitor->chemistry));
  energyLabel->setText(energyBonusText(suitor->energyBonus));
  occupationLabel->setText(occupationText(suitor->occupation));
  distanceLabel->setText(distanceText(suitor->distance));
  profilePicture->setImageNamed(suitor->picture);
  taglineLabel->setText(suitor->tagline);
  closeButtonControl_->setTintColor(palette::fxyCoral);
  // A suitor with fewer than three interests leaves all three pill labels as they were.
  if (suitor->interests.size() >= 3) {
    interestLabel1->setText(suitor->interests[0]);
    interestLabel2->setText(suitor->interests[1]);
    interestLabel3->setText(suitor->interests[2]);
  }
  favoriteBookLabel->setText(suitor->favoriteFilm);
  // The badge shows suitorRating, which is worked out from the whole suitor record.
  ratingLabel->setText(std::to_string(suitorRating(*suitor)));
}

void FXYMatchingViewController::answer(Swipe how) {
  // swipeName turns the Swipe value into the action's text argument.
  const ActionOutcome outcome = runAction(game_, kSwipeAction, swipeName(how), this);
  // A failed verdict is shown as a notice, and the card stays on the same suitor.
  if (!outcome.verdict) {
    present(kit::noticeAlert(outcome.verdict));
    return;
  }
  // The redraw happens on every successful swipe, before any segue. If the outcome holds no
  // SwipeResult, a default-constructed one is read instead.
  showSuitor();
  if (outcome.valueOr(SwipeResult{}).matched) performSegue(kGoToMatched);
}

void FXYMatchingViewController::closeButton() {
  // Both notifications are posted before dismissing, so the relationship and main screens can
  // update for swipes made here.
  game_.notifications.post("relationshipNotification", this);
  game_.notifications.post("mainNotification", this);
  dismiss();
}

void FXYMatchingViewController::infoButton() {
  // Explains the rules with fixed text and a single thumbs-up button; it reads no game state.
  present(
      AlertController(
          "❤️ RELATIONSHIPS ❤️",
          "\nSwipe right to like and it will only match if you both like each other. Swipe left to pass. If "
          "you "
          "don't like what you see, simply pass - no one needs to know you said, 'Nah'.\n\nCONFIDENCE\nThe "
          "chance you match with a potential suitor is based on your Creativity trait. The higher your "
          "creativity, the more you stand out on FXY and others will be in you.\n\nCHEMISTRY🔥\nChemistry "
          "determines the amount of bonus max energy you will recieve from this relationship. If your "
          "chemistry "
          "is high, your relationship is more energizing. Raise your chemistry by raising your creativity.")
          .addAction("👍"));
}

}  // namespace lumora
