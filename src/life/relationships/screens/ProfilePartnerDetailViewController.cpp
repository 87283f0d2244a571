/*
 * Shows the current partner's profile without changing anything. loadView builds a close bar, a
 * round picture, and a white card holding one rich-text details label and three captioned bars.
 * viewDidLoad rounds the corners and calls showPartnerProfile, which asks partnerProfile(game_)
 * for the data once and writes it into those widgets. Close dismisses the screen.
 */
#include "life/relationships/screens/ProfilePartnerDetailViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/Partner.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ProfilePartnerDetailViewController::ProfilePartnerDetailViewController(Game& game) : game_(game) {}

void ProfilePartnerDetailViewController::loadView() {
  setBackgroundColor(toQColor(palette::groupedBackground));
  auto* outer = columnLayout(this, 0, 0);
  auto* top = new QHBoxLayout();
  top->setContentsMargins(Spacing::Margin, Spacing::Margin, Spacing::Margin, 0);
  closeButtonControl_ = makeCloseButton(this);
  top->addWidget(closeButtonControl_);
  top->addStretch(1);
  outer->addLayout(top);
  QVBoxLayout* column = makeScrollingColumn(this, outer);

  auto* picture = new QHBoxLayout();
  profilePartnerImage = outlet(new ImageView(this), "profilePartnerImage");
  profilePartnerImage->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  profilePartnerImage->setFixedSize(110, 110);
  // This placeholder stays when partnerProfile returns nothing, because showPartnerProfile then
  // exits before setting an image.
  profilePartnerImage->setImageNamed("emptyProfileMale.png");
  picture->addStretch(1);
  picture->addWidget(profilePartnerImage);
  picture->addStretch(1);
  column->addLayout(picture);

  summaryView = makeCard(this, "summaryView", palette::whiteUI, 10);
  auto* inside = columnLayout(summaryView, Spacing::Margin, Spacing::Standard);
  partnerDetailLabel = makeLabel(summaryView, "partnerDetailLabel", 0);
  partnerDetailLabel->setFontName(kRegular, TextSize::Subhead);
  partnerDetailLabel->setTextColor(palette::blackUI);
  inside->addWidget(partnerDetailLabel);
  // Each tuple pairs a member pointer with its object name and caption, so the three bars share
  // one construction; the loop writes through the pointer to fill progressBar1 to progressBar3.
  for (auto [bar, name, caption] : {std::tuple{&progressBar1, "progressBar1", "Beauty"},
                                    std::tuple{&progressBar2, "progressBar2", "Intelligence"},
                                    std::tuple{&progressBar3, "progressBar3", "Personality"}}) {
    inside->addWidget(figureCaption(summaryView, caption));
    *bar = outlet(new ProgressView(summaryView), name);
    (*bar)->setFixedHeight(10);
    (*bar)->setProgressTintColor(toQColor(palette::fxyPink));
    inside->addWidget(*bar);
  }
  column->addWidget(summaryView);
  column->addStretch(1);
  closeButtonControl_->onTap([this] { closeButton(); });
}

void ProfilePartnerDetailViewController::viewDidLoad() {
  fontString = kRegular;
  summaryView->setCornerRadius(10);
  // Half the 110-pixel side, so the picture is drawn as a circle.
  profilePartnerImage->setCornerRadius(55);
  showPartnerProfile();
}

void ProfilePartnerDetailViewController::showPartnerProfile() {
  const auto profile = partnerProfile(game_);
  // With no profile, the details label stays empty and the bars are left unset.
  if (!profile) return;
  const TextAttributes heading = face(kDemiBold, TextSize::Subhead, palette::blackUI);
  const TextAttributes value = face(fontString, TextSize::Subhead, palette::blackUI);
  AttributedString details;
  // Appends one entry as a label in the heading face followed by its value in fontString's face;
  // each value except the last carries its own newline, so every entry sits on its own line.
  auto line = [&](const std::string& label, const std::string& text) {
    details.append(label, heading);
    details.append(text, value);
  };
  line("Status: ", profile->status + "\n");
  line("Age: ", std::to_string(profile->age) + "\n");
  line("Together For: ", profile->together + "\n");
  line("Occupation: ", profile->occupation + "\n");
  line("Type: ", profile->type + "\n");
  // The rating is a number turned into text, so a rating of 7 reads "A Perfect: 7".
  line("A Perfect: ", std::to_string(profile->rating) + "\n");
  line("Loves: ", profile->loves + "\n");
  line("❤️", " " + profile->favorite);
  partnerDetailLabel->setAttributedText(details);
  profilePartnerImage->setImageNamed(profile->image);
  progressBar1->setProgress(profile->beauty);
  progressBar2->setProgress(profile->intelligence);
  progressBar3->setProgress(profile->personality);
}

void ProfilePartnerDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
