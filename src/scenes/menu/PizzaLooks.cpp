/*
 * Holds the looks of the menu's pizzas and applies them to the picture on show. PizzaRowLook polls
 * the row in LateUpdate: the preview's sprite name picks a style, PizzaPicture paints it, and the
 * caption and unlock button follow the selected index. Nothing is remembered between frames, so a
 * new choice or unlock needs no event.
 */
#include "scenes/menu/PizzaLooks.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/PizzaSelectionManager.h"

namespace scenes::menu {

const std::vector<PizzaStyle>& PizzaStyles() {
  static const std::vector<PizzaStyle> styles{
      {"Margherita", "pizza_margherita", {0.80f, 0.16f, 0.10f, 1}, {1.0f, 0.88f, 0.55f, 1}, {0.25f, 0.62f, 0.22f, 1}, 5},
      {"Pepperoni", "pizza_pepperoni", {0.78f, 0.14f, 0.10f, 1}, {1.0f, 0.82f, 0.42f, 1}, {0.62f, 0.08f, 0.08f, 1}, 8},
      {"Veggie", "pizza_veggie", {0.82f, 0.24f, 0.12f, 1}, {0.98f, 0.90f, 0.62f, 1}, {0.35f, 0.70f, 0.28f, 1}, 8},
      {"Four Cheese", "pizza_four_cheese", {0.96f, 0.78f, 0.35f, 1}, {1.0f, 0.95f, 0.72f, 1}, {1.0f, 0.70f, 0.22f, 1}, 6},
      {"Midnight Special", "pizza_midnight", {0.35f, 0.10f, 0.30f, 1}, {0.95f, 0.80f, 0.55f, 1}, {0.12f, 0.08f, 0.18f, 1}, 8},
  };
  return styles;
}

// The fallback to 0 means the result can always index the table, which LateUpdate relies on.
int PizzaStyleOf(std::string_view picture) {
  const std::vector<PizzaStyle>& styles = PizzaStyles();
  for (std::size_t i = 0; i < styles.size(); ++i) {
    if (picture == styles[i].picture) return int(i);
  }
  return 0;
}

void PizzaPicture::Show(const PizzaStyle& style) {
  if (sauce) sauce->color = style.sauce;
  if (cheese) cheese->color = style.cheese;
  for (std::size_t i = 0; i < toppings.size(); ++i) {
    if (!toppings[i]) continue;
    toppings[i]->color = style.topping;
    // The dots are reused between styles: a style with 5 toppings enables dots 0 to 4 and switches
    // off those left from a richer one.
    toppings[i]->SetEnabled(int(i) < style.toppings);
  }
}

void PizzaRowLook::LateUpdate() {
  if (!row) return;
  if (preview && painting) painting->Show(PizzaStyles()[std::size_t(PizzaStyleOf(preview->sprite))]);
  const int index = row->GetSelectedPizzaIndex();
  const bool locked = !row->IsPizzaUnlocked(index);
  // The index is checked against the row's list before its name is read; out of range, the caption
  // keeps its last text.
  if (caption && index >= 0 && std::size_t(index) < row->pizzas.size()) {
    caption->text = row->pizzas[std::size_t(index)].pizzaName + (locked ? "  (locked)" : "");
  }
  if (unlockButton) unlockButton->SetActive(locked);
}

void PizzaRowLook::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("row", row);
  inspector.Field("preview", preview);
  inspector.Field("painting", painting);
  inspector.Field("caption", caption);
  inspector.Field("unlockButton", unlockButton);
}

}  // namespace scenes::menu
