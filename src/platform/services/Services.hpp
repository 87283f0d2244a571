#pragma once

#include "platform/services/Leaderboards.hpp"
#include "platform/services/MailComposer.hpp"
#include "platform/services/PhotoPicker.hpp"
#include "platform/services/ReviewPrompt.hpp"
#include "platform/services/ShareSheet.hpp"
#include "platform/services/UrlOpener.hpp"

namespace lumora {

class KeyValueStore;

// The phone's outside services, as local stand-ins; screens reach them through
// ViewController::services().
class Services {
 public:
  explicit Services(KeyValueStore& store) : leaderboards(store), mail(urls) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Leaderboards leaderboards;
  UrlOpener urls;
  MailComposer mail;
  PhotoPicker photos;
  ReviewPrompt reviewPrompt;
  ShareSheet share;
};

}  // namespace lumora
