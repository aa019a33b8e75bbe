#include <array>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/SelectableItem.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopModels.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"

namespace scenes::shop {
namespace {

using engine::Vector3;
using Stage = game::Pizza::pizzaState;

// The worktop runs along the back wall; everything the cook uses stands on it, in the
// order of the work: oven, dough, making pans, ingredients, sale pans, boxes.
constexpr float kTop = 0.9f;     // height of the worktop
constexpr float kLineZ = -4.6f;  // where things stand on it
constexpr Vector3 kWorktopCentre{-1.0f, kTop / 2, -4.65f};
constexpr Vector3 kWorktopSize{9.2f, kTop, 0.7f};

constexpr Vector3 kOvenAt{-4.9f, kTop, kLineZ};
constexpr Vector3 kOvenSize{0.9f, 0.75f, 0.6f};
// The door covers the left of the front, hinged at its foot; the controls and the timer
// window stay in view on the right, where the oven itself is tapped.
constexpr Vector3 kOvenDoorHinge{-0.1f, 0.06f, 0.31f};
constexpr Vector3 kOvenDoorSize{0.62f, 0.52f, 0.03f};
constexpr Vector3 kPizzaSlotAt{-0.1f, 0.1f, 0};
constexpr float kCookSeconds = 30;
constexpr float kOvenDoorOpenAngle = 90;
constexpr float kOvenDoorSwingSeconds = 0.6f;

constexpr Vector3 kDoughTrayAt{-3.75f, kTop, kLineZ};
constexpr float kDoughSpacing = 0.33f;
constexpr std::array<Vector3, 2> kMakingPans = {Vector3{-2.6f, kTop, -4.55f}, Vector3{-1.8f, kTop, -4.55f}};
constexpr Vector3 kIngredientShelfAt{-0.2f, kTop, kLineZ};
constexpr std::array<Vector3, 2> kSalePans = {Vector3{1.35f, kTop, -4.55f}, Vector3{2.15f, kTop, -4.55f}};
constexpr Vector3 kBoxStackAt{3.1f, kTop, kLineZ};
constexpr int kBoxCount = 4;

constexpr Vector3 kPanSize{0.42f, 0.05f, 0.42f};
constexpr float kPizzaAbovePan = 0.02f;
// The cutter waits beside the pizza and rolls along both diagonals.
constexpr Vector3 kCutterRest{0.29f, 0.04f, 0};
const std::vector<Vector3> kCutterPath = {{-0.13f, 0.045f, -0.13f}, {0.13f, 0.045f, 0.13f},
                                          {0.13f, 0.045f, -0.13f}, {-0.13f, 0.045f, 0.13f}};
const std::vector<Vector3> kCutterTurns = {{0, 45, 0}, {0, 45, 0}, {0, 135, 0}, {0, 135, 0}};

// A pizza box, lid closed as it is stacked.
constexpr float kLidClosed = 90;

// The drinks fridge against the right wall, its glass front facing the kitchen.
constexpr float kFridgeFront = 5.25f;  // x of the glass
constexpr float kFridgeBack = 5.95f;
constexpr float kFridgeFromZ = -3.4f;
constexpr float kFridgeToZ = -2.4f;
constexpr float kFridgeHeight = 2.0f;
constexpr float kLowerShelf = 0.9f;
constexpr float kUpperShelf = 1.3f;

// Stainless steel, a little cold, so it stays steel under the warm lamps.
const engine::Color kSteel = Rgb(0.66f, 0.70f, 0.76f);
const engine::Color kDarkSteel = Rgb(0.32f, 0.33f, 0.37f);
const engine::Color kTray = Rgb(0.35f, 0.35f, 0.38f);
const engine::Color kWood = Rgb(0.55f, 0.36f, 0.20f);
const engine::Color kRawDough = Rgb(0.96f, 0.87f, 0.62f);
const engine::Color kBakedCrust = Rgb(0.80f, 0.52f, 0.22f);
const engine::Color kTomato = Rgb(0.78f, 0.12f, 0.06f);
const engine::Color kMozzarella = Rgb(1.00f, 0.88f, 0.38f);
const engine::Color kMeltedCheese = Rgb(0.98f, 0.68f, 0.22f);
const engine::Color kPepperoni = Rgb(0.62f, 0.10f, 0.08f);
const engine::Color kCrispPepperoni = Rgb(0.42f, 0.06f, 0.04f);
const engine::Color kPepper = Rgb(0.20f, 0.62f, 0.22f);
const engine::Color kTruffle = Rgb(0.95f, 0.72f, 0.10f);
const engine::Color kBowl = Rgb(0.92f, 0.92f, 0.88f);
const engine::Color kCardboard = Rgb(0.76f, 0.56f, 0.34f);
const engine::Color kOvenGlass = Rgb(0.10f, 0.10f, 0.14f, 0.85f);
const engine::Color kOvenGlow = Rgb(1.00f, 0.50f, 0.15f);
const engine::Color kFridgeGlass = Rgb(0.70f, 0.85f, 1.00f, 0.25f);
const engine::Color kFridgeGlow = Rgb(0.22f, 0.30f, 0.40f);
const std::array<engine::Color, 4> kCanColours = {Rgb(0.85f, 0.10f, 0.12f), Rgb(0.15f, 0.70f, 0.25f),
                                                  Rgb(1.00f, 0.55f, 0.05f), Rgb(0.15f, 0.35f, 0.90f)};

engine::Color StageColour(bool baked, const engine::Color& raw, const engine::Color& cooked) {
  return baked ? cooked : raw;
}

class KitchenBuilder {
 public:
  KitchenBuilder(ShopParts& parts, engine::Transform& kitchen)
      : parts_(parts), world_(parts.world), kitchen_(kitchen) {}

