#pragma once

#include <QWidget>

namespace lumora {

// A thin bar showing progress from 0 to 1.
class ProgressView : public QWidget {
  Q_OBJECT
 public:
  explicit ProgressView(QWidget* parent = nullptr);

  double progress() const { return progress_; }
  void setProgress(double progress);  // clamped to 0...1; not-a-number counts as 0
  void setProgressTintColor(const QColor& color);
  void setTrackTintColor(const QColor& color);

  QSize sizeHint() const override { return QSize(150, 4); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double progress_ = 0;
  QColor tint_{0, 122, 255};
  QColor track_{229, 229, 234};
};

}  // namespace lumora
