/*
 * Presents a mail draft as a sheet and hands it to the desktop mail program. present records the
 * draft and shows a view controller with the recipients, subject and body. Send turns the draft
 * into a mailto address with mailtoUrl and passes it to the UrlOpener, reporting Sent or Failed by
 * whether it opened; Cancel reports Cancelled. Both go through finish, and Saved is never reported
 * here.
 */
#include "platform/services/MailComposer.hpp"

#include <QVBoxLayout>

#include "platform/foundation/Formatting.hpp"
#include "platform/services/UrlOpener.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

namespace {
class MailComposeViewController : public ViewController {
 public:
  MailComposeViewController(MailDraft draft, UrlOpener& urls,
                            std::function<void(ViewController&, MailComposeResult)> didFinish)
      : draft_(std::move(draft)), urls_(urls), didFinish_(std::move(didFinish)) {}

  void loadView() override {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);
    std::string to;
    for (const auto& r : draft_.toRecipients) to += (to.empty() ? "" : ", ") + r;
    auto* toLabel = outlet(new Label("To: " + to, this), "toLabel");
    auto* subject = outlet(new Label("Subject: " + draft_.subject, this), "subjectLabel");
    subject->setNumberOfLines(0);
    auto* body = outlet(new Label(draft_.body, this), "bodyLabel");
    body->setNumberOfLines(0);
    body->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (auto* label : {toLabel, subject}) label->setFont(uiFont(kDemiBold, TextSize::Body));
    layout->addWidget(toLabel);
    layout->addWidget(subject);
    // Stretch factor 1 gives the body all the spare height.
    layout->addWidget(body, 1);
    auto* send = outlet(new Button("Send", this), "sendButton");
    auto* cancel = outlet(new Button("Cancel", this), "cancelButton");
    send->onTap([this] {
      // Sent only means the opener accepted the address; whether mail leaves is up to the mail
      // program.
      finish(urls_.open(MailComposer::mailtoUrl(draft_)) ? MailComposeResult::Sent
                                                         : MailComposeResult::Failed);
    });
    cancel->onTap([this] { finish(MailComposeResult::Cancelled); });
    layout->addWidget(send);
    layout->addWidget(cancel);
  }

 private:
  void finish(MailComposeResult result) {
    if (didFinish_)
      didFinish_(*this, result);
    else
      dismiss();
  }
  MailDraft draft_;
  UrlOpener& urls_;
  std::function<void(ViewController&, MailComposeResult)> didFinish_;
};
}  // namespace

bool MailComposer::present(ViewController& presenter, MailDraft draft,
                           std::function<void(ViewController&, MailComposeResult)> didFinish) {
  // The draft is copied here before it is moved into the sheet, and it stays recorded even when
  // the presenter refuses the sheet.
  drafts_.push_back(draft);
  auto composer = std::make_unique<MailComposeViewController>(std::move(draft), urls_, std::move(didFinish));
  composer->setClassName("MFMailComposeViewController");
  return presenter.present(std::move(composer), PresentationStyle::Sheet);
}

std::string MailComposer::mailtoUrl(const MailDraft& draft) {
  std::string to;
  // Recipients keep -._~@ unescaped, while subject and body use percentEncode's default set. Two
  // recipients give mailto:first,second?subject=…&body=….
  for (const auto& r : draft.toRecipients) to += (to.empty() ? "" : ",") + percentEncode(r, "-._~@");
  return "mailto:" + to + "?subject=" + percentEncode(draft.subject) + "&body=" + percentEncode(draft.body);
}

}  // namespace lumora
