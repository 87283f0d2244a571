#include "platform/uikit/TextView.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/View.hpp"

namespace lumora {

// A block is laid out whole whenever it shows or changes: a 100 KB biography in one paragraph took
// a tenth of a second to open and as long for each key. A long paragraph is therefore shown as
// blocks of about kMostBlockLength characters, cut after a space where one is near; the cuts are
// kept (and moved with every change) and left out of the text, which stays exactly as typed.

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent) {
  setFont(uiFont("Avenir Next Medium", 15));
  setFrameShape(QFrame::NoFrame);
  setViewportMargins(1, 1, 1, 1);  // room for the edge (see event)
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
    if (!settingText_) followChange(position, removed, added);
  });
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!settingText_ && onDidChange) runAsAction(this, onDidChange);
  });
}

void TextView::fill(const QString& text) {
  cuts_.clear();
  QString shown;
  shown.reserve(text.size() + text.size() / kMostBlockLength);
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = text.size();
    for (qsizetype at = start; end - at > kMostBlockLength;) {
      qsizetype cut = at + kMostBlockLength;
      // After a space near the limit, else at it, never inside a surrogate pair.
      const qsizetype space = text.lastIndexOf(QLatin1Char(' '), cut - 1);
      if (space >= at + kMostBlockLength / 2)
        cut = space + 1;
      else if (text.at(cut).isLowSurrogate())
        --cut;
      shown += QStringView(text).sliced(at, cut - at);
      cuts_.push_back(int(shown.size()));
      shown += QLatin1Char('\n');
      at = cut;
      start = at;
    }
    shown += QStringView(text).sliced(start, end - start);
    if (end < text.size()) shown += QLatin1Char('\n');
    start = end + 1;
  }
  settingText_ = true;
  setPlainText(shown);
  settingText_ = false;
  // Undoing an edit could bring a cut back as a line break of the player's.
  document()->setUndoRedoEnabled(cuts_.empty());
}

void TextView::followChange(int position, int removed, int added) {
  if (cuts_.empty()) return;
  std::vector<int> moved;
  moved.reserve(cuts_.size());
  for (int cut : cuts_) {
    if (cut >= position + removed) {
      moved.push_back(cut + added - removed);
    } else if (cut < position) {
      moved.push_back(cut);
    } else if (removed == added && document()->characterAt(cut) == QChar::ParagraphSeparator) {
      moved.push_back(cut);  // a change of format only: the text stayed
    }
  }
  cuts_ = std::move(moved);
}

QString TextView::textBetween(int from, int to) const {
  QString text = toPlainText().mid(from, to - from);
  for (auto cut = cuts_.rbegin(); cut != cuts_.rend(); ++cut)
    if (*cut >= from && *cut < to) text.remove(*cut - from, 1);
  return text;
}

std::string TextView::textValue() const {
  if (cuts_.empty()) return toPlainText().toStdString();
  return textBetween(0, document()->characterCount()).toStdString();
}

void TextView::setTextValue(const std::string& text) {
  // Setting the text from code is not an edit, as on the phone.
  fill(QString::fromStdString(text));
}

void TextView::setTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

void TextView::setBackgroundColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color);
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
  fill(QString::fromStdString(text));
  if (onDidChange) runAsAction(this, onDidChange);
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

bool TextView::event(QEvent* event) {
  const bool handled = QPlainTextEdit::event(event);
  // The box's own paint (its viewport paints the text): the edge, in the margin left for it.
  if (event->type() == QEvent::Paint) {
    QPainter painter(this);
    painter.setPen(QPen(fieldEdgeColor(*this), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  return handled;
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
  // Beside a cut, deleting takes the character beyond it: the cut is no character of the text.
  QTextCursor cursor = textCursor();
  const bool back = event->matches(QKeySequence::Backspace) || event->key() == Qt::Key_Backspace;
  const bool forward = event->matches(QKeySequence::Delete);
  if ((back || forward) && !cursor.hasSelection() && event->modifiers() == Qt::NoModifier) {
    const int cut = back ? cursor.position() - 1 : cursor.position();
    const int beyond = back ? cut - 1 : cut + 1;
    if (std::binary_search(cuts_.begin(), cuts_.end(), cut) && beyond >= 0 &&
        document()->characterAt(beyond) != QChar::ParagraphSeparator) {
      cursor.setPosition(back ? cut : cut + 1);
      back ? cursor.deletePreviousChar() : cursor.deleteChar();
      setTextCursor(cursor);
      event->accept();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextView::insertFromMimeData(const QMimeData* source) {
  if (shouldChangeText && source->hasText() && !shouldChangeText(source->text().toStdString())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

QMimeData* TextView::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData();
  data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
  return data;
}

void TextView::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason) endEditing();
}

}  // namespace lumora
