/*
 * Builds the menu's pizza chooser: a large preview with its name, arrows on both sides, a row of
 * small pizzas and an unlock button. Pizza draws one from stacked circles and serves both the
 * preview and the row, while RowPizza adds the button, the ring and the lock. BuildPizzaRow
 * collects the row into PizzaData entries, moves them into a PizzaSelectionManager and gives
 * PizzaRowLook that manager with the parts it shows. It needs the screen and arrangement of parts
 * to be set.
 */
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/PizzaSelectionManager.h"
#include "scenes/UncoveredByAds.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/PizzaLooks.h"
#include "scenes/shop/InterfaceArrangement.h"

namespace scenes::menu {
namespace {

using shop::RectPlacement;

constexpr float kPreviewSize = 230;
constexpr float kRowButtonSize = 88;
// One button plus a gap of 14, so 102. The 600-wide row holds up to six pizzas: 6 * 88 + 5 * 14 =
// 598.
constexpr float kRowStep = kRowButtonSize + 14;
const engine::Color kCrust{0.85f, 0.60f, 0.30f, 1};
constexpr int kMostToppings = 8;

// Where the toppings sit, as fractions of the pizza's radius: a ring of them round a middle one.
Vector2 ToppingSpot(int index) {
  if (index == 0) return {0, 0};
  // Index 0 is the middle, so the ring shares the circle among the other seven. Index 1 is at 2 *
  // pi / 7 + 0.3 = 1.20 radians, about {0.16, 0.42}; index 7 comes round to 0.3 radians, so no two
  // toppings share a spot.
  const float angle = float(index) * 2.0f * 3.14159265f / float(kMostToppings - 1) + 0.3f;
  return {0.45f * std::cos(angle), 0.45f * std::sin(angle)};
}

// Paints from the bottom up: crust on the object itself, then sauce, cheese and toppings as
// children, where later ones lie over earlier ones. Sauce, cheese and toppings get a default
// colour here; RowPizza calls Show with a style at once, while the preview is handed to
// PizzaRowLook.
PizzaPicture& Pizza(MenuBuilder& build, engine::GameObject& object, float size) {
  build.Picture(object, kCrust, "circle");
  auto& picture = object.AddComponent<PizzaPicture>();
  engine::GameObject& sauce = build.Area("Sauce", object.transform(), {kCentre, {0, 0}, {size * 0.86f, size * 0.86f}});
  picture.sauce = build.Picture(sauce, {}, "circle");
  engine::GameObject& cheese = build.Area("Cheese", object.transform(), {kCentre, {0, 0}, {size * 0.74f, size * 0.74f}});
  picture.cheese = build.Picture(cheese, {}, "circle");
  for (int i = 0; i < kMostToppings; ++i) {
    // Turns the fraction into units: at size 230 the ring's radius is 0.45 * 115 = 51.75, well
    // inside the cheese's 85.1.
    const Vector2 spot = ToppingSpot(i) * (size / 2);
    engine::GameObject& dot = build.Area("Topping", object.transform(), {kCentre, spot, {size * 0.13f, size * 0.13f}});
    picture.toppings.emplace_back(build.Picture(dot, {}, "circle"));
  }
  return picture;
}

// One pizza of the row: the pizza itself, a ring when chosen and a lock while locked.
game::PizzaData RowPizza(MenuBuilder& build, engine::Transform& row, int index, int count) {
  // index must be below PizzaStyles().size(); BuildPizzaRow takes its count from there.
  const PizzaStyle& style = PizzaStyles()[std::size_t(index)];
  const float x = (float(index) - float(count - 1) / 2) * kRowStep;
  engine::GameObject& object = build.Area("Pizza" + std::to_string(index + 1), row, {kCentre, {x, 0}, {kRowButtonSize, kRowButtonSize}});
  Pizza(build, object, kRowButtonSize).Show(style);
  // Pizza leaves its pictures closed to touches, so the crust is opened here for the button to be
  // clickable. The ring and the lock stay closed, which lets a click on a locked pizza through as
  // well.
  object.GetComponent<engine::Image>()->raycastTarget = true;
  auto& button = object.AddComponent<engine::Button>();

  // Reaches 11 units past the pizza on each side, within the gap of 14 to its neighbour.
  engine::GameObject& ring = build.Area("Chosen", object.transform(), {kCentre, {0, 0}, {kRowButtonSize + 22, kRowButtonSize + 22}});
  engine::Image& highlight = build.Picture(ring, colours::Warm(), "ring");

  engine::GameObject& lock = build.Area("Lock", object.transform(), {kCentre, {0, 0}, {kRowButtonSize, kRowButtonSize}});
  build.Picture(lock, {0.03f, 0.02f, 0.07f, 0.72f}, "circle");
  // A child of the lock, so it disappears with it.
  engine::GameObject& badge = build.Area("AdBadge", lock.transform(), {kCentre, {0, 0}, {58, 30}});
  build.Picture(badge, colours::Ad(), "button");
  build.Label(build.Stretch("Text", badge.transform()), "AD", 20, engine::TextAnchor::MiddleCenter, {0.1f, 0.07f, 0.02f, 1});

  return {style.name, button, highlight, style.picture, lock};
}

}  // namespace

void BuildPizzaRow(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::Transform& screen = *parts.screen;
  engine::GameObject& area = build.Area("PizzaChoice", screen, {kCentre, {0, 40}, {640, 460}});
  // Under the title in a tall window, which stacks the screen from the top.
  build.InTallWindow(area, RectPlacement::At(kTopCentre, {0, -244}, {640, 460}));
  engine::Transform& at = area.transform();

  engine::GameObject& previewObject = build.Area("MainPizza", at, {kTopCentre, {0, -10}, {kPreviewSize, kPreviewSize}});
  PizzaPicture& painting = Pizza(build, previewObject, kPreviewSize);
  // The row writes the chosen pizza's picture name here; the painting beside it shows it.
  engine::Image& preview = build.Area("Picture", previewObject.transform(), {kCentre, {0, 0}, {1, 1}}).AddComponent<engine::Image>();
  preview.SetEnabled(false);
  preview.raycastTarget = false;
  engine::Text& caption = build.LabelAt("PizzaName", at, {kTopCentre, {0, -kPreviewSize - 18}, {600, 44}}, "", 32);

  // Level with the preview: the arrow's centre is at -89 - 36 = -125, and the preview's at -10 -
  // 115 = -125.
  engine::Button& previous = build.ButtonAt("PreviousPizza", at, {kTopCentre, {-kPreviewSize / 2 - 70, -kPreviewSize / 2 + 26}, {72, 72}}, colours::Quiet(), "<", 40);
  engine::Button& next = build.ButtonAt("NextPizza", at, {kTopCentre, {kPreviewSize / 2 + 70, -kPreviewSize / 2 + 26}, {72, 72}}, colours::Quiet(), ">", 40);

  engine::GameObject& row = build.Area("PizzaRow", at, {kTopCentre, {0, -kPreviewSize - 70}, {600, kRowButtonSize}});
  engine::GameObject& managerObject = build.world().CreateGameObject("PizzaSelection", &at);
  const int count = int(PizzaStyles().size());
  std::vector<game::PizzaData> pizzas;
  for (int i = 0; i < count; ++i) pizzas.push_back(RowPizza(build, row.transform(), i, count));

  // Last in the stack, from -408 down to -460, which is exactly the area's height. A taller
  // preview or row needs a taller area.
  engine::Button& unlock = build.ButtonAt("UnlockPizza", at, {kTopCentre, {0, -kPreviewSize - 178}, {300, 52}}, colours::Ad(), "Unlock: watch an ad", 22);
  MenuBuilder::DarkCaption(unlock);
  for (engine::GameObject* seen : {&previewObject, &previous.gameObject(), &next.gameObject(), &row, &unlock.gameObject()}) {
    seen->AddComponent<UncoveredByAds>();
  }

  auto& manager = managerObject.AddComponent<game::PizzaSelectionManager>();
  manager.pizzas = std::move(pizzas);
  manager.mainPizzaImage = preview;
  manager.nextButton = next;
  manager.previousButton = previous;
  unlock.onClick.AddListener(manager, &game::PizzaSelectionManager::SelectedPizza);

  auto& look = managerObject.AddComponent<PizzaRowLook>();
  look.row = manager;
  look.preview = preview;
  look.painting = painting;
  look.caption = caption;
  look.unlockButton = unlock.gameObject();
}

}  // namespace scenes::menu
