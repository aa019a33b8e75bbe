#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

std::string_view AnimatorParameterTypeName(AnimatorParameterType type);

// One named value an animator exposes to whoever poses the character. Only the field of
// the parameter's type is meaningful; a trigger keeps its state in `boolValue`.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float floatValue = 0;
  int intValue = 0;
  bool boolValue = false;
};

}  // namespace engine
