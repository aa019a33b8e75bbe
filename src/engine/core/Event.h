#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Names one subscription, so a handler can be taken off again. Zero names nothing.
using SubscriptionToken = std::uint64_t;

// A multicast notification: handlers run in the order they subscribed. A handler may
// subscribe or unsubscribe others (or itself) while the event is raised; a handler added
// during a raise first runs at the next one, one removed is not called any more.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionToken Subscribe(Handler handler) {
    SubscriptionToken token = ++lastToken_;
    entries_.push_back({token, std::move(handler)});
    return token;
  }

  void Unsubscribe(SubscriptionToken token) {
    for (Entry& entry : entries_) {
      if (entry.token == token) entry.token = 0;
    }
    if (raising_ == 0) Compact();
  }

  void Clear() {
    for (Entry& entry : entries_) entry.token = 0;
    if (raising_ == 0) Compact();
  }

  bool HasSubscribers() const {
    for (const Entry& entry : entries_) {
      if (entry.token != 0) return true;
    }
    return false;
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].token == 0) continue;
      Handler handler = entries_[i].handler;  // the entry may move while it runs
      handler(args...);
    }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Entry {
    SubscriptionToken token;
    Handler handler;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.token == 0; });
  }

  std::vector<Entry> entries_;
  SubscriptionToken lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace engine
