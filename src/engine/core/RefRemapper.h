/*
 * Visits an object's fields and rebinds each reference whose target is a key in the map. Plain
 * values are left alone, and so is a reference whose target has no copy, such as one leading
 * outside the copied hierarchy.
 */
#pragma once

#include <unordered_map>

#include "engine/core/FieldVisitor.h"

namespace engine {

// Points every reference to an original at its copy; used after copying a hierarchy.
class RefRemapper final : public FieldVisitor {
 public:
  explicit RefRemapper(const std::unordered_map<const Object*, Object*>& copies)
      : copies_(copies) {}

  void Field(std::string_view, bool&) override {}
  void Field(std::string_view, int&) override {}
  void Field(std::string_view, float&) override {}
  void Field(std::string_view, double&) override {}
  void Field(std::string_view, std::string&) override {}
  void Field(std::string_view, Vector2&) override {}
  void Field(std::string_view, Vector3&) override {}
  void Field(std::string_view, Quaternion&) override {}
  void Field(std::string_view, RefBase& ref) override {
    auto found = copies_.find(ref.object());
    if (found != copies_.end()) ref.Bind(found->second);
  }

 private:
  // Not a copy: the caller's map must outlive the remapper.
  const std::unordered_map<const Object*, Object*>& copies_;
};

}  // namespace engine
