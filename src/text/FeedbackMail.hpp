#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The feedback mail of the settings screen, and the mail-app addresses that stand in for the
// mail composer when it cannot send.

namespace lumora {

struct FeedbackMail {
  std::string recipient;
  std::string subject;
  std::string body;
};

// The game's feedback mail, to the configured feedback address.
FeedbackMail feedbackMail();

// Percent-encodes a subject or body: everything but letters, digits and ! $ ' ( ) * , - . : [ ] _ ~
// becomes %XX of its UTF-8 bytes. "&", "=", "+" and ";" are encoded too, so a text can never
// end a parameter or start another.
std::string encodeMailText(std::string_view text);

// The five candidate addresses, in the order they are tried: Gmail, Outlook (no body), Yahoo
// Mail, Spark, and last the plain "mailto:" address.
std::vector<std::string> mailAppAddresses(const FeedbackMail& mail);

// The first of the four mail-app addresses that is valid and can be opened, else the
// "mailto:" address when valid, else none.
std::optional<std::string> mailAppAddress(const FeedbackMail& mail,
                                          const std::function<bool(const std::string&)>& isValid,
                                          const std::function<bool(const std::string&)>& canOpen);

}  // namespace lumora
