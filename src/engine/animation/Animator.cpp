/*
 * Stores an animator's parameters by name, each with a type fixed when it is first written. The
 * setters go through Writable, which creates a missing parameter, and the getters through
 * Readable, which does not and leaves them to return a default. A name used with the wrong type
 * changes nothing and, like a missing one on reading, is reported through WarnOnce.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
  if (AnimatorParameter* parameter = Writable(name, AnimatorParameterType::Bool)) {
    parameter->boolValue = value;
  }
}

bool Animator::GetBool(std::string_view name) const {
  const AnimatorParameter* parameter = Readable(name, AnimatorParameterType::Bool);
  return parameter && parameter->boolValue;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (AnimatorParameter* parameter = Writable(name, AnimatorParameterType::Int)) {
    parameter->intValue = value;
  }
}

int Animator::GetInteger(std::string_view name) const {
  const AnimatorParameter* parameter = Readable(name, AnimatorParameterType::Int);
  return parameter ? parameter->intValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  // Checked before Writable, so a NaN or an infinity does not even create the parameter.
  if (!std::isfinite(value)) {
    WarnOnce(name, "was given a value that is not a finite number; keeping the old one");
    return;
  }
  if (AnimatorParameter* parameter = Writable(name, AnimatorParameterType::Float)) {
    parameter->floatValue = value;
  }
}

float Animator::GetFloat(std::string_view name) const {
  const AnimatorParameter* parameter = Readable(name, AnimatorParameterType::Float);
  return parameter ? parameter->floatValue : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  if (AnimatorParameter* parameter = Writable(name, AnimatorParameterType::Trigger)) {
    // A trigger shares boolValue with the bools; its type is what keeps SetBool and GetBool away
    // from it.
    parameter->boolValue = true;
  }
}

void Animator::ResetTrigger(std::string_view name) {
  if (AnimatorParameter* parameter = Writable(name, AnimatorParameterType::Trigger)) {
    parameter->boolValue = false;
  }
}

// Reads and clears in one step, so a set trigger is seen once: two SetTrigger calls before this
// one still give a single true.
bool Animator::ConsumeTrigger(std::string_view name) {
  const AnimatorParameter* trigger = Readable(name, AnimatorParameterType::Trigger);
  if (!trigger || !trigger->boolValue) return false;
  ResetTrigger(name);
  return true;
}

void Animator::Describe(FieldVisitor& inspector) {
  for (AnimatorParameter& parameter : parameters_) {
    switch (parameter.type) {
      case AnimatorParameterType::Float:
        inspector.Field(parameter.name, parameter.floatValue);
        break;
      case AnimatorParameterType::Int:
        inspector.Field(parameter.name, parameter.intValue);
        break;
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger:
        inspector.Field(parameter.name, parameter.boolValue);
        break;
    }
  }
}

// Names match exactly, upper and lower case included.
const AnimatorParameter* Animator::Find(std::string_view name) const {
  for (const AnimatorParameter& parameter : parameters_) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

AnimatorParameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
  // Find only reads; the parameter itself is this animator's to change.
  auto* parameter = const_cast<AnimatorParameter*>(Find(name));
  if (!parameter) {
    // The first write decides the type for good: after SetInteger, a SetFloat on the same name is
    // refused and the integer stays.
    parameters_.push_back({.name = std::string(name), .type = type});
    return &parameters_.back();
  }
  if (parameter->type != type) {
    WarnOnce(name, fmt::format("has type {}, not {}; left unchanged",
                               AnimatorParameterTypeName(parameter->type),
                               AnimatorParameterTypeName(type)));
    return nullptr;
  }
  return parameter;
}

// Null tells the getters to return false or zero. Nothing is created, so a read before the first
// write leaves the type open.
const AnimatorParameter* Animator::Readable(std::string_view name,
                                            AnimatorParameterType type) const {
  const AnimatorParameter* parameter = Find(name);
  if (!parameter) {
    WarnOnce(name, fmt::format("does not exist; reading the {} default",
                               AnimatorParameterTypeName(type)));
    return nullptr;
  }
  if (parameter->type != type) {
    WarnOnce(name, fmt::format("has type {}, not {}; reading the {} default",
                               AnimatorParameterTypeName(parameter->type),
                               AnimatorParameterTypeName(type), AnimatorParameterTypeName(type)));
    return nullptr;
  }
  return parameter;
}

void Animator::WarnOnce(std::string_view name, std::string_view problem) const {
  // Only the name is the key, not the problem: once a read of a missing parameter has been
  // reported, a later type mismatch under that name stays silent.
  if (!warnedNames_.emplace(name).second) return;
  Log::Warning(
      fmt::format("Animator on \"{}\": parameter \"{}\" {}", gameObject().Path(), name, problem));
}

}  // namespace engine
