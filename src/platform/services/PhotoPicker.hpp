#pragma once

#include <QImage>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QFileDialog;

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class ViewController;

// Choosing a picture for the headshot. The permission status is the phone's (tests set
// it); the picture comes from a file dialog and is decoded by Qt with a size limit. A file
// that is not a usable picture gives a clear alert and changes nothing.
class PhotoPicker {
 public:
  enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3, Limited = 4 };

  static constexpr int kMaximumSide = 8192;
  static constexpr int kAllocationLimitMegabytes = 256;

  AuthorizationStatus authorizationStatus() const { return status_; }
  void setAuthorizationStatus(AuthorizationStatus status) { status_ = status; }
  // Asks for permission; the answer (what a desktop player gives: allowed, unless a test
  // set another) becomes the status and is handed to `completion`.
  void requestAuthorization(const std::function<void(AuthorizationStatus)>& completion = {});
  void setAnswerToRequest(AuthorizationStatus answer) { answer_ = answer; }
  bool isSourceTypeAvailable() const { return true; }

  // Opens the file dialog (never blocking). `didPick` gets the decoded picture; a bad file
  // shows the alert on `presenter`; closing the dialog runs `didCancel`.
  void present(ViewController& presenter, std::function<void(const QImage&)> didPick, std::function<void()> didCancel = {});
  bool isPresented() const { return presenter_ != nullptr; }
  // What choosing this file in the dialog does (tests use it in place of the dialog).
  bool chooseFile(const std::string& path);
  void cancel();

  // Decodes a picture file; on failure returns a null image and says why in `error`.
  static QImage loadPicture(const std::string& path, std::string* error = nullptr);
  int presentedCount() const { return presented_; }
  const std::vector<std::string>& rejectedFiles() const { return rejected_; }
  void setUsesFileDialog(bool uses) { usesDialog_ = uses; }

 private:
  AuthorizationStatus status_ = AuthorizationStatus::NotDetermined;
  AuthorizationStatus answer_ = AuthorizationStatus::Authorized;
  QPointer<ViewController> presenter_;
  QPointer<QFileDialog> dialog_;
  std::function<void(const QImage&)> didPick_;
  std::function<void()> didCancel_;
  int presented_ = 0;
  std::vector<std::string> rejected_;
  bool usesDialog_ = true;
};

}  // namespace lumora
