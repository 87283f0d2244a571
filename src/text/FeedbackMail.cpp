/*
 * Builds the settings screen's feedback mail and turns it into compose addresses for several mail
 * apps, picking the first one the caller's checks accept.
 */
#include "text/FeedbackMail.hpp"

#include "platform/foundation/Formatting.hpp"
#include "text/SettingsLinks.hpp"

namespace lumora {

FeedbackMail feedbackMail() {
  return FeedbackMail{settingsLinks().feedbackAddress, "Feedback or Bugs! (Lumora)",
                      "Thanks for playing! Send me your feedback, feature ideas, report bugs/glitches or say "
                      "hey!\n\n - Odran"};
}

std::string encodeMailText(std::string_view text) {
  return percentEncode(text, "!$'()*,-.:[]_~");
}

std::vector<std::string> mailAppAddresses(const FeedbackMail& mail) {
  // The recipient goes in unencoded; only the subject and body pass through encodeMailText.
  const std::string& r = mail.recipient;
  const std::string s = encodeMailText(mail.subject);
  const std::string b = encodeMailText(mail.body);
  // Outlook's address carries no body; every other address carries the same subject and body
  // parameters.
  return {
      "googlegmail://co?to=" + r + "&subject=" + s + "&body=" + b,
      "ms-outlook://compose?to=" + r + "&subject=" + s,
      "ymail://mail/compose?to=" + r + "&subject=" + s + "&body=" + b,
      "readdle-spark://compose?recipient=" + r + "&subject=" + s + "&body=" + b,
      "mailto:" + r + "?subject=" + s + "&body=" + b,
  };
}

std::optional<std::string> mailAppAddress(const FeedbackMail& mail,
                                          const std::function<bool(const std::string&)>& isValid,
                                          const std::function<bool(const std::string&)>& canOpen) {
  std::vector<std::string> addresses = mailAppAddresses(mail);
  // Stops before the last entry, so "mailto:" is never put to canOpen and needs only isValid. The
  // list always has five entries, so back() has one to return.
  for (std::size_t i = 0; i + 1 < addresses.size(); ++i)
    if (isValid(addresses[i]) && canOpen(addresses[i])) return addresses[i];
  if (isValid(addresses.back())) return addresses.back();
  return std::nullopt;
}

}  // namespace lumora
