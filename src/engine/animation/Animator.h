#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/core/Behaviour.h"

namespace engine {

// The parameters that drive a character's pose: bools, integers, floats and triggers by
// name. Setting a parameter creates it with that type; afterwards a setter of another type
// is refused with a warning. Reading a parameter that was never set gives the type's
// default and warns once per name, so a misspelt name shows in the log without flooding it.
//
// A trigger stays set until whoever poses the character consumes it, or until it is reset.
// Parameters keep their values while the animator is disabled or its object inactive.
class Animator final : public Behaviour {
 public:
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // A value that is not a finite number is refused with a warning.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // True when the trigger was set; it is cleared either way.
  bool ConsumeTrigger(std::string_view name);

  bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
  // In the order they were first set.
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

  // Every parameter under its own name; triggers show as bools.
  void Describe(FieldVisitor& inspector) override;

 private:
  const AnimatorParameter* Find(std::string_view name) const;
  // The parameter to write, made on first use; null (after a warning) when it has another type.
  AnimatorParameter* Writable(std::string_view name, AnimatorParameterType type);
  // The parameter to read; null (after a warning) when it is missing or has another type.
  const AnimatorParameter* Readable(std::string_view name, AnimatorParameterType type) const;
  void WarnOnce(std::string_view name, std::string_view problem) const;

  std::vector<AnimatorParameter> parameters_;
  mutable std::set<std::string, std::less<>> warnedNames_;
};

}  // namespace engine
