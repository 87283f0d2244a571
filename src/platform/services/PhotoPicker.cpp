/*
 * Lets the player choose a picture file and loads it within size limits. present stores the
 * presenter and both callbacks. It then either opens a file dialog, which routes a selection to
 * chooseFile and a rejection to cancel, or, with usesDialog_ off, waits for those calls directly.
 * chooseFile and cancel each end the pick by clearing the presenter and both callbacks before
 * running one, so any later call returns at once. requestAuthorization settles the status once
 * from answer_.
 */
#include "platform/services/PhotoPicker.hpp"

#include <QFileDialog>
#include <QImageReader>

#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

void PhotoPicker::requestAuthorization(const std::function<void(AuthorizationStatus)>& completion) {
  // Only the first request takes answer_; later ones repeat the settled status.
  if (status_ == AuthorizationStatus::NotDetermined) status_ = answer_;
  if (completion) completion(status_);
}

void PhotoPicker::present(ViewController& presenter, std::function<void(const QImage&)> didPick,
                          std::function<void()> didCancel) {
  presenter_ = &presenter;
  didPick_ = std::move(didPick);
  didCancel_ = std::move(didCancel);
  ++presented_;
  if (!usesDialog_) return;
  // The parent is also the connection context, so the dialog's signals stop reaching this picker
  // once that widget is destroyed.
  QWidget* parent = presenter.window() ? static_cast<QWidget*>(presenter.window()) : &presenter;
  auto* dialog = new QFileDialog(parent, QStringLiteral("Choose a Picture"), QString(),
                                 QStringLiteral("Pictures (*.png *.jpg *.jpeg *.heic *.webp *.bmp *.gif)"));
  // The dialog deletes itself when closed, so nothing else has to free it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                   [this](const QString& file) { chooseFile(file.toStdString()); });
  QObject::connect(dialog, &QFileDialog::rejected, parent, [this] { cancel(); });
  dialog_ = dialog;
  dialog->open();
}

bool PhotoPicker::chooseFile(const std::string& path) {
  if (!presenter_) return false;
  ViewController* presenter = presenter_;
  // The callbacks are taken out and the state cleared before loading. A second selection or a late
  // rejection then finds no presenter and does nothing.
  auto didPick = std::move(didPick_);
  presenter_.clear();
  didCancel_ = {};
  std::string error;
  const QImage image = loadPicture(path, &error);
  // On failure the path joins rejected_, an alert gives the reason, and neither callback runs.
  if (image.isNull()) {
    rejected_.push_back(path);
    runAsAction(presenter, [&] {
      AlertController alert("🖼️ Picture Not Used 🖼️",
                            "\nThat file could not be used as a picture: " + error + ".");
      alert.addAction("👍");
      presenter->present(std::move(alert));
    });
    return false;
  }
  if (didPick) runAsAction(presenter, [&] { didPick(image); });
  return true;
}

void PhotoPicker::cancel() {
  if (!presenter_) return;
  ViewController* presenter = presenter_;
  auto didCancel = std::move(didCancel_);
  presenter_.clear();
  didPick_ = {};
  if (didCancel) runAsAction(presenter, didCancel);
}

QImage PhotoPicker::loadPicture(const std::string& path, std::string* error) {
  // This allocation limit applies process-wide to every QImageReader and is given in megabytes.
  QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(true);
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return QImage();
  };
  if (!reader.canRead()) return fail("it is not a picture in a format the game can read");
  // The header may not give a size, so the same bound is checked again on the decoded image.
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaximumSide || size.height() > kMaximumSide))
    return fail("it is larger than " + std::to_string(kMaximumSide) + " pixels on a side");
  QImage image = reader.read();
  // A null read covers damaged data as well as decoding that the allocation limit refused.
  if (image.isNull()) return fail("it is damaged or too large");
  if (image.width() > kMaximumSide || image.height() > kMaximumSide)
    return fail("it is larger than " + std::to_string(kMaximumSide) + " pixels on a side");
  return image;
}

}  // namespace lumora
