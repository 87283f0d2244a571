#pragma once

#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Color.hpp"

namespace lumora {

// A one-line text field with the phone's editing callbacks. Any text is accepted as typed. It
// stands on a line that shows on its page, so a player sees where to type.
class TextField : public QLineEdit {
  Q_OBJECT
 public:
  enum class KeyboardType { Default, NumberPad, DecimalPad };
  // Words: the keyboard shifts for the first letter of each word; the player's other letters,
  // pasted text and text set by the game stay as they are.
  enum class Autocapitalization { None, Words };

  explicit TextField(QWidget* parent = nullptr);

  std::string textValue() const { return text().toStdString(); }
  void setTextValue(const std::string& text) { setText(QString::fromStdString(text)); }
  void setPlaceholder(const std::string& text, const QColor& color = QColor(142, 142, 147));
  // The colour of the text typed or set (black unless set).
  void setTextColor(const QColor& color);
  std::string placeholder() const { return placeholderText().toStdString(); }
  void setKeyboardType(KeyboardType type) { keyboard_ = type; }
  KeyboardType keyboardType() const { return keyboard_; }
  void setAutocapitalization(Autocapitalization mode) { autocapitalization_ = mode; }
  Autocapitalization autocapitalization() const { return autocapitalization_; }

  // The keyboard comes up for this field (focus) / goes away.
  void becomeFirstResponder();
  void resignFirstResponder();
  bool isFirstResponder() const { return firstResponder_; }

  // Callbacks, each run as a player action.
  std::function<void()> onEditingChanged;
  std::function<void()> onDidBeginEditing;
  std::function<void()> onDidEndEditing;
  std::function<bool()> onShouldReturn;  // return key; true ends editing

  // What a player's typing does: begins editing, replaces the text (as the keyboard types it),
  // reports the change.
  void typeText(const std::string& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void beginEditing();
  void endEditing();
  bool atWordStart() const;
  KeyboardType keyboard_ = KeyboardType::Default;
  Autocapitalization autocapitalization_ = Autocapitalization::None;
  bool firstResponder_ = false;
};

// An alert's field (outlet "qt_alertTextField"): each change is written to `typed`.
TextField* alertTextField(QWidget* parent, std::shared_ptr<std::string> typed,
                          const std::string& placeholder);

}  // namespace lumora
