/*
 * Turns enabling and disabling into scene callbacks: OnEnable schedules enableFunc with Time as
 * its delay, while OnDisable invokes its event within the call itself.
 */
#include "shell/OnEnable_Disable.h"

#include "engine/core/FieldVisitor.h"

namespace game {

void OnEnable_Disable::OnEnable() { Invoke("enableFunc", &OnEnable_Disable::enableFunc, Time); }

void OnEnable_Disable::OnDisable() { OnDisableEvent.Invoke(); }

void OnEnable_Disable::enableFunc() { OnEnableEvent.Invoke(); }

void OnEnable_Disable::Describe(engine::FieldVisitor& inspector) {
  OnEnableEvent.Describe(inspector, "OnEnableEvent");
  OnDisableEvent.Describe(inspector, "OnDisableEvent");
  inspector.Field("Time", Time);
}

}  // namespace game
