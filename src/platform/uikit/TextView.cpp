#include "platform/uikit/TextView.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Style.hpp"

namespace lumora {

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent) {
  setFont(uiFont("Avenir Next Medium", 15));
  setFrameShape(QFrame::NoFrame);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!settingText_ && onDidChange) runAsAction(this, onDidChange);
  });
}

void TextView::setTextValue(const std::string& text) {
  // Setting the text from code is not an edit, as on the phone.
  settingText_ = true;
  setPlainText(QString::fromStdString(text));
  settingText_ = false;
}

void TextView::setTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

void TextView::becomeFirstResponder() {
  setFocus(Qt::OtherFocusReason);
  beginEditing();
}

void TextView::resignFirstResponder() {
  if (hasFocus()) clearFocus();
  endEditing();
}

void TextView::typeText(const std::string& text) {
  beginEditing();
  setPlainText(QString::fromStdString(text));
}

void TextView::beginEditing() {
  if (firstResponder_) return;
  firstResponder_ = true;
  if (onDidBeginEditing) runAsAction(this, onDidBeginEditing);
}

void TextView::endEditing() {
  if (!firstResponder_) return;
  firstResponder_ = false;
  if (onDidEndEditing) runAsAction(this, onDidEndEditing);
}

void TextView::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  beginEditing();
}

void TextView::keyPressEvent(QKeyEvent* event) {
  const bool newline = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const std::string typed = newline ? std::string("\n") : event->text().toStdString();
  if (shouldChangeText && !typed.empty() && !shouldChangeText(typed)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextView::insertFromMimeData(const QMimeData* source) {
  if (shouldChangeText && source->hasText() && !shouldChangeText(source->text().toStdString())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

void TextView::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason) endEditing();
}

}  // namespace lumora
