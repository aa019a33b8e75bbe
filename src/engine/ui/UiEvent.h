#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace engine {

// A notification with two kinds of listeners, called in this order:
//   persistent  bound by the scene to a scene object's member; they belong to the event's
//               owner, are copied with it (and remapped when a hierarchy is copied), and
//               RemoveAllListeners leaves them alone;
//   runtime     added by code while the game runs; never copied.
// A listener added while the event is raised first runs at the next raise; one removed is
// not called any more. A listener whose target object has been destroyed is skipped.
template <class... Args>
class UiEvent {
 public:
  using Call = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
  UiEvent& operator=(const UiEvent& other) {
    persistent_ = other.persistent_;
    RemoveAllListeners();
    return *this;
  }

  // Runtime listeners.
  SubscriptionToken AddListener(Call call) { return AddRuntime(std::move(call), {}, {}); }

  template <class T>
  SubscriptionToken AddListener(T& target, void (T::*method)(Args...)) {
    T* self = &target;
    return AddRuntime([self, method](Args... args) { (self->*method)(args...); },
                      TargetRef(target), MethodKey::Of(target, method));
  }

  void RemoveListener(SubscriptionToken token) {
    for (Runtime& listener : runtime_) {
      if (listener.token == token) listener.token = 0;
    }
    CompactIfIdle();
  }

  // Takes off every runtime listener that calls this member on this target.
  template <class T>
  void RemoveListener(T& target, void (T::*method)(Args...)) {
    const MethodKey key = MethodKey::Of(target, method);
    for (Runtime& listener : runtime_) {
      if (listener.key == key) listener.token = 0;
    }
    CompactIfIdle();
  }

  void RemoveAllListeners() {
    for (Runtime& listener : runtime_) listener.token = 0;
    CompactIfIdle();
  }

  // Persistent listeners: a member of a scene object, or a call that receives the target
  // (for a bound argument: `[](Slot& slot) { slot.OnClaimButton(3); }`).
  template <class T>
  void AddPersistentListener(T& target, void (T::*method)(Args...)) {
    AddPersistentListener<T>(target, [method](T& self, Args... args) { (self.*method)(args...); });
  }

  template <class T>
  void AddPersistentListener(T& target, std::function<void(T&, Args...)> call) {
    static_assert(std::is_base_of_v<Object, T>, "persistent listeners target scene objects");
    persistent_.push_back({Ref<Object>(&target), [call = std::move(call)](Object& self, Args... args) {
                             call(static_cast<T&>(self), args...);
                           }});
  }

  int GetPersistentEventCount() const { return int(persistent_.size()); }

  void Invoke(Args... args) {
    ++raising_;
    for (std::size_t i = 0; i < persistent_.size(); ++i) {
      Object* target = persistent_[i].target.object();
      if (!target) continue;
      auto call = persistent_[i].call;  // the list may change while it runs
      call(*target, args...);
    }
    const std::size_t count = runtime_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (runtime_[i].token == 0 || (runtime_[i].hasTarget && !runtime_[i].target)) continue;
      Call call = runtime_[i].call;
      call(args...);
    }
    --raising_;
    CompactIfIdle();
  }

  // Lists the persistent targets, so a copied hierarchy points its copies at the copies.
  void Describe(FieldVisitor& inspector, std::string_view name) {
    for (std::size_t i = 0; i < persistent_.size(); ++i) {
      inspector.Field(std::string(name) + ".persistent[" + std::to_string(i) + "]",
                      persistent_[i].target);
    }
  }

 private:
  // Names a member function on one target, so it can be taken off again.
  struct MethodKey {
    const void* target = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class T, class M>
    static MethodKey Of(T& target, M method) {
      static_assert(sizeof(M) <= sizeof(bytes), "member pointer larger than expected");
      MethodKey key;
      key.target = &target;
      key.type = &typeid(M);
      std::memcpy(key.bytes.data(), &method, sizeof(M));
      return key;
    }
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
      return a.target == b.target && a.type && b.type && *a.type == *b.type && a.bytes == b.bytes;
    }
  };

  struct Runtime {
    SubscriptionToken token;
    Call call;
    MethodKey key;
    Ref<Object> target;
    bool hasTarget;
  };

  struct Persistent {
    Ref<Object> target;
    std::function<void(Object&, Args...)> call;
  };

  template <class T>
  static Ref<Object> TargetRef(T& target) {
    if constexpr (std::is_base_of_v<Object, T>) return Ref<Object>(&target);
    else return {};
  }

  SubscriptionToken AddRuntime(Call call, Ref<Object> target, MethodKey key) {
    const bool hasTarget = bool(target);
    runtime_.push_back({++lastToken_, std::move(call), key, std::move(target), hasTarget});
    return lastToken_;
  }

  void CompactIfIdle() {
    if (raising_ == 0) std::erase_if(runtime_, [](const Runtime& r) { return r.token == 0; });
  }

  std::vector<Persistent> persistent_;
  std::vector<Runtime> runtime_;
  SubscriptionToken lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace engine