  void Build() {
    engine::GameObject& worktop = Block(world_, "Worktop", kitchen_, kWorktopCentre, kWorktopSize, kSteel);
    Texture(worktop, engine::Texture::Steel, 0.6f);
    StandStill(worktop);
    WalkAround(worktop);
    BuildOven();
    BuildDoughSupply();
    for (std::size_t i = 0; i < kMakingPans.size(); ++i) BuildMakingPan(int(i) + 1, kMakingPans[i]);
    BuildIngredients();
    for (std::size_t i = 0; i < kSalePans.size(); ++i) BuildSalePan(int(i) + 1, kSalePans[i]);
    BuildBoxStack();
    BuildFridge();
  }

 private:
  game::SelectableItem& Item(engine::GameObject& object, game::ItemType type) {
    auto& item = object.AddComponent<game::SelectableItem>();
    item.itemType = type;
    return item;
  }

  // One stage of a pizza: an unscaled object with its Pizza, its layers shapes below it,
  // so a copy keeps its size wherever it is put.
  engine::GameObject& PizzaVisual(std::string name, engine::Transform& parent, const Vector3& at,
                                  Stage stage) {
    engine::GameObject& pizza = Spot(world_, name, parent, at);
    pizza.AddComponent<game::Pizza>().state = stage;
    engine::Transform& layers = pizza.transform();
    const bool baked = stage == Stage::Baked;
    Shape(world_, name + "Crust", layers, {0, 0.009f, 0}, {0.32f, 0.018f, 0.32f}, engine::MeshShape::Cylinder,
          StageColour(baked, kRawDough, kBakedCrust));
    if (stage >= Stage::Sauce) {
      Shape(world_, name + "Sauce", layers, {0, 0.02f, 0}, {0.28f, 0.006f, 0.28f}, engine::MeshShape::Cylinder,
            kTomato);
    }
    if (stage >= Stage::Cheese) {
      Shape(world_, name + "Cheese", layers, {0, 0.025f, 0}, {0.26f, 0.005f, 0.26f},
            engine::MeshShape::Cylinder, StageColour(baked, kMozzarella, kMeltedCheese));
    }
    if (stage >= Stage::Toppings) AddToppings(name, layers, baked);
    return pizza;
  }

