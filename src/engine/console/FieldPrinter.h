#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

class GameObject;

// Writes each field a component describes as one line "Type.field = value": numbers as
// the game writes them (en-US), booleans true/false, texts quoted, vectors "(x, y, z)",
// references as the target's path or null.
class FieldPrinter final : public FieldVisitor {
 public:
  explicit FieldPrinter(std::string typeName) : typeName_(std::move(typeName)) {}

  void Field(std::string_view name, bool& value) override;
  void Field(std::string_view name, int& value) override;
  void Field(std::string_view name, float& value) override;
  void Field(std::string_view name, double& value) override;
  void Field(std::string_view name, std::string& value) override;
  void Field(std::string_view name, Vector2& value) override;
  void Field(std::string_view name, Vector3& value) override;
  void Field(std::string_view name, Quaternion& value) override;
  void Field(std::string_view name, RefBase& value) override;

  const std::vector<std::string>& lines() const { return lines_; }

  // Numbers in their shortest exact form: a float 0.3 reads "0.3", not the double it widens to.
  static std::string Number(float value);
  static std::string Number(double value);
  static std::string Quoted(std::string_view text);

 private:
  void Add(std::string_view name, const std::string& value);

  std::string typeName_;
  std::vector<std::string> lines_;
};

// Every line `inspect` prints for an object: its own state, then each component's fields.
std::vector<std::string> InspectObject(GameObject& object);

}  // namespace engine
