#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora {

struct Notification {
  std::string name;
  const void* object = nullptr;  // the poster's object, as given to post()
};

class NotificationCenter;

// Removes its observer when destroyed, so a screen that dies stops observing.
class ObserverToken {
 public:
  ObserverToken() = default;
  ObserverToken(ObserverToken&& other) noexcept;
  ObserverToken& operator=(ObserverToken&& other) noexcept;
  ObserverToken(const ObserverToken&) = delete;
  ObserverToken& operator=(const ObserverToken&) = delete;
  ~ObserverToken();
  void reset();

 private:
  friend class NotificationCenter;
  ObserverToken(std::weak_ptr<NotificationCenter*> center, std::uint64_t id) : center_(std::move(center)), id_(id) {}
  std::weak_ptr<NotificationCenter*> center_;
  std::uint64_t id_ = 0;
};

// Observers by name with an owner; delivery is synchronous, in registration order.
// An observer added while a post is being delivered is not called for that post;
// one removed during delivery is not called after its removal.
class NotificationCenter {
 public:
  using Handler = std::function<void(const Notification&)>;

  NotificationCenter();
  ~NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  [[nodiscard]] ObserverToken addObserver(const void* owner, std::string name, Handler handler);
  void removeObserver(const void* owner);                          // every registration of owner
  void removeObserver(const void* owner, const std::string& name);  // owner's registrations for name
  void post(const std::string& name, const void* object = nullptr);

  std::size_t observerCount(const std::string& name) const;

 private:
  friend class ObserverToken;
  struct Entry;
  void removeById(std::uint64_t id);
  void removeWhere(const std::function<bool(const Entry&)>& match);

  struct Entry {
    std::uint64_t id;
    const void* owner;
    std::string name;
    std::shared_ptr<Handler> handler;
    bool removed = false;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int delivering_ = 0;
  std::shared_ptr<NotificationCenter*> self_;
};

}  // namespace lumora
