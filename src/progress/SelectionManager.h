#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "progress/SelectionType.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// One choice of a selection panel.
struct SelectableObject {
  std::string itemName;
  engine::Ref<engine::Button> itemButton;
  engine::Ref<engine::Image> highlightImage;  // shown on the chosen item
};

// One selection panel (drink, freezer, shift, knife, begin-the-night): one remembered
// choice among its items, restored when the panel opens.
class SelectionManager final : public engine::Behaviour {
 public:
  SelectionType selectionType = SelectionType::Drink;
  std::vector<SelectableObject> items;
  int selectedIndex = 0;

  void Start() override;

  void SelectItem(int index);
  void UpdateSelection();
  int GetSelectedIndex() const { return selectedIndex; }
  std::string GetSelectedName() const;

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
