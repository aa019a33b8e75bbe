/*
 * Turns the state of a game object and its components into text lines. InspectObject makes one
 * printer for the object and one for each component; a component's Describe calls back into the
 * Field overload that suits each member's type, and each overload formats the value and ends in
 * Add. The lines are then joined in component order.
 */
#include "engine/console/FieldPrinter.h"

#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

const Culture& Invariant() { return Culture::Get("en-US"); }

}  // namespace

std::string FieldPrinter::Number(float value) { return Format(Invariant(), "{0}", value); }
std::string FieldPrinter::Number(double value) { return Format(Invariant(), "{0}", value); }

std::string FieldPrinter::Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    // The backslash goes in ahead of the character itself, so a"b becomes a\"b.
    if (c == '"' || c == '\\') quoted += '\\';
    // A raw line break would split the field over two lines, so it is written as a backslash and
    // an n.
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

void FieldPrinter::Field(std::string_view name, bool& value) { Add(name, value ? "true" : "false"); }
void FieldPrinter::Field(std::string_view name, int& value) { Add(name, std::to_string(value)); }
void FieldPrinter::Field(std::string_view name, float& value) { Add(name, Number(value)); }
void FieldPrinter::Field(std::string_view name, double& value) { Add(name, Number(value)); }
void FieldPrinter::Field(std::string_view name, std::string& value) { Add(name, Quoted(value)); }

void FieldPrinter::Field(std::string_view name, Vector2& value) {
  Add(name, Format(Invariant(), "({0}, {1})", value.x, value.y));
}

void FieldPrinter::Field(std::string_view name, Vector3& value) {
  Add(name, Format(Invariant(), "({0}, {1}, {2})", value.x, value.y, value.z));
}

void FieldPrinter::Field(std::string_view name, Quaternion& value) {
  Add(name, Format(Invariant(), "({0}, {1}, {2}, {3})", value.x, value.y, value.z, value.w));
}

void FieldPrinter::Field(std::string_view name, RefBase& value) {
  Object* target = value.object();
  if (!target) {
    Add(name, "null");
  } else if (auto* object = dynamic_cast<GameObject*>(target)) {
    Add(name, object->Path());
  } else {
    auto* component = static_cast<Component*>(target);
    // The cast is unchecked: it relies on a target that is not a GameObject being a Component. A
    // further kind of Object would need its own branch before this one.
    Add(name, component->gameObject().Path() + " (" + component->type().name + ")");
  }
}

void FieldPrinter::Add(std::string_view name, const std::string& value) {
  lines_.push_back(typeName_ + "." + std::string(name) + " = " + value);
}

std::vector<std::string> InspectObject(GameObject& object) {
  FieldPrinter own("GameObject");
  // Field takes non-const references, as a visitor may, so the getters' results are copied into
  // locals first.
  std::string name = object.name(), tag = object.tag();
  int layer = object.layer();
  bool activeSelf = object.activeSelf(), activeInHierarchy = object.activeInHierarchy();
  own.Field("name", name);
  own.Field("tag", tag);
  own.Field("layer", layer);
  own.Field("activeSelf", activeSelf);
  own.Field("activeInHierarchy", activeInHierarchy);
  std::vector<std::string> lines = own.lines();
  for (Component* component : object.components()) {
    FieldPrinter printer(component->type().name);
    // Components that are not behaviours give null here and get no "enabled" line.
    if (Behaviour* behaviour = component->AsBehaviour()) {
      bool enabled = behaviour->enabled();
      printer.Field("enabled", enabled);
    }
    component->Describe(printer);
    // The printer lives for one turn of the loop, so its lines are copied out before it goes.
    lines.insert(lines.end(), printer.lines().begin(), printer.lines().end());
  }
  return lines;
}

}  // namespace engine