  void AddToppings(const std::string& name, engine::Transform& layers, bool baked) {
    constexpr std::array<Vector3, 5> slices = {Vector3{0, 0.029f, 0}, Vector3{0.07f, 0.029f, 0.05f},
                                               Vector3{-0.07f, 0.029f, 0.05f}, Vector3{0.06f, 0.029f, -0.07f},
                                               Vector3{-0.06f, 0.029f, -0.07f}};
    int number = 0;
    for (const Vector3& at : slices) {
      Shape(world_, name + "Pepperoni" + std::to_string(++number), layers, at, {0.05f, 0.004f, 0.05f},
            engine::MeshShape::Cylinder, StageColour(baked, kPepperoni, kCrispPepperoni));
    }
    constexpr std::array<Vector3, 3> peppers = {Vector3{0.0f, 0.03f, 0.09f}, Vector3{0.09f, 0.03f, -0.01f},
                                                Vector3{-0.09f, 0.03f, -0.01f}};
    number = 0;
    for (const Vector3& at : peppers) {
      Shape(world_, name + "Pepper" + std::to_string(++number), layers, at, {0.03f, 0.004f, 0.015f},
            engine::MeshShape::Box, kPepper);
    }
  }

  void BuildOven() {
    engine::GameObject& oven = Spot(world_, std::string(kOven), kitchen_, kOvenAt);
    engine::Transform& body = oven.transform();
    SolidBox(oven, kOvenSize, {0, kOvenSize.y / 2, 0});
    Shape(world_, "OvenCase", body, {0, kOvenSize.y / 2, 0}, kOvenSize, engine::MeshShape::Box, kDarkSteel);
    Shape(world_, "OvenControls", body, {0.31f, 0.4f, 0.305f}, {0.22f, 0.6f, 0.01f}, engine::MeshShape::Box,
          Rgb(0.05f, 0.05f, 0.05f));

    engine::GameObject& slot = Spot(world_, "PizzaSlot", body, kPizzaSlotAt);
    engine::GameObject& baked = PizzaVisual(std::string(kOvenBakedPizza), slot.transform(), {0, 0, 0}, Stage::Baked);
    baked.SetActive(false);

    engine::GameObject& light = Shape(world_, "OvenLight", body, {-0.1f, 0.62f, 0}, {0.12f, 0.03f, 0.12f},
                                      engine::MeshShape::Cylinder, kOvenGlow);
    Glow(light, kOvenGlow);
    auto& glow = light.AddComponent<engine::Light>();
    glow.color = kOvenGlow;
    glow.intensity = 1.5f;
    glow.range = 2;
    light.SetActive(false);

    // It stands open, waiting for the first pizza.
    engine::GameObject& door = Spot(world_, "OvenDoor", body, kOvenDoorHinge, {kOvenDoorOpenAngle, 0, 0});
    const Vector3 leafCentre{0, kOvenDoorSize.y / 2, kOvenDoorSize.z / 2};
    SolidBox(door, kOvenDoorSize, leafCentre);
    Shape(world_, "OvenWindow", door.transform(), leafCentre, kOvenDoorSize, engine::MeshShape::Box, kOvenGlass);
    Shape(world_, "OvenHandle", door.transform(), {0, kOvenDoorSize.y - 0.05f, 0.05f}, {0.4f, 0.025f, 0.025f},
          engine::MeshShape::Box, kSteel);
    game::SelectableItem& doorItem = Item(door, game::ItemType::OvenDoor);
    doorItem.openAngle = kOvenDoorOpenAngle;

    auto& cooker = oven.AddComponent<game::Oven>();
    cooker.pizzaSlot = slot.transform();
    cooker.ovenLight = &light;
    cooker.cookTime = kCookSeconds;
    cooker.timerText = parts_.ovenTimerText;
    cooker.doorTransform = door.transform();
    cooker.doorOpenAngle = kOvenDoorOpenAngle;
    cooker.doorAnimDuration = kOvenDoorSwingSeconds;
    game::SelectableItem& ovenItem = Item(oven, game::ItemType::Oven);
    cooker.OvenRelatedSelectableItems = {&ovenItem, &doorItem};
    parts_.oven = &oven;
  }

