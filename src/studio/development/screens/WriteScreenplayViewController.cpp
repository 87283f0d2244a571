/*
 * Builds the screenplay-writing screen in code, fills it with defaults, and turns the player's
 * choices into a ScreenplayDraft that it runs through kWriteScreenplayAction. loadView creates the
 * widgets and wires taps and value changes to the action methods. viewDidLoad then sets the
 * placeholders, default segments, energy and writing-time labels, and makes this controller the
 * genre picker's data source and delegate. The picker, the two segmented controls and the plot box
 * write into selectedGenre, selectedAgeRating, selectedMedia and plotPlaceholderShown_, and
 * createButtonAction reads them at the moment of the tap. loadView must run before viewDidLoad,
 * which dereferences every outlet loadView assigns.
 */
#include "studio/development/screens/WriteScreenplayViewController.hpp"

#include <algorithm>

#include "platform/foundation/Console.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"
#include "state/Game.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/ScreenplayWriting.hpp"
#include "studio/development/screens/ScreenplayCaption.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

// genres is copied once from screenplayGenres(). The picker's row count and row indices both refer
// to this copy, so it must stay unchanged after viewDidLoad reloads the picker.
WriteScreenplayViewController::WriteScreenplayViewController(Game& game)
    : genres(screenplayGenres()), game_(game) {}

// This only creates and places widgets; texts, defaults and the picker wiring wait for
// viewDidLoad. Every outlet starts null and is assigned here.
void WriteScreenplayViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = columnLayout(this, Spacing::WideMargin, Spacing::Loose);
  Button* close = makeCloseButton(this);
  headerLabel = lightLabel(this, "headerLabel", 1);
  headerLabel->setFontName(kDemiBold, TextSize::Title2);
  headerLabel->setAlignment(Qt::AlignHCenter);
  headerLabel->setText("✍️ New Screenplay");
  energyCostLabel = lightLabel(this, "energyCostLabel", 1);
  energyCostLabel->setFontName(kDemiBold, TextSize::Callout);
  auto* bar = makeTopBar(close, headerLabel);
  bar->addWidget(energyCostLabel);
  layout->addLayout(bar);

  sceenplayTitleTextField = outlet(new TextField(this), "sceenplayTitleTextField");
  sceenplayTitleTextField->setFont(uiFont(kDemiBold, TextSize::Headline));
  sceenplayTitleTextField->setMinimumHeight(40);
  sceenplayTitleTextField->setTextColor(toQColor(palette::whiteUI));
  layout->addWidget(sceenplayTitleTextField);
  screenplayTextField = outlet(new TextView(this), "screenplayTextField");
  screenplayTextField->setMinimumHeight(110);
  screenplayTextField->setBackgroundColor(toQColor(palette::charcoal));
  // A stretch factor of 1 gives the plot box whatever height the fixed rows leave over.
  layout->addWidget(screenplayTextField, 1);

  layout->addWidget(screenplayCaption(this, "genreCaption", "GENRE"));
  genrePicker = outlet(new PickerView(this), "genrePicker");
  genrePicker->setMinimumHeight(110);
  layout->addWidget(genrePicker);
  layout->addWidget(screenplayCaption(this, "ageRatingCaption", "AGE RATING"));
  // segmentChanged maps the selected index through ageRatingForSegment, and viewDidLoad selects
  // index 0, the slot of the default selectedAgeRating "G". So the order of these titles matters.
  segmentControl = outlet(new SegmentedControl({"G", "PG", "PG-13", "R", "NC-17"}, this), "segmentControl");
  layout->addWidget(segmentControl);
  // mediaSegmentChanged stores 1 only for index 1; any other index stores 0.
  mediaSegmentControl = outlet(new SegmentedControl({"Film", "TV-Series"}, this), "mediaSegmentControl");
  layout->addWidget(mediaSegmentControl);

  auto* estimate = new QHBoxLayout();
  estimate->addWidget(screenplayCaption(this, "writingTimeCaption", "WRITING TIME"));
  estimatedTimeLabel = makeLabel(this, "estimatedTimeLabel", 1);
  estimatedTimeLabel->setFontName(kDemiBold, TextSize::Callout);
  estimatedTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  estimate->addWidget(estimatedTimeLabel, 1);
  layout->addLayout(estimate);
  createButton = tileButton(this, "CREATE 10", toQColor(palette::whiteUI), 44, TextSize::Headline);
  createButton->setObjectName(QStringLiteral("createButton"));
  createButton->setTitleColor(toQColor(palette::blackUI));
  layout->addWidget(createButton);

  close->onTap([this] { closeButton(); });
  createButton->onTap([this] { createButtonAction(); });
  segmentControl->onValueChanged = [this] { segmentChanged(); };
  mediaSegmentControl->onValueChanged = [this] { mediaSegmentChanged(); };
  // Only the start of editing is reported, and the placeholder is cleared there rather than on
  // each keystroke.
  screenplayTextField->onDidBeginEditing = [this] { textViewDidBeginEditing(); };
}

