#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

// A component with the lifecycle the world drives, in this order:
//   Awake        once, when its object is first active in the hierarchy (even if disabled)
//   OnEnable     right after Awake when enabled, and at every later turn to enabled-and-active
//   Start        once, before its first step, at the first frame boundary after it is enabled
//   FixedUpdate  every fixed step; Update every frame; LateUpdate every frame after routines
//   OnDisable    on deactivation of its object or an ancestor, on enabled = false, on destroy
//   OnDestroy    once, at the end of the frame of its Destroy, if it was ever awake
// plus the application's pause, focus and quit notices. The world calls these hooks; game
// code does not.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Routines run on this behaviour's object: they stop when the object is deactivated or
  // this behaviour is destroyed, but not when only the behaviour is disabled. Starting one on
  // an inactive object fails with an error and runs nothing.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls of a member function, named for logs and for cancelling. They use game
  // time, keep firing while the object is inactive or the behaviour disabled, and end with
  // the behaviour's destruction.
  template <class T>
  void Invoke(std::string_view name, void (T::*method)(), float delay) {
    ScheduleInvoke(name, BindMember(method), delay);
  }
  template <class T>
  void InvokeRepeating(std::string_view name, void (T::*method)(), float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour&);
  Behaviour& operator=(const Behaviour&);

 private:
  friend class World;
  friend class ObjectModel;
  friend class UpdateList;
  friend class RoutineScheduler;

  template <class T>
  std::function<void()> BindMember(void (T::*method)()) {
    T* self = static_cast<T*>(this);
    return [self, method] { (self->*method)(); };
  }
  void ScheduleInvoke(std::string_view name, std::function<void()> call, float delay);
  void ScheduleRepeating(std::string_view name, std::function<void()> call, float delay,
                         float rate);

  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableSent_ = false;  // OnEnable delivered and OnDisable not yet
  int listSlot_[3] = {-1, -1, -1};  // index in each update list, -1 when absent
  int routineCount_ = 0;
};

template <class T>
void Behaviour::InvokeRepeating(std::string_view name, void (T::*method)(), float delay,
                                float rate) {
  ScheduleRepeating(name, BindMember(method), delay, rate);
}

}  // namespace engine