  void BuildDoughSupply() {
    engine::GameObject& tray = Spot(world_, "DoughTray", kitchen_, kDoughTrayAt);
    Shape(world_, "DoughBoard", tray.transform(), {0, 0.01f, 0}, {1.0f, 0.02f, 0.42f}, engine::MeshShape::Box, kWood);
    for (int number = 1; number <= 3; ++number) {
      const std::string name = Numbered(kDough, number);
      engine::GameObject& dough =
          Spot(world_, name, tray.transform(), {kDoughSpacing * float(number - 2), 0.02f, 0});
      dough.AddComponent<game::Pizza>().state = Stage::Dough;
      SolidBox(dough, {0.22f, 0.1f, 0.22f}, {0, 0.05f, 0});
      Shape(world_, name + "Ball", dough.transform(), {0, 0.045f, 0}, {0.2f, 0.09f, 0.2f}, engine::MeshShape::Sphere,
            kRawDough);
      Item(dough, game::ItemType::Pizza);
      if (number == 1) parts_.dough = &dough;
    }
  }

  engine::GameObject& Pan(const std::string& name, const Vector3& at) {
    engine::GameObject& pan = Spot(world_, name, kitchen_, at);
    SolidBox(pan, kPanSize, {0, kPanSize.y / 2, 0});
    Shape(world_, name + "Tray", pan.transform(), {0, 0.01f, 0}, {0.4f, 0.02f, 0.4f}, engine::MeshShape::Cylinder,
          kTray);
    return pan;
  }

  void BuildMakingPan(int number, const Vector3& at) {
    const std::string name = Numbered(kMakingPan, number);
    engine::GameObject& pan = Pan(name, at);
    constexpr std::array<std::pair<Stage, const char*>, 4> stages = {
        std::pair{Stage::Dough, "Dough"}, std::pair{Stage::Sauce, "Sauce"}, std::pair{Stage::Cheese, "Cheese"},
        std::pair{Stage::Toppings, "Toppings"}};
    std::vector<engine::Ref<engine::GameObject>> visuals;
    for (const auto& [stage, stageName] : stages) {
      engine::GameObject& visual = PizzaVisual(name + stageName, pan.transform(), {0, kPizzaAbovePan, 0}, stage);
      visual.SetActive(false);
      visuals.push_back(&visual);
    }
    pan.AddComponent<game::PizzaPan>().placedPizzas = visuals;
    Item(pan, game::ItemType::PizzaPan);
    if (number == 1) parts_.makingPan = &pan;
  }

  void BuildSalePan(int number, const Vector3& at) {
    const std::string name = Numbered(kSalePan, number);
    engine::GameObject& pan = Pan(name, at);
    engine::GameObject& pizza = PizzaVisual(name + "Pizza", pan.transform(), {0, kPizzaAbovePan, 0}, Stage::Baked);
    pizza.SetActive(false);

    engine::GameObject& cutter = Spot(world_, name + "Cutter", pan.transform(), kCutterRest);
    engine::GameObject& wheel = Shape(world_, name + "CutterWheel", cutter.transform(), {0, 0, 0},
                                      {0.1f, 0.008f, 0.1f}, engine::MeshShape::Cylinder, kSteel);
    wheel.transform().SetLocalEulerAngles({0, 0, 90});  // the wheel stands on its edge
    Shape(world_, name + "CutterHandle", cutter.transform(), {0, 0.06f, 0}, {0.025f, 0.12f, 0.025f},
          engine::MeshShape::Box, Rgb(0.1f, 0.1f, 0.1f));

    auto& sale = pan.AddComponent<game::PizzaPan>();
    sale.SalePan = true;
    sale.placedPizzas = {&pizza};
    sale.Cutter = &cutter;
    sale.cutterPositions = kCutterPath;
    sale.cutterRotations = kCutterTurns;
    Item(pan, game::ItemType::PizzaPan);
    if (number == 1) parts_.salePan = &pan;
  }