void WriteScreenplayViewController::viewDidLoad() {
  sceenplayTitleTextField->setPlaceholder("What's the title of your screenplay?",
                                          toQColor(palette::standardGrey));
  sceenplayTitleTextField->setAutocapitalization(TextField::Autocapitalization::Words);
  // The grey sentence is real text in the box. plotPlaceholderShown_ marks it so that
  // textViewDidBeginEditing can clear it once.
  screenplayTextField->setTextValue(kPlotPlaceholder);
  screenplayTextField->setTextColor(toQColor(palette::standardGrey));
  plotPlaceholderShown_ = true;
  // Index 0 in both controls matches the field defaults, "G" and 0, so the screen and the draft
  // agree before the player changes anything.
  segmentControl->setSelectedSegmentIndex(0);
  mediaSegmentControl->setSelectedSegmentIndex(0);
  styleSegments(segmentControl);
  styleSegments(mediaSegmentControl);

  // Shows totalEnergyAvailable, read once here, so the label does not refresh while the screen
  // stays open.
  energyCostLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  createButton->setSystemImage("bolt.fill");
  createButton->setImageAfterTitle(true);
  // The estimate depends only on talentTrait9 and supplies both the text and its colour.
  const WritingWeeksEstimate estimate = writingWeeksEstimate(game_.state.talentTrait9);
  estimatedTimeLabel->setText(estimate.text);
  estimatedTimeLabel->setTextColor(estimate.color);
  createButton->setCornerRadius(20);

  // The data source and delegate are set before reloadAllComponents so that the reload asks this
  // controller for rows.
  genrePicker->setDataSource(this);
  genrePicker->setDelegate(this);
  genrePicker->reloadAllComponents();
  // The picker shows the genre an untouched screen writes, not its first row.
  if (const auto shown = std::find(genres.begin(), genres.end(), selectedGenre); shown != genres.end())
    genrePicker->selectRow(int(shown - genres.begin()), 0);
  // The title field takes focus at once, and a tap on the view ends editing through didTapView.
  sceenplayTitleTextField->becomeFirstResponder();
  new TapGestureRecognizer(this, [this] { didTapView(); });
}

// This is applied again after every segment change. The call with false styles the other titles in
// medium white, and the call with true styles the chosen one in demi-bold background colour on a
// white tint.
void WriteScreenplayViewController::styleSegments(SegmentedControl* control) {
  control->setSelectedSegmentTintColor(toQColor(whitePaletteUI));
  control->setTitleAttributes(uiFont(kMedium, TextSize::Footnote), toQColor(whitePaletteUI), false);
  control->setTitleAttributes(uiFont(kDemiBold, TextSize::Footnote), toQColor(backgroundPaletteUI), true);
}

int WriteScreenplayViewController::numberOfRowsInComponent(PickerView&, int) {
  return int(genres.size());
}

// Each call builds a new label parented to the picker. It shows the genre upper-cased byte by
// byte, for example "Sci-Fi" becomes "SCI-FI".
Label* WriteScreenplayViewController::viewForRow(PickerView& picker, int row, int) {
  Label* label = lightLabel(&picker, "genreRow", 1);
  label->setFontName(kMedium, TextSize::Footnote);
  label->setAlignment(Qt::AlignHCenter);
  std::string upper = genres[std::size_t(row)];
  // The unsigned char parameter keeps bytes above 127 from reaching std::toupper as negative
  // values.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  label->setText(upper);
  return label;
}

// An out-of-range row is ignored, so selectedGenre keeps its last valid value, which starts as
// "Drama".
void WriteScreenplayViewController::didSelectRow(PickerView&, int row, int) {
  if (row < 0 || std::size_t(row) >= genres.size()) return;
  selectedGenre = genres[std::size_t(row)];
  consolePrint(selectedGenre);
}

void WriteScreenplayViewController::segmentChanged() {
  // An index that ageRatingForSegment gives no rating for leaves selectedAgeRating unchanged.
  if (const auto rating = ageRatingForSegment(segmentControl->selectedSegmentIndex()))
    selectedAgeRating = *rating;
  styleSegments(segmentControl);
}

void WriteScreenplayViewController::mediaSegmentChanged() {
  // Index 1 stores 1. Index 0, or any other index such as no selection, stores 0.
  selectedMedia = mediaSegmentControl->selectedSegmentIndex() == 1 ? 1 : 0;
  styleSegments(mediaSegmentControl);
}

void WriteScreenplayViewController::didTapView() {
  endEditing();
}

void WriteScreenplayViewController::textViewDidBeginEditing() {
  // This runs on every start of editing but clears text only while the flag is set, so text the
  // player typed survives returning to the box.
  if (!plotPlaceholderShown_) return;
  plotPlaceholderShown_ = false;
  screenplayTextField->setTextValue("");
  screenplayTextField->setTextColor(toQColor(palette::whiteUI));
}

void WriteScreenplayViewController::createButtonAction() {
  // Availability is checked first with an empty choice, so an unmet condition alerts before the
  // fields are read or the button bounces.
  if (const Verdict verdict = kWriteScreenplayAction.available(game_, {}); !verdict) {
    present(noticeAlert(verdict));
    return;
  }
  tapBounceWithHaptic(createButton);
  screenplayTitle = sceenplayTitleTextField->textValue();
  screenplayPlot = screenplayTextField->textValue();
  ScreenplayDraft draft;
  draft.title = screenplayTitle;
  draft.plot = screenplayPlot;
  draft.genre = selectedGenre;
  draft.ageRating = selectedAgeRating;
  draft.typeOfMedia = selectedMedia;
  // runAction judges the whole draft. A failing verdict keeps the screen open with the entries for
  // another try, and a passing one dismisses it.
  const ActionOutcome outcome = runAction(game_, kWriteScreenplayAction, draftChoice(draft), this);
  if (!outcome.verdict) {
    // Only one alert: the title's, when both are missing.
    if (screenplayTitle.empty()) sceenplayTitleTextField->setTextValue("");
    if (screenplayPlot.empty()) screenplayTextField->setTextValue("");
    present(noticeAlert(outcome.verdict));
    return;
  }
  dismiss();
}

void WriteScreenplayViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
