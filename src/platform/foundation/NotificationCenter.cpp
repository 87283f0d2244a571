/*
 * Keeps a list of named registrations with owners and calls the matching handlers synchronously
 * when a name is posted. Each registration gets an id and a token holding a weak pointer to the
 * centre's self_ cell; the token removes its id only while that cell is alive. Removals during a
 * post only mark entries; the outermost post's Delivery guard erases them when delivering_ returns
 * to zero.
 */
#include "platform/foundation/NotificationCenter.hpp"

#include <algorithm>
#include <utility>

namespace lumora {

ObserverToken::ObserverToken(ObserverToken&& other) noexcept
    : center_(std::move(other.center_)), id_(std::exchange(other.id_, 0)) {}

ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept {
  if (this != &other) {
    // Drops this token's own registration before taking the other's.
    reset();
    center_ = std::move(other.center_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

ObserverToken::~ObserverToken() { reset(); }

void ObserverToken::reset() {
  // The lock fails once the centre and its self_ are gone, so a token that outlives its centre
  // does nothing.
  if (auto center = center_.lock(); center && id_ != 0) (*center)->removeById(id_);
  center_.reset();
  id_ = 0;
}

NotificationCenter::NotificationCenter() : self_(std::make_shared<NotificationCenter*>(this)) {}

NotificationCenter::~NotificationCenter() = default;

ObserverToken NotificationCenter::addObserver(const void* owner, std::string name, Handler handler) {
  // Ids start at 1, so 0 always means no registration.
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, owner, std::move(name), std::make_shared<Handler>(std::move(handler))});
  return ObserverToken(self_, id);
}

void NotificationCenter::removeWhere(const std::function<bool(const Entry&)>& match) {
  // During a post, entries are only marked, so the running loop's positions stay valid.
  for (Entry& e : entries_) {
    if (match(e)) e.removed = true;
  }
  if (delivering_ == 0) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
  }
}

void NotificationCenter::removeObserver(const void* owner) {
  removeWhere([&](const Entry& e) { return e.owner == owner; });
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
  removeWhere([&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void NotificationCenter::removeById(std::uint64_t id) {
  removeWhere([&](const Entry& e) { return e.id == id; });
}

void NotificationCenter::post(const std::string& name, const void* object) {
  const Notification notification{name, object};
  const std::weak_ptr<NotificationCenter*> alive = self_;
  // Only the entries present now are visited; index access stays valid even if handlers append.
  const std::size_t count = entries_.size();  // observers added from here on wait for the next post
  struct Delivery {
    NotificationCenter& center;
    const std::weak_ptr<NotificationCenter*>& alive;
    explicit Delivery(NotificationCenter& c, const std::weak_ptr<NotificationCenter*>& a) : center(c), alive(a) {
      ++center.delivering_;
    }
    ~Delivery() {
      if (alive.expired()) return;  // a handler destroyed the centre
      // Only the outermost of nested posts sweeps; the matcher marks nothing and just triggers the
      // erase.
      if (--center.delivering_ == 0) center.removeWhere([](const Entry&) { return false; });
    }
  } delivery(*this, alive);
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].name != name) continue;
    // Holding a copy keeps the handler alive even if the vector reallocates while it runs.
    const std::shared_ptr<Handler> handler = entries_[i].handler;  // entries_ may grow meanwhile
    (*handler)(notification);
    // A handler destroyed the centre, so no member may be touched.
    if (alive.expired()) return;
  }
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
  // Marked entries are excluded, so the count is correct mid-post.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.removed && e.name == name; }));
}

}  // namespace lumora