  // An ingredient is its bowl: tapped, it slides towards the cook along the shelf's z.
  engine::GameObject& IngredientBowl(engine::Transform& shelf, const std::string& name, float x, int state,
                                     const engine::Color& filling) {
    engine::GameObject& bowl = Spot(world_, name, shelf, {x, 0, 0});
    SolidBox(bowl, {0.26f, 0.12f, 0.26f}, {0, 0.06f, 0});
    Shape(world_, name + "Bowl", bowl.transform(), {0, 0.05f, 0}, {0.26f, 0.1f, 0.26f}, engine::MeshShape::Cylinder,
          kBowl);
    Shape(world_, name + "Filling", bowl.transform(), {0, 0.1f, 0}, {0.22f, 0.02f, 0.22f},
          engine::MeshShape::Cylinder, filling);
    bowl.AddComponent<game::Ingredient>().state = state;
    Item(bowl, game::ItemType::Ingredients);
    return bowl;
  }

  void BuildIngredients() {
    engine::GameObject& shelf = Spot(world_, "IngredientShelf", kitchen_, kIngredientShelfAt);
    engine::Transform& line = shelf.transform();
    parts_.sauce = &IngredientBowl(line, std::string(kSauce), -0.8f, 1, kTomato);
    parts_.cheese = &IngredientBowl(line, std::string(kCheese), -0.25f, 2, kMozzarella);
    parts_.toppings = &IngredientBowl(line, std::string(kToppings), 0.3f, 3, kPepperoni);
    engine::GameObject& premium =
        IngredientBowl(line, "PremiumTopping", 0.85f, game::Ingredient::kPremiumState, kTruffle);
    // The one that costs an ad shines, so it stands out.
    Glow(premium.transform().Find("PremiumToppingFilling")->gameObject(), kTruffle);
  }

  // Four boxes on top of each other, the first on top, each lid closed. A box is unscaled:
  // its size is in its shapes, so the scales the kitchen gives it on a counter or in a
  // customer's hand leave it a flat box.
  void BuildBoxStack() {
    for (int number = 1; number <= kBoxCount; ++number) {
      const float level = float(kBoxCount - number);
      const Vector3 at = kBoxStackAt + Vector3{0, kBoxSize.y / 2 + level * kBoxSize.y, 0};
      engine::GameObject& box = Spot(world_, Numbered(kPizzaBox, number), kitchen_, at);
      SolidBox(box, kBoxSize);
      AddLid(box);
      Shape(world_, box.name() + "Tray", box.transform(), {0, 0, 0}, kBoxSize, engine::MeshShape::Box, kCardboard);
      box.AddComponent<game::PizzaBox>().inCustomerHandScale = kInCustomerHandScale;
      Item(box, game::ItemType::PizzaBox);
      if (number == 1) parts_.pizzaBox = &box;
    }
  }

  // The lid, the box's first child, turns on the box's top back edge. Seen closed it lies
  // flat on the box; open it stands up at the back.
  void AddLid(engine::GameObject& box) {
    const std::string name = box.name() + "Lid";
    engine::GameObject& lid =
        Spot(world_, name, box.transform(), {0, kBoxSize.y / 2, -kBoxSize.z / 2}, {kLidClosed, 0, 0});
    Shape(world_, name + "Panel", lid.transform(), {0, kBoxSize.z / 2, -kLidThickness / 2},
          {kBoxSize.x, kBoxSize.z, kLidThickness}, engine::MeshShape::Box, kCardboard);
  }

