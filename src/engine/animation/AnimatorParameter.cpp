/*
 * Maps each parameter type to a fixed lower-case word; a value outside the four enumerators falls
 * past the switch to "unknown".
 */
#include "engine/animation/AnimatorParameter.h"

namespace engine {

std::string_view AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "unknown";
}

}  // namespace engine
