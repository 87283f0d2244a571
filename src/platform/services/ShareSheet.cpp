/*
 * Shares text by showing a one-button sheet and copying the text to the system clipboard.
 */
#include "platform/services/ShareSheet.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/uikit/ViewController.hpp"

namespace lumora {

bool ShareSheet::share(ViewController& presenter, const std::string& text) {
  AlertController sheet("Copied to the Clipboard", text, AlertStyle::ActionSheet);
  sheet.addAction("Done", AlertActionStyle::Cancel);
  if (!presenter.present(std::move(sheet))) return false;
  // Recorded even when there is no clipboard to write to.
  shared_.push_back(text);
  if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
  return true;
}

}  // namespace lumora
