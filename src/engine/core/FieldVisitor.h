#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Visits the fields a component describes about itself. One description serves the
// console's `inspect`, the developer overlay and the remapping of references when a
// hierarchy is copied.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, double& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, Vector2& value) = 0;
  virtual void Field(std::string_view name, Vector3& value) = 0;
  virtual void Field(std::string_view name, Quaternion& value) = 0;
  virtual void Field(std::string_view name, RefBase& value) = 0;

  // Enumerations show as their number.
  template <class E>
    requires std::is_enum_v<E>
  void Field(std::string_view name, E& value) {
    int number = int(value);
    Field(name, number);
    value = E(number);
  }

  template <class T>
  void Field(std::string_view name, std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      Field(std::string(name) + "[" + std::to_string(i) + "]", values[i]);
    }
  }

  // Field(name, std::vector<bool>) would need proxies; nothing uses it.
  void Field(std::string_view name, std::vector<bool>& values) = delete;
};

}  // namespace engine
