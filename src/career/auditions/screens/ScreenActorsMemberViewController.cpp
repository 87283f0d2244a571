/*
 * Shows the actor's union membership card. loadView builds a full-screen backdrop holding a white
 * card with the union image, the player's name and a two-column grid of six figures. viewDidLoad
 * loads the member-since value when it is stored, paints both gradients and fills the figures. The
 * figures come from the game state and from counts and totals computed over the audition list and
 * the weekly earnings.
 */
#include "career/auditions/screens/ScreenActorsMemberViewController.hpp"

#include <QGridLayout>
#include <QVBoxLayout>

#include "career/auditions/ActorsUnion.hpp"
#include "platform/uikit/ImageView.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

GradientLayer diagonalGradient(std::vector<QColor> colors) {
  // Runs from the bottom-left corner (0,1) to the top-right corner (1,0) in unit coordinates.
  return GradientLayer{std::move(colors), QPointF(0, 1), QPointF(1, 0), {}};
}

std::string upperCase(const std::string& text) {
  return QString::fromStdString(text).toUpper().toStdString();
}

}  // namespace

// The gradient is the lowest layer and spans the view at whatever size the window gives it
// (the view is not laid out yet when the screen loads).
void addBackdropGradient(View& view, const Color& a, const Color& b) {
  auto& gradients = view.layer().gradients;
  // Repeating b three times makes a only the first of four colours, so b covers most of the
  // diagonal.
  gradients.insert(gradients.begin(), diagonalGradient({toQColor(a), toQColor(b), toQColor(b), toQColor(b)}));
  view.update();
}

void addCardGradient(View& view, const Color& a, const Color& b) {
  auto& gradients = view.layer().gradients;
  // Three colours instead of four leave a larger share of the diagonal to a than the backdrop
  // gets.
  gradients.insert(gradients.begin(), diagonalGradient({toQColor(a), toQColor(b), toQColor(b)}));
  view.update();
}

ScreenActorsMemberViewController::ScreenActorsMemberViewController(Game& game) : game_(game) {}

void ScreenActorsMemberViewController::loadView() {
  mainView = makeCard(this, "mainView", palette::unionCard, 0);
  auto* screen = new QVBoxLayout(this);
  screen->setContentsMargins(0, 0, 0, 0);
  screen->addWidget(mainView);
  auto* layout = new QVBoxLayout(mainView);
  layout->setContentsMargins(20, 16, 20, 24);
  layout->setSpacing(14);
  Button* close = makeCloseButton(mainView);
  auto* bar = new QHBoxLayout();
  bar->addWidget(close);
  bar->addStretch(1);
  layout->addLayout(bar);

  cardView = makeCard(mainView, "cardView", kWhite, 15);
  auto* card = new QGridLayout(cardView);
  card->setContentsMargins(18, 18, 18, 18);
  card->setVerticalSpacing(10);
  imageView = new ImageView(cardView);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setImageNamed("screenActorsUnion");
  imageView->setFixedSize(64, 64);
  // A long name wraps rather than running off the card.
  membershipTitleLabel = makeLabel(cardView, "membershipTitleLabel");
  membershipTitleLabel->setFontName(kDemiBold, TextSize::Title2);
  membershipDetailLabel = makeLabel(cardView, "membershipDetailLabel");
  membershipDetailLabel->setText("SCREEN ACTORS UNION • MEMBER");
  membershipDetailLabel->setFontName(kMedium, TextSize::Caption);
  card->addWidget(imageView, 0, 0, 2, 1);
  card->addWidget(membershipTitleLabel, 0, 1);
  card->addWidget(membershipDetailLabel, 1, 1);

  // The value pointers, their object names and the captions below all share index i.
  const std::pair<Label**, const char*> values[] = {
      {&memberSinceLabel, "memberSinceLabel"},       {&unionRolesLabel, "unionRolesLabel"},
      {&principalRolesLabel, "principalRolesLabel"}, {&workDuesLabel, "workDuesLabel"},
      {&monthlyDuesLabel, "monthlyDuesLabel"},       {&residualsPaidLabel, "residualsPaidLabel"}};
  const char* captions[] = {"MEMBER SINCE",   "UNION ROLES",  "PRINCIPAL ROLES",
                            "WORK DUES PAID", "MONTHLY DUES", "RESIDUALS PAID"};
  // The figures are a grid of their own across the card, not in the picture's narrow column.
  auto* figures = new QGridLayout();
  figures->setVerticalSpacing(Spacing::Tight);
  figures->setHorizontalSpacing(Spacing::Loose);
  figures->setColumnStretch(0, 1);
  figures->setColumnStretch(1, 1);
  card->addLayout(figures, 2, 0, 1, 2);
  for (int i = 0; i < 6; ++i) {
    Label* caption = makeLabel(cardView, (std::string("captionLabel") + std::to_string(i + 1)).c_str(), 1);
    caption->setText(captions[i]);
    caption->setFontName(kMedium, TextSize::Tiny);
    Label* value = makeLabel(cardView, values[i].second, 1);
    value->setFontName(kDemiBold, TextSize::Title3);
    *values[i].first = value;
    // Each figure goes to column i % 2, with its caption on row (i/2)*2 and its value one row
    // below. For example, i=3 (WORK DUES PAID) lands in column 1, rows 2 and 3, so the six figures
    // form three caption/value pairs per column.
    const int row = (i / 2) * 2;
    figures->addWidget(caption, row, i % 2);
    figures->addWidget(value, row + 1, i % 2);
  }
  layout->addWidget(cardView);
  layout->addStretch(1);
  close->onTap([this] { closeButton(); });
}

void ScreenActorsMemberViewController::viewDidLoad() {
  // memberSince is loaded only when the store holds the key; otherwise the state keeps the value
  // it already had.
  if (game_.store.hasKey("memberSince")) game_.load(&GameState::memberSince);
  // The gradients need the views built by loadView, so they are added here rather than there.
  addBackdropGradient(*mainView, colorTopDarkYellow, colorBottomDarkGrey);
  addCardGradient(*cardView, colorWhite, colorTopLightYellow);
  imageView->setCornerRadius(32);
  cardView->setCornerRadius(15);
  fillMembershipCard();
}

void ScreenActorsMemberViewController::fillMembershipCard() {
  const NumberFormatter currency = wholeCurrencyFormatter();
  membershipTitleLabel->setText(upperCase(game_.state.myName));
  memberSinceLabel->setText(std::to_string(game_.state.memberSince));
  workDuesLabel->setAttributedText(
      AttributedString(currency.format(game_.state.workDuesPaidSAG), face(kDemiBold, TextSize::Title3)));
  unionRolesLabel->setText(std::to_string(unionRoleCount(game_.allAuditionList)));
  principalRolesLabel->setText(std::to_string(unionPrincipalRoleCount(game_.allAuditionList)));
  monthlyDuesLabel->setText(currency.format(kUnionWeeklyDues));
  // The residuals total is recomputed from the weekly earnings list each time the card is filled.
  residualsPaidLabel->setText(currency.format(totalResidualsPaid(game_.allWeeklyEarnings)));
}

void ScreenActorsMemberViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
