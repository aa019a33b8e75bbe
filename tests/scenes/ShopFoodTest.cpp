#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"
#include "scenes/ShopTestWorld.h"
#include "scenes/shop/FreshPizzaSteam.h"
#include "scenes/shop/OvenFront.h"

namespace scenes::test {
namespace {

using Stage = game::Pizza::pizzaState;

float Brightness(const engine::Color& colour) { return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b; }

bool SameColour(const engine::Color& first, const engine::Color& second) {
  return first.r == second.r && first.g == second.g && first.b == second.b;
}

// Each shape of a pizza visual by what it is (the name without the visual's own), with its
// colour.
std::map<std::string, engine::Color> Layers(const engine::GameObject& pizza) {
  std::map<std::string, engine::Color> layers;
  const engine::Transform& at = pizza.transform();
  for (int i = 0; i < at.childCount(); ++i) {
    const engine::GameObject& layer = at.GetChild(i)->gameObject();
    if (const auto* shape = layer.GetComponent<engine::MeshRenderer>()) {
      layers[layer.name().substr(pizza.name().size())] = shape->material.color;
    }
  }
  return layers;
}

engine::GameObject& Named(ShopWorld& shop, const std::string& name) {
  engine::GameObject* object = shop.world.Find(name, true);
  if (!object) throw std::invalid_argument(name + " is not in the shop");
  return *object;
}

// The pizza visuals in the order of the making: the making pan's four, then the oven's.
std::vector<engine::GameObject*> StageVisuals(ShopWorld& shop) {
  std::vector<engine::GameObject*> visuals;
  for (const auto& visual : Named(shop, "MakingPan1").GetComponent<game::PizzaPan>()->placedPizzas) {
    visuals.push_back(visual.Get());
  }
  visuals.push_back(&Named(shop, "OvenBakedPizza"));
  return visuals;
}

// A carrier as the hands get it when they lift a finished pizza off a making pan.
engine::GameObject& PizzaInTheHands(ShopWorld& shop, game::PizzaHolder& hands) {
  engine::GameObject& toppings = *StageVisuals(shop)[3];
  engine::GameObject& pizza = shop.world.Instantiate(toppings, toppings.transform().position(), {1, 0, 0, 0});
  pizza.SetActive(true);
  hands.PickUpPizza(pizza);
  return pizza;
}

TEST(ShopFoodTest, EachStageOfAPizzaLooksDifferentFromTheOneBefore) {
  ShopWorld shop;
  const std::vector<engine::GameObject*> visuals = StageVisuals(shop);
  ASSERT_EQ(visuals.size(), 5u);
  const std::array<Stage, 5> stages = {Stage::Dough, Stage::Sauce, Stage::Cheese, Stage::Toppings, Stage::Baked};
  // What each stage adds on top of the one before, and in what colour family.
  const std::array<std::string, 4> added = {"Sauce", "Cheese", "Pepperoni1", ""};
  for (std::size_t i = 0; i < visuals.size(); ++i) {
    SCOPED_TRACE(visuals[i]->name());
    EXPECT_EQ(visuals[i]->GetComponent<game::Pizza>()->state, stages[i]);
    EXPECT_TRUE(Layers(*visuals[i]).contains("Rim1")) << "every stage has its raised crust";
    if (i == 0 || added[i - 1].empty()) continue;
    const auto before = Layers(*visuals[i - 1]);
    const auto now = Layers(*visuals[i]);
    EXPECT_FALSE(before.contains(added[i - 1]));
    ASSERT_TRUE(now.contains(added[i - 1]));
    EXPECT_GT(now.size(), before.size());
  }
  // The sauce is red over a pale dough, and the cheese is not the dough's colour.
  const auto sauced = Layers(*visuals[1]);
  EXPECT_GT(sauced.at("Sauce").r, 2 * sauced.at("Sauce").g);
  EXPECT_GT(Brightness(sauced.at("Crust")), 0.8f);
  const auto cheesed = Layers(*visuals[2]);
  EXPECT_FALSE(SameColour(cheesed.at("Cheese"), cheesed.at("Crust")));
}

TEST(ShopFoodTest, TheBakedPizzaIsBrownerThanTheOneThatWentIn) {
  ShopWorld shop;
  const std::vector<engine::GameObject*> visuals = StageVisuals(shop);
  const auto raw = Layers(*visuals[3]);
  const auto baked = Layers(*visuals[4]);
  ASSERT_EQ(raw.size(), baked.size()) << "the same pizza, only baked";
  for (const auto& [layer, colour] : raw) {
    SCOPED_TRACE(layer);
    ASSERT_TRUE(baked.contains(layer));
    EXPECT_FALSE(SameColour(baked.at(layer), colour)) << "the oven changes every layer";
    EXPECT_LT(Brightness(baked.at(layer)), Brightness(colour)) << "and browns or darkens it";
  }
  // The sale pan shows the same baked pizza as the oven.
  const auto& salePizza = *Named(shop, "SalePan1").GetComponent<game::PizzaPan>()->placedPizzas.front();
  for (const auto& [layer, colour] : baked) {
    EXPECT_TRUE(SameColour(Layers(salePizza).at(layer), colour)) << layer;
  }
}

// The cutter leaves a line as each stroke ends, the cut pizza goes into the held box
// cut, and it lies inside the box, below its top, so the closed lid hides it.
TEST(ShopFoodTest, TheCutPizzaIsPackedInSlicesUnderTheLid) {
  ShopWorld shop;
  auto& hands = *shop.Object("Player").GetComponent<game::PizzaHolder>();
  auto& pan = *shop.Object("SalePan1").GetComponent<game::PizzaPan>();
  ASSERT_EQ(pan.cutLines.size(), 2u);
  engine::GameObject& box = shop.Object("PizzaBox1");
  hands.PickUpPizzaBox(box);
  shop.Seconds(0.5);

  pan.GetPizza();  // the first pizza only arms the cutter
  for (const auto& line : pan.cutLines) EXPECT_FALSE(line->activeSelf()) << "a whole pizza before the cut";
  pan.GetPizza();
  shop.Seconds(0.8);  // the first stroke is done, the second under way
  EXPECT_TRUE(pan.cutLines[0]->activeSelf());
  EXPECT_FALSE(pan.cutLines[1]->activeSelf());
  shop.Seconds(3);

  const std::vector<engine::GameObject*> packed = box.GetComponent<game::PizzaBox>()->PackedPizzas();
  ASSERT_EQ(packed.size(), 1u);
  for (const char* cut : {"Cut1", "Cut2"}) {
    const engine::Transform* line = packed[0]->transform().Find(pan.placedPizzas.front()->name() + cut);
    ASSERT_TRUE(line) << cut;
    EXPECT_TRUE(line->gameObject().activeSelf()) << cut;
  }
  box.transform().SetRotation({1, 0, 0, 0});  // measured level, not as the hand tips it
  const VisibleBounds tray(*box.transform().Find("PizzaBox1Tray"));
  const VisibleBounds pizza(packed[0]->transform());
  EXPECT_LT(pizza.max.y, tray.max.y);
  EXPECT_GT(pizza.min.y, tray.min.y);

  // The next pizza on the pan is whole again.
  pan.GetPizza();
  for (const auto& line : pan.cutLines) EXPECT_FALSE(line->activeSelf());
}

TEST(ShopFoodTest, AHeldIngredientShowsInTheHandForAsLongAsItIsHeld) {
  ShopWorld shop;
  auto& hands = *shop.Object("Player").GetComponent<game::PizzaHolder>();
  const std::array<std::string, 4> ingredients = {"Sauce", "Cheese", "Toppings", "PremiumTopping"};
  const auto shownInHand = [&] {
    std::vector<std::string> shown;
    for (const std::string& name : ingredients) {
      if (Named(shop, name + "InHand").activeInHierarchy()) shown.push_back(name);
    }
    return shown;
  };
  EXPECT_TRUE(shownInHand().empty());
  for (const std::string& name : ingredients) {
    SCOPED_TRACE(name);
    engine::GameObject& bowl = shop.Object(name);
    const engine::Vector3 place = bowl.transform().position();
    hands.HoldIngredient(*bowl.GetComponent<game::Ingredient>());
    shop.Frames(1);
    EXPECT_EQ(shownInHand(), std::vector<std::string>{name});
    EXPECT_EQ(bowl.transform().position(), place) << "the ingredient itself stays where it is";
  }
  hands.ReleaseIngredient();
  shop.Frames(1);
  EXPECT_TRUE(shownInHand().empty());
}

// What the lit segments of the oven's display read, as the label would print it.
std::string DisplayReading(const scenes::shop::OvenFront& front) {
  std::string reading;
  for (std::size_t place = 0; place < front.digits.size(); ++place) {
    if (place == 2) reading += ':';
    std::array<bool, 7> lit{};
    for (std::size_t segment = 0; segment < lit.size(); ++segment) {
      lit[segment] = front.digits[place][segment]->activeSelf();
    }
    char digit = '?';
    for (int number = 0; number <= 9; ++number) {
      if (scenes::shop::OvenFront::SegmentsOf(number) == lit) digit = char('0' + number);
    }
    reading += digit;
  }
  return reading;
}

// The oven's front glows only while it bakes and reads what its label reads; the pizza
// taken out steams for a while with the pooled puffs, and then none is left.
TEST(ShopFoodTest, TheOvenGlowsAndCountsDownOnItsFrontAndItsPizzaSteams) {
  ShopWorld shop;
  auto& hands = *shop.Object("Player").GetComponent<game::PizzaHolder>();
  engine::GameObject& ovenObject = shop.Object("Oven");
  auto& oven = *ovenObject.GetComponent<game::Oven>();
  const auto& front = *ovenObject.GetComponent<scenes::shop::OvenFront>();
  const auto& window = *front.window;
  auto& steam = *shop.Object("FreshPizzaSteam").GetComponent<scenes::shop::FreshPizzaSteam>();
  const auto glowing = [&] { return Brightness(window.material.emission) > 0; };
  shop.Frames(1);
  EXPECT_FALSE(glowing());
  EXPECT_EQ(DisplayReading(front), "00:00");

  oven.cookTime = 75;
  oven.PlacePizza(PizzaInTheHands(shop, hands));
  for (int second = 0; second < 74; second += 7) {
    shop.Seconds(second == 0 ? 0.5 : 7);
    SCOPED_TRACE(oven.timerText->text);
    EXPECT_TRUE(glowing());
    EXPECT_EQ(DisplayReading(front), oven.timerText->text);
  }
  shop.Seconds(5);
  ASSERT_TRUE(oven.PizzaCooked);
  EXPECT_FALSE(glowing()) << "baked: the oven is off";
  EXPECT_EQ(DisplayReading(front), "00:00");
  EXPECT_FALSE(steam.IsSteaming()) << "the pizza steams once it is out";

  oven.TakePizza();
  ASSERT_TRUE(hands.HasPizza());
  int mostPuffs = 0;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    shop.Frames(1);
    mostPuffs = std::max(mostPuffs, steam.PuffsShown());
    ASSERT_EQ(steam.transform().childCount(), int(steam.puffs.size())) << "steam makes no objects";
  }
  EXPECT_GE(mostPuffs, 3);
  EXPECT_LE(mostPuffs, int(steam.puffs.size()));
  shop.Seconds(steam.steamSeconds + steam.puffSeconds);
  EXPECT_FALSE(steam.IsSteaming());
  EXPECT_EQ(steam.PuffsShown(), 0);
  EXPECT_FALSE(glowing());
}

// The screen rectangle around every shape drawn for an item, its children's included:
// each shape fits its object's unit box, whose corners are projected.
void Project(const engine::Camera& camera, const engine::Transform& part, engine::Vector2& low,
             engine::Vector2& high) {
  if (!part.gameObject().activeInHierarchy()) return;
  if (part.gameObject().GetComponent<engine::MeshRenderer>()) {
    for (const float x : {-0.5f, 0.5f}) {
      for (const float y : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) {
          const engine::Vector2 point(camera.WorldToScreenPoint(part.TransformPoint({x, y, z})));
          low = glm::min(low, point);
          high = glm::max(high, point);
        }
      }
    }
  }
  for (int i = 0; i < part.childCount(); ++i) Project(camera, *part.GetChild(i), low, high);
}

