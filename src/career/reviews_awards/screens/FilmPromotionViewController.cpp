/*
 * Runs the talk-show screen. loadView lays out an icon and a hype-info button, the title and hype
 * lines, an answer box and the answer and skip buttons. viewDidLoad styles the answer button and
 * fills the page from the talk-show action. It then routes Return through shouldChangeText,
 * focuses the answer box and installs a tap that closes the keyboard. Answer sends the typed text
 * with the answer action and skip sends the skip action; both dismiss the screen.
 */
#include "career/reviews_awards/screens/FilmPromotionViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/reviews_awards/ReviewActions.hpp"
#include "career/reviews_awards/TalkShow.hpp"
#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/TextView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

FilmPromotionViewController::FilmPromotionViewController(Game& game) : game_(game) {}
// Defined here rather than in the header so that the unique_ptr member is destroyed where
// TapGestureRecognizer is a complete type; the header only forward-declares it.
FilmPromotionViewController::~FilmPromotionViewController() = default;

void FilmPromotionViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(Spacing::WideMargin, Spacing::WideMargin, Spacing::WideMargin,
                             Spacing::WideMargin);
  column->setSpacing(Spacing::Loose);

  auto* top = new QHBoxLayout();
  imageView = new ImageView(this);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setFixedSize(44, 44);
  // Opens the hype explanation through infoButton1.
  infoButton = makeButton(this, "infoButton1", "WHAT IS HYPE?");
  infoButton->setTitleFontName(kDemiBold, TextSize::Footnote);
  infoButton->setTitleColor(palette::faintText);
  top->addWidget(imageView);
  top->addStretch(1);
  top->addWidget(infoButton);
  column->addLayout(top);

  titleLabel = makeLabel(this, "titleLabel", 0);
  titleLabel->setTextColor(palette::whiteUI);
  column->addWidget(titleLabel);
  hypeAmountLabel = makeLabel(this, "hypeAmountLabel", 1);
  hypeAmountLabel->setFontName(kBold, TextSize::Headline);
  hypeAmountLabel->setTextColor(palette::paleYellowPaletteUI);
  column->addWidget(hypeAmountLabel);

  textView = new TextView(this);
  textView->setObjectName(QStringLiteral("textView"));
  textView->setPlaceholderText(QStringLiteral("Your answer..."));
  textView->setMinimumHeight(120);
  column->addWidget(textView, 1);

  answerButton = makeButton(this, "answerButton", "ANSWER");
  answerButton->setTitleFontName(kDemiBold, TextSize::Callout);
  answerButton->setTitleColor(palette::blackUI);
  answerButton->setMinimumHeight(44);
  column->addWidget(answerButton);
  // Created without a title. Its text and arrow are set only in setUpTalkShow, once a talk show
  // has come back.
  skipButton = makeButton(this, "skipButton");
  skipButton->setTitleFontName(kDemiBold, TextSize::Subhead);
  skipButton->setTitleColor(palette::whiteUI);
  skipButton->setTintColor(palette::whiteUI);
  column->addWidget(skipButton, 0, Qt::AlignRight);

  answerButton->onTap([this] { answerButtonAction(); });
  skipButton->onTap([this] { skipButtonAction(); });
  infoButton->onTap([this] { infoButton1(); });
}

void FilmPromotionViewController::viewDidLoad() {
  answerButton->setCornerRadius(20);
  answerButton->setBackgroundColor(purplePaletteUI);
  setUpTalkShow();
  // The text view asks before each change, which lets Return end editing instead of adding a line.
  textView->shouldChangeText = [this](const std::string& replacement) {
    return shouldChangeText(replacement);
  };
  // Focuses the answer box so typing can start at once.
  textView->becomeFirstResponder();
  // Owned by tap_ so it lives as long as the screen. A tap on the view ends editing.
  tap_ = std::make_unique<TapGestureRecognizer>(this, [this] { didTapView(); });
}

void FilmPromotionViewController::setUpTalkShow() {
  const ActionOutcome outcome = runAction(game_, kTalkShowAction, {}, this);
  // Any other outcome leaves the labels empty, the skip button untitled and totalHype at 0.
  if (!outcome.holds<TalkShow>()) return;
  const TalkShow show = outcome.valueOr(TalkShow{});
  totalHype = show.totalHype;
  // Show name in bold, then on a new line the question, smaller and grey.
  titleLabel->setAttributedText(
      AttributedString(show.showName, face(kBold, TextSize::Title3))
          .append("\n" + show.question, face(kDemiBold, TextSize::Subhead, palette::standardGrey)));
  hypeAmountLabel->setText(show.hypeText);
  skipButton->setTitle("SKIP  ");
  skipButton->setSystemImage("arrow.right.circle.fill");
  skipButton->setImageAfterTitle(true);
  imageView->setSystemImage("star.circle.fill", toQColor(yellowPaletteUI));
}

bool FilmPromotionViewController::shouldChangeText(const std::string& replacement) {
  // Only a change that is exactly one newline is blocked. A paste of several characters that
  // includes a newline still goes through.
  if (replacement != "\n") return true;
  endEditing();
  return false;
}

void FilmPromotionViewController::didTapView() {
  endEditing();
}

void FilmPromotionViewController::skipButtonAction() {
  runAction(game_, kSkipTalkShowAction, {}, this);
  dismiss();
  tapBounceWithHaptic(skipButton);
}

void FilmPromotionViewController::answerButtonAction() {
  tapBounceWithHaptic(answerButton);
  // The text is kept in answerString as it was when sent.
  answerString = textView->textValue();
  // The typed answer is the action's argument; the skip action gets none.
  runAction(game_, kAnswerTalkShowAction, answerString, this);
  dismiss();
}

void FilmPromotionViewController::infoButton1() {
  // One button, which closes the alert.
  present(
      AlertController("🧐 Hype 🧐",
                      "\nHype is based off the number of fans and followers you have and contributes to the "
                      "popularity of a film or TV series. The higher popularity, the better it will perform "
                      "at the box office and be syndicated by a network.")
          .addAction("👍"));
}

}  // namespace lumora
