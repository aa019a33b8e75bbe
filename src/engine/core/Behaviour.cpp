/*
 * Connects a behaviour to the world's services: the object model hears of enabled changes, while
 * the routine and invoke services keep the pending work, filed under this behaviour. The world is
 * reached through the owning object, so these calls need an attached component.
 */
#include "engine/core/Behaviour.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectModel.h"
#include "engine/core/World.h"

namespace engine {

// A copy starts its own life: it keeps only the enabled flag.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

// Sets the flag without telling the object model, and leaves the target's own lifecycle state
// alone.
Behaviour& Behaviour::operator=(const Behaviour& other) {
  enabled_ = other.enabled_;
  return *this;
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the notification, so code reached from it already reads the new state.
  enabled_ = enabled;
  world().objects().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { world().routines().Stop(handle); }

void Behaviour::StopAllCoroutines() { world().routines().StopAll(*this); }

void Behaviour::ScheduleInvoke(std::string_view name, std::function<void()> call, float delay) {
  // A rate of 0 means a single call; ScheduleRepeating lets only rates above zero through, so the
  // two stay distinct.
  world().invokes().Schedule(*this, name, std::move(call), delay, 0);
}

void Behaviour::ScheduleRepeating(std::string_view name, std::function<void()> call, float delay,
                                  float rate) {
  // Written as a negation so that NaN is refused too, along with zero and negative rates.
  if (!(rate > 0)) {
    Log::Error(fmt::format("InvokeRepeating of '{}' on '{}' needs a repeat rate above zero",
                           name, this->name()));
    return;
  }
  world().invokes().Schedule(*this, name, std::move(call), delay, rate);
}

void Behaviour::CancelInvoke() { world().invokes().Cancel(*this); }

void Behaviour::CancelInvoke(std::string_view name) { world().invokes().Cancel(*this, name); }

bool Behaviour::IsInvoking() const { return world().invokes().IsPending(*this); }

bool Behaviour::IsInvoking(std::string_view name) const {
  return world().invokes().IsPending(*this, name);
}

}  // namespace engine
