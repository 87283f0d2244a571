#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumora {

class UrlOpener;
class ViewController;

struct MailDraft {
  std::vector<std::string> toRecipients;
  std::string subject;
  std::string body;
  bool isHTML = false;
};

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

// The mail composer stand-in. A desktop has no mail account here, so it cannot send
// unless configured; the composer shows the fields and "Send" hands them to the desktop
// mail program through a mailto: address.
class MailComposer {
 public:
  explicit MailComposer(UrlOpener& urls) : urls_(urls) {}

  bool canSendMail() const { return canSend_; }
  void setCanSendMail(bool canSend) { canSend_ = canSend; }

  // Presents the composer as a sheet over `presenter`; `didFinish` hears the result and
  // should dismiss it. False when the presenter is busy.
  bool present(ViewController& presenter, MailDraft draft, std::function<void(ViewController&, MailComposeResult)> didFinish);
  // Every draft presented, for tests.
  const std::vector<MailDraft>& drafts() const { return drafts_; }

  static std::string mailtoUrl(const MailDraft& draft);

 private:
  UrlOpener& urls_;
  bool canSend_ = false;
  std::vector<MailDraft> drafts_;
};

}  // namespace lumora
