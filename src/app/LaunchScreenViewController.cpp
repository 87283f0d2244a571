/*
 * Builds the launch screen in two steps: loadView creates the title, subtitle and start button and
 * stacks them in a vertical layout, then viewDidLoad styles them over a gradient. viewDidLoad uses
 * the outlet fields set in loadView, so it must run after it.
 */
#include "app/LaunchScreenViewController.hpp"

#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "ui/common/FeedbackUi.hpp"

namespace lumora {

void LaunchScreenViewController::loadView() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 120, 24, 80);
  layout->setSpacing(18);
  titleLabel = outlet(new Label(this), "titleLabel");
  subtitleLabel = outlet(new Label(this), "subtitleLabel");
  startButton = outlet(new Button(this), "startButton");
  layout->addWidget(titleLabel);
  layout->addWidget(subtitleLabel);
  // The stretch takes all spare height, which keeps the labels near the top and pushes the start
  // button down to the bottom margin.
  layout->addStretch(1);
  layout->addWidget(startButton);
}

void LaunchScreenViewController::viewDidLoad() {
  insertGradient(GradientLayer{{QColor(255, 140, 163), QColor(168, 237, 199)}, {0, 1}, {1, 0}, {}});
  titleLabel->setText("🎬 Lumora 🎬");
  titleLabel->setFont(uiFont(boldFontName(), 40));
  titleLabel->setAlignment(Qt::AlignHCenter);
  titleLabel->setAdjustsFontSizeToFitWidth(true);
  subtitleLabel->setText("From student films to your own studio ⭐️");
  subtitleLabel->setFont(uiFont("Avenir Next Medium", 17));
  subtitleLabel->setAlignment(Qt::AlignHCenter);
  subtitleLabel->setNumberOfLines(0);
  startButton->setTitle("START YOUR CAREER");
  startButton->setTitleColor(QColor(Qt::black));
  startButton->setBackgroundColor(QColor(255, 255, 255, 220));
  startButton->setCornerRadius(18);
  startButton->setMinimumHeight(56);
  // The tap only plays the bounce and haptic on the button itself.
  startButton->onTap([this] { tapBounceWithHaptic(startButton); });
}

}  // namespace lumora
