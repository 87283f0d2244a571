#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

namespace lumora {

// A multi-line text box with the phone's editing callbacks, framed by an edge that shows on its
// page, so a player sees where to type.
class TextView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextView(QWidget* parent = nullptr);

  std::string textValue() const;
  void setTextValue(const std::string& text);
  void setTextColor(const QColor& color);
  // The box behind the text (white unless set).
  void setBackgroundColor(const QColor& color);

  void becomeFirstResponder();
  void resignFirstResponder();
  bool isFirstResponder() const { return firstResponder_; }

  std::function<void()> onDidBeginEditing;
  std::function<void()> onDidChange;
  std::function<void()> onDidEndEditing;
  // Asked before typed or pasted text enters (the return key asks with "\n"); false keeps it
  // out.
  std::function<bool(const std::string& replacement)> shouldChangeText;

  void typeText(const std::string& text);

  // A paragraph longer than this is shown as blocks of about this many characters.
  static constexpr int kMostBlockLength = 1000;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void fill(const QString& text);
  void followChange(int position, int removed, int added);
  // The text between two document positions, without the separators that are not the player's.
  QString textBetween(int from, int to) const;
  void beginEditing();
  void endEditing();
  bool firstResponder_ = false;
  bool settingText_ = false;
  // Where a long paragraph was cut into blocks: the positions of the block separators that are
  // not in the text, in order.
  std::vector<int> cuts_;
};

}  // namespace lumora
