#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace lumora {

// A multi-line text box with the phone's editing callbacks.
class TextView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextView(QWidget* parent = nullptr);

  std::string textValue() const { return toPlainText().toStdString(); }
  void setTextValue(const std::string& text);
  void setTextColor(const QColor& color);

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

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void beginEditing();
  void endEditing();
  bool firstResponder_ = false;
  bool settingText_ = false;
};

}  // namespace lumora
