#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {
class PizzaSelectionManager;
}

namespace scenes::menu {

// How a pizza of the menu looks: its sauce, its cheese and its toppings.
struct PizzaStyle {
  const char* name;
  const char* picture;  // the name the row's preview is given
  engine::Color sauce;
  engine::Color cheese;
  engine::Color topping;
  int toppings;
};

// The menu's pizzas in row order; the first is free.
const std::vector<PizzaStyle>& PizzaStyles();
// The style of the picture named `picture`, the first when none has that name.
int PizzaStyleOf(std::string_view picture);

// A pizza drawn in rings and dots: crust, sauce, cheese and toppings.
class PizzaPicture final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> sauce;
  engine::Ref<engine::Image> cheese;
  std::vector<engine::Ref<engine::Image>> toppings;

  void Show(const PizzaStyle& style);
};

// Keeps the pizza row's surroundings in step with its choice: the large preview paints the
// picture the row put into it, the caption names the pizza on show and says when it is
// locked, and the unlock button stands only under a locked pizza.
class PizzaRowLook final : public engine::Behaviour {
 public:
  engine::Ref<game::PizzaSelectionManager> row;
  engine::Ref<engine::Image> preview;  // holds the picture's name; the painting shows it
  engine::Ref<PizzaPicture> painting;
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::GameObject> unlockButton;

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace scenes::menu