engine::Rect OnScreen(const engine::Camera& camera, const engine::Transform& item) {
  engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  Project(camera, item, low, high);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const engine::Rect& first, const engine::Rect& second) {
  return first.xMin() < second.xMax() && second.xMin() < first.xMax() && first.yMin() < second.yMax() &&
         second.yMin() < first.yMax();
}

// Whatever the hands hold shows in full in the lower right of a 1280 x 720 view: off the
// crosshair, inside the screen, and clear of the action buttons on the right.
TEST(ShopFoodTest, WhatTheHandsHoldShowsInTheLowerRightClearOfTheCrosshairAndTheButtons) {
  struct Held {
    const char* what;
    std::function<const engine::Transform&(ShopWorld&, game::PizzaHolder&)> hold;
  };
  const std::vector<Held> items = {
      {"a dough",
       [](ShopWorld& shop, game::PizzaHolder& hands) -> const engine::Transform& {
         hands.PickUpPizza(shop.Object("Dough1"));
         return shop.Object("Dough1").transform();
       }},
      {"a pizza", [](ShopWorld& shop, game::PizzaHolder& hands) -> const engine::Transform& {
         return PizzaInTheHands(shop, hands).transform();
       }},
      {"a box",
       [](ShopWorld& shop, game::PizzaHolder& hands) -> const engine::Transform& {
         hands.PickUpPizzaBox(shop.Object("PizzaBox1"));
         return shop.Object("PizzaBox1").transform();
       }},
      {"a can",
       [](ShopWorld& shop, game::PizzaHolder& hands) -> const engine::Transform& {
         auto& drink = *shop.Object("ColdDrink1").GetComponent<game::ColdDrink>();
         hands.HoldColdDrink(drink);
         drink.PickUp(*hands.handTransform, hands.handDrinkDistance);
         return drink.transform();
       }},
      {"the sauce",
       [](ShopWorld& shop, game::PizzaHolder& hands) -> const engine::Transform& {
         hands.HoldIngredient(*shop.Object("Sauce").GetComponent<game::Ingredient>());
         return Named(shop, "SauceInHand").transform();
       }},
  };
  for (const Held& item : items) {
    SCOPED_TRACE(item.what);
    ShopWorld shop;
    engine::UiSystem& ui = engine::UiSystem::Of(shop.world);
    ASSERT_EQ(ui.screen().width, 1280);
    ASSERT_EQ(ui.screen().height, 720);
    const engine::Transform& held = item.hold(shop, *shop.Object("Player").GetComponent<game::PizzaHolder>());
    shop.Seconds(1);
    for (const char* button : {"TaskButton", "PickButton", "DropButton"}) Named(shop, button).SetActive(true);
    ui.LayoutNow();

    const engine::Rect seen = OnScreen(*engine::Camera::main(shop.world), held);
    EXPECT_GT(seen.center().x, 640) << "right of the crosshair";
    EXPECT_LT(seen.center().y, 360) << "and below it";
    EXPECT_FALSE(Overlap(seen, {600, 320, 80, 80})) << "the crosshair and what it aims at stay in view";
    EXPECT_LT(seen.xMax(), 1280);
    EXPECT_GT(seen.yMin(), 0);
    for (const char* button : {"TaskButton", "PickButton", "DropButton"}) {
      EXPECT_FALSE(Overlap(seen, engine::FindRectTransform(Named(shop, button))->screenRect())) << button;
    }
  }
}

}  // namespace
}  // namespace scenes::test
