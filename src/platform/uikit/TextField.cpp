/*
 * A one-line text field that reports editing as the phone does. Focus, the keyboard methods and
 * typeText all go through beginEditing and endEditing, which flip firstResponder_ and run each
 * callback only when the state changes, so begin and end come once each however editing starts or
 * stops. In word mode a key press that starts a word is capitalised before QLineEdit sees it. A
 * bottom line marks where to type unless a screen restyles the field. alertTextField binds a field
 * to a shared string.
 */
#include "platform/uikit/TextField.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <limits>

#include "platform/foundation/TextTransforms.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/View.hpp"

namespace lumora {

namespace {
// The line the text stands on is drawn over the transparent border (see paintEvent).
const QString kOwnLook =
    QStringLiteral("QLineEdit { background: transparent; border: none; border-bottom: 1px solid transparent; }");
}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  setFont(uiFont("Avenir Next Medium", 17));
  setFrame(false);
  // Qt cuts a line edit's text at 32,767 characters without a word; a name or a title keeps all of it.
  setMaxLength(std::numeric_limits<int>::max());
  setStyleSheet(kOwnLook);
  // textEdited fires only for the player's edits, not for setText, so text set by code reports no
  // change.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (onEditingChanged) runAsAction(this, onEditingChanged);
  });
  connect(this, &QLineEdit::returnPressed, this, [this] {
    // Without onShouldReturn, return ends editing.
    bool end = true;
    if (onShouldReturn) runAsAction(this, [&] { end = onShouldReturn(); });
    if (end) resignFirstResponder();
  });
}

void TextField::setPlaceholder(const std::string& text, const QColor& color) {
  setPlaceholderText(QString::fromStdString(text));
  QPalette p = palette();
  p.setColor(QPalette::PlaceholderText, color);
  setPalette(p);
}

void TextField::setTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

void TextField::becomeFirstResponder() {
  // Focus also triggers beginEditing in focusInEvent; the guard in beginEditing keeps the callback
  // to one run.
  setFocus(Qt::OtherFocusReason);
  beginEditing();
}

void TextField::resignFirstResponder() {
  if (hasFocus()) clearFocus();
  endEditing();
}

void TextField::typeText(const std::string& text) {
  beginEditing();
  // setText emits no textEdited, so the change is reported below by hand.
  setText(QString::fromStdString(
      autocapitalization_ == Autocapitalization::Words ? capitalizingWordStarts(text) : text));
  if (onEditingChanged) runAsAction(this, onEditingChanged);
}

void TextField::beginEditing() {
  if (firstResponder_) return;
  firstResponder_ = true;
  if (onDidBeginEditing) runAsAction(this, onDidBeginEditing);
}

void TextField::endEditing() {
  if (!firstResponder_) return;
  firstResponder_ = false;
  if (onDidEndEditing) runAsAction(this, onDidEndEditing);
}

bool TextField::atWordStart() const {
  // Typing replaces a selection, so its start counts: after "ab |" the previous character is a
  // space, so a word starts.
  const int at = hasSelectedText() ? selectionStart() : cursorPosition();
  return at == 0 || text().at(at - 1).isSpace();
}

void TextField::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (autocapitalization_ == Autocapitalization::Words && !typed.isEmpty() && typed.at(0).isLetter() &&
      atWordStart()) {
    const QString shifted = QString::fromStdString(capitalizingWordStarts(typed.toStdString()));
    // A copy with the capitalised text, keeping key, modifiers and repeat, since the event's text
    // cannot be changed in place.
    QKeyEvent shiftedEvent(event->type(), event->key(), event->modifiers(), shifted, event->isAutoRepeat(),
                           ushort(event->count()));
    QLineEdit::keyPressEvent(&shiftedEvent);
    event->setAccepted(shiftedEvent.isAccepted());
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // A field a screen gives a look of its own draws its own edge.
  if (styleSheet() != kOwnLook) return;
  QPainter painter(this);
  // The bottom pixel row, over the transparent border the style sheet reserves.
  painter.fillRect(QRectF(0, height() - 1, width(), 1), fieldEdgeColor(*this));
}

void TextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  beginEditing();
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A window that merely loses activation keeps its editing field.
  if (event->reason() != Qt::ActiveWindowFocusReason) endEditing();
}

TextField* alertTextField(QWidget* parent, std::shared_ptr<std::string> typed,
                          const std::string& placeholder) {
  auto* field = new TextField(parent);
  field->setObjectName(QStringLiteral("qt_alertTextField"));
  field->setPlaceholder(placeholder);
  field->setMinimumHeight(36);
  field->setTextValue(*typed);
  // textChanged also fires for text set by code, so any later change reaches `typed`; the lambda
  // shares ownership of the string.
  QObject::connect(field, &QLineEdit::textChanged, field,
                   [typed = std::move(typed)](const QString& text) { *typed = text.toStdString(); });
  return field;
}

}  // namespace lumora
