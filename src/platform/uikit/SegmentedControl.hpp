#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace lumora {

// A row of segments, one selected. A tap changes the selection and reports it; setting it
// from code reports nothing, as on the phone.
class SegmentedControl : public QWidget {
  Q_OBJECT
 public:
  explicit SegmentedControl(std::vector<std::string> titles = {}, QWidget* parent = nullptr);

  void setTitles(std::vector<std::string> titles);
  const std::vector<std::string>& titles() const { return titles_; }
  int numberOfSegments() const { return int(titles_.size()); }
  int selectedSegmentIndex() const { return selected_; }
  void setSelectedSegmentIndex(int index);
  std::string selectedTitle() const;

  void setSelectedSegmentTintColor(const QColor& color);
  QColor selectedSegmentTintColor() const { return tint_; }
  // Title looks for the normal and the selected segment.
  void setTitleAttributes(const QFont& font, const QColor& color, bool forSelected);

  QFont titleFont(bool selected) const { return selected ? selectedFont_ : normalFont_; }
  QColor titleColor(bool selected) const { return selected ? selectedColor_ : normalColor_; }
  // Where segment `index` draws its title, in the control's coordinates.
  QRectF titleRect(int index) const;
  // The track behind the unselected segments: the system's translucent grey on the page, made
  // lighter or darker where the unselected titles would not read on it.
  QColor trackColor() const;
  // Off: the control draws its track and selection only (the layout checks read what is behind
  // the titles).
  void setDrawsText(bool draws) {
    drawsText_ = draws;
    update();
  }

  std::function<void()> onValueChanged;  // run as a player action
  // What a tap on segment `index` does.
  void tapSegment(int index);

  QSize sizeHint() const override { return QSize(200, 32); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRectF segmentRect(int index) const;

  std::vector<std::string> titles_;
  bool drawsText_ = true;
  int selected_ = 0;
  QColor tint_{Qt::white};
  QFont normalFont_, selectedFont_;
  QColor normalColor_{Qt::black}, selectedColor_{Qt::black};
};

}  // namespace lumora