  void BuildFridge() {
    engine::GameObject& fridge = Spot(world_, "Fridge", kitchen_, {0, 0, 0});
    engine::Transform& at = fridge.transform();
    const float depth = kFridgeBack - kFridgeFront;
    const float middleX = (kFridgeFront + kFridgeBack) / 2;
    const float width = kFridgeToZ - kFridgeFromZ;
    const float middleZ = (kFridgeFromZ + kFridgeToZ) / 2;
    const engine::Color white = Rgb(0.90f, 0.92f, 0.95f);
    // Customers keep off the whole fridge; its parts stop the cook's feet and aim.
    engine::GameObject& footprint = Spot(world_, "FridgeFootprint", at, {middleX, kFridgeHeight / 2, middleZ});
    footprint.transform().SetLocalScale({depth, kFridgeHeight, width});
    WalkAround(footprint);
    Block(world_, "FridgeBase", at, {middleX, kLowerShelf / 2, middleZ}, {depth, kLowerShelf, width}, white);
    Block(world_, "FridgeShelf", at, {middleX, kUpperShelf - 0.015f, middleZ}, {depth, 0.03f, width}, white);
    Block(world_, "FridgeTop", at, {middleX, kFridgeHeight - 0.05f, middleZ}, {depth, 0.1f, width}, white);
    engine::GameObject& back = Block(world_, "FridgeBack", at, {kFridgeBack - 0.03f, kFridgeHeight / 2, middleZ},
                                     {0.06f, kFridgeHeight, width}, white);
    Block(world_, "FridgeLeftSide", at, {middleX, kFridgeHeight / 2, kFridgeFromZ + 0.03f},
          {depth, kFridgeHeight, 0.06f}, white);
    Block(world_, "FridgeRightSide", at, {middleX, kFridgeHeight / 2, kFridgeToZ - 0.03f},
          {depth, kFridgeHeight, 0.06f}, white);
    // The aim looks through the glass; feet do not walk through it.
    engine::GameObject& glass = Block(world_, "FridgeGlass", at, {kFridgeFront, (kLowerShelf + kFridgeHeight) / 2, middleZ},
                                      {0.02f, kFridgeHeight - kLowerShelf, width}, kFridgeGlass);
    glass.SetLayer(LightLayer());
    // Lit from within by its glowing back panel rather than a light of its own: the
    // renderer shades with a handful of lights, and the lamps and the street need them.
    Glow(back, kFridgeGlow);

    const std::array<Vector3, 4> cans = {
        Vector3{5.6f, kLowerShelf + kCanSize.y / 2, -3.1f}, Vector3{5.6f, kLowerShelf + kCanSize.y / 2, -2.7f},
        Vector3{5.6f, kUpperShelf + kCanSize.y / 2, -3.1f}, Vector3{5.6f, kUpperShelf + kCanSize.y / 2, -2.7f}};
    for (std::size_t i = 0; i < cans.size(); ++i) {
      const std::string number = std::to_string(i + 1);
      // Unscaled like a box, its size in its shape.
      engine::GameObject& can = Spot(world_, Numbered(kColdDrink, int(i) + 1), kitchen_, cans[i]);
      Shape(world_, can.name() + "Can", can.transform(), {0, 0, 0}, kCanSize, engine::MeshShape::Cylinder,
            kCanColours[i]);
      can.SetTag("CAN" + number);
      SolidBox(can, kCanSize);
      auto& drink = can.AddComponent<game::ColdDrink>();
      drink.inCustomerHandScale = kInCustomerHandScale;
      drink.onCounterScale = kDrinkInSlotScale;
      Item(can, game::ItemType::coldDrink);
    }
  }

  ShopParts& parts_;
  engine::World& world_;
  engine::Transform& kitchen_;
};

}  // namespace

void BuildKitchen(ShopParts& parts) {
  engine::ObjectBuilder builder(parts.world, "Kitchen");
  KitchenBuilder(parts, builder.object().transform()).Build();
  parts.roots.push_back(&builder.object());
}

}  // namespace scenes::shop
