#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace game {

// Subscriptions to events of a longer-lived object (a network), taken off together. A copy
// starts empty: the copy of a component must never take its original's handlers off.
class EventSubscriptions {
 public:
  EventSubscriptions() = default;
  EventSubscriptions(const EventSubscriptions&) {}
  EventSubscriptions& operator=(const EventSubscriptions&) { return *this; }
  ~EventSubscriptions() = default;

  template <class... Args>
  void Add(engine::Event<Args...>& event, typename engine::Event<Args...>::Handler handler) {
    const engine::SubscriptionToken token = event.Subscribe(std::move(handler));
    unsubscribes_.push_back([&event, token] { event.Unsubscribe(token); });
  }

  // The events' owner must still live.
  void Clear() {
    for (const std::function<void()>& unsubscribe : unsubscribes_) unsubscribe();
    unsubscribes_.clear();
  }

 private:
  std::vector<std::function<void()>> unsubscribes_;
};

}  // namespace game
