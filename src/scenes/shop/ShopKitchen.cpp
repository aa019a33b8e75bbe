#include <array>
#include <cmath>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/SelectableItem.h"
#include "scenes/shop/FreshPizzaSteam.h"
#include "scenes/shop/HeldIngredientView.h"
#include "scenes/shop/OvenFront.h"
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
constexpr Vector3 kOvenDisplayAt{0.31f, 0.62f, 0.312f};  // on the control panel
constexpr int kSteamPuffs = 6;  // a puff rises for 1.5 s, one every 0.3 s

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
const engine::Color kTomato = Rgb(0.78f, 0.12f, 0.06f);
const engine::Color kMozzarella = Rgb(1.00f, 0.88f, 0.38f);
const engine::Color kPepperoni = Rgb(0.62f, 0.10f, 0.08f);
const engine::Color kTruffle = Rgb(0.95f, 0.72f, 0.10f);
const engine::Color kBowl = Rgb(0.92f, 0.92f, 0.88f);
const engine::Color kCardboard = Rgb(0.76f, 0.56f, 0.34f);
const engine::Color kBoxPrint = Rgb(0.78f, 0.12f, 0.10f);
const engine::Color kBoxBadge = Rgb(0.98f, 0.95f, 0.86f);
const engine::Color kOvenGlass = Rgb(0.10f, 0.10f, 0.14f, 0.85f);
const engine::Color kOvenGlow = Rgb(1.00f, 0.50f, 0.15f);
const engine::Color kOvenWindowGlow = Rgb(0.45f, 0.20f, 0.05f);  // through the smoked glass
const engine::Color kCanLabel = Rgb(0.95f, 0.95f, 0.92f);
const engine::Color kDisplayGlass = Rgb(0.03f, 0.03f, 0.04f);
const engine::Color kDisplayLight = Rgb(1.00f, 0.30f, 0.12f);
const engine::Color kSteam = Rgb(0.95f, 0.95f, 0.95f, 0.3f);
const engine::Color kFridgeGlass = Rgb(0.70f, 0.85f, 1.00f, 0.25f);
const engine::Color kFridgeGlow = Rgb(0.22f, 0.30f, 0.40f);
const std::array<engine::Color, 4> kCanColours = {Rgb(0.85f, 0.10f, 0.12f), Rgb(0.15f, 0.70f, 0.25f),
                                                  Rgb(1.00f, 0.55f, 0.05f), Rgb(0.15f, 0.35f, 0.90f)};

// A pizza is 32 cm across; its layers stack no higher than the rim.
constexpr float kPizzaWidth = 0.32f;
constexpr float kCrustHeight = 0.01f;
constexpr float kRimThickness = 0.02f;  // its height
constexpr float kRimWidth = 0.026f;
constexpr int kRimRolls = 8;

// The colours of a pizza's layers, raw and out of the oven: the crust browns, the cheese
// melts golden, the toppings darken.
struct PizzaColours {
  engine::Color dough, rim, sauce, cheese, cheeseMound, pepperoni, pepper;
};
const PizzaColours kRawLook = {Rgb(0.97f, 0.90f, 0.72f), Rgb(0.93f, 0.82f, 0.58f), Rgb(0.80f, 0.10f, 0.05f),
                               Rgb(1.00f, 0.86f, 0.36f), Rgb(1.00f, 0.93f, 0.60f), Rgb(0.72f, 0.14f, 0.10f),
                               Rgb(0.20f, 0.62f, 0.22f)};
const PizzaColours kBakedLook = {Rgb(0.80f, 0.52f, 0.24f), Rgb(0.66f, 0.36f, 0.14f), Rgb(0.60f, 0.09f, 0.04f),
                                 Rgb(0.98f, 0.72f, 0.26f), Rgb(0.90f, 0.56f, 0.18f), Rgb(0.45f, 0.07f, 0.04f),
                                 Rgb(0.12f, 0.40f, 0.12f)};
const engine::Color kCutLine = Rgb(0.20f, 0.09f, 0.03f);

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
  // so a copy keeps its size wherever it is put. No layer stands above the rim, so a packed
  // pizza fits under the closed lid.
  engine::GameObject& PizzaVisual(std::string name, engine::Transform& parent, const Vector3& at,
                                  Stage stage) {
    engine::GameObject& pizza = Spot(world_, name, parent, at);
    pizza.AddComponent<game::Pizza>().state = stage;
    engine::Transform& layers = pizza.transform();
    const PizzaColours& colours = stage == Stage::Baked ? kBakedLook : kRawLook;
    constexpr float crustWidth = kPizzaWidth - kRimWidth;  // its edge lies under the rim
    Shape(world_, name + "Crust", layers, {0, kCrustHeight / 2, 0}, {crustWidth, kCrustHeight, crustWidth},
          engine::MeshShape::Cylinder, colours.dough);
    AddRim(name, layers, colours.rim);
    if (stage >= Stage::Sauce) {
      Shape(world_, name + "Sauce", layers, {0, 0.0115f, 0}, {0.25f, 0.003f, 0.25f}, engine::MeshShape::Cylinder,
            colours.sauce);
    }
    if (stage >= Stage::Cheese) AddCheese(name, layers, colours);
    if (stage >= Stage::Toppings) AddToppings(name, layers, colours);
    return pizza;
  }

  // The raised edge of the dough: short rolls laid round the crust.
  void AddRim(const std::string& name, engine::Transform& layers, const engine::Color& colour) {
    constexpr float rollsCentre = kPizzaWidth / 2 - kRimWidth / 2;
    const float side = 2 * rollsCentre * std::tan(engine::Mathf::PI / kRimRolls);
    for (int roll = 0; roll < kRimRolls; ++roll) {
      const float degrees = 360.0f * float(roll) / float(kRimRolls);
      const float radians = degrees * engine::Mathf::Deg2Rad;
      engine::GameObject& piece =
          Shape(world_, name + "Rim" + std::to_string(roll + 1), layers,
                {rollsCentre * std::cos(radians), kRimThickness / 2, rollsCentre * std::sin(radians)},
                {kRimThickness, side + kRimThickness, kRimWidth}, engine::MeshShape::Capsule, colour);
      piece.transform().SetLocalEulerAngles({0, 90 - degrees, 90});  // lying along the edge
    }
  }

  // Two patches of cheese a little apart, so the cover is uneven.
  void AddCheese(const std::string& name, engine::Transform& layers, const PizzaColours& colours) {
    Shape(world_, name + "Cheese", layers, {0.006f, 0.0135f, 0.008f}, {0.235f, 0.003f, 0.235f},
          engine::MeshShape::Cylinder, colours.cheese);
    Shape(world_, name + "CheeseMound", layers, {-0.035f, 0.015f, -0.03f}, {0.15f, 0.003f, 0.13f},
          engine::MeshShape::Cylinder, colours.cheeseMound);
  }

  void AddToppings(const std::string& name, engine::Transform& layers, const PizzaColours& colours) {
    constexpr std::array<Vector3, 4> slices = {Vector3{0.055f, 0.017f, 0.045f}, Vector3{-0.06f, 0.017f, 0.05f},
                                               Vector3{0.05f, 0.017f, -0.06f}, Vector3{-0.055f, 0.017f, -0.05f}};
    int number = 0;
    for (const Vector3& at : slices) {
      Shape(world_, name + "Pepperoni" + std::to_string(++number), layers, at, {0.055f, 0.003f, 0.055f},
            engine::MeshShape::Cylinder, colours.pepperoni);
    }
    constexpr std::array<Vector3, 2> peppers = {Vector3{0.0f, 0.0175f, 0.085f}, Vector3{0.085f, 0.0175f, -0.005f}};
    number = 0;
    for (const Vector3& at : peppers) {
      engine::GameObject& strip = Shape(world_, name + "Pepper" + std::to_string(++number), layers, at,
                                        {0.045f, 0.003f, 0.014f}, engine::MeshShape::Box, colours.pepper);
      strip.transform().SetLocalEulerAngles({0, 35.0f * float(number), 0});
    }
  }

  // The cutter's two strokes, drawn on the pizza as it rolls; hidden until then.
  std::vector<engine::Ref<engine::GameObject>> AddCutLines(engine::GameObject& pizza) {
    std::vector<engine::Ref<engine::GameObject>> lines;
    for (const float degrees : {45.0f, -45.0f}) {
      engine::GameObject& line =
          Shape(world_, pizza.name() + "Cut" + std::to_string(lines.size() + 1), pizza.transform(),
                {0, 0.019f, 0}, {0.008f, 0.003f, kPizzaWidth - 0.01f}, engine::MeshShape::Box, kCutLine);
      line.transform().SetLocalEulerAngles({0, degrees, 0});
      line.SetActive(false);
      lines.push_back(&line);
    }
    return lines;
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
    engine::GameObject& window =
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

    auto& front = oven.AddComponent<OvenFront>();
    front.oven = &cooker;
    front.window = window.GetComponent<engine::MeshRenderer>();
    front.glow = kOvenWindowGlow;
    front.digits = BuildOvenDisplay(body);
    auto& steam = Spot(world_, "FreshPizzaSteam", kitchen_, {0, 0, 0}).AddComponent<FreshPizzaSteam>();
    steam.oven = &cooker;
    for (int number = 1; number <= kSteamPuffs; ++number) {
      engine::GameObject& puff = Shape(world_, Numbered("SteamPuff", number), steam.transform(), {0, 0, 0},
                                       {1, 1, 1}, engine::MeshShape::Sphere, kSteam);
      puff.SetActive(false);
      steam.puffs.push_back(&puff);
    }
  }

  // Four seven-segment digits and a colon on the control panel, right of the door: the
  // oven's own countdown.
  std::array<OvenFront::Digit, 4> BuildOvenDisplay(engine::Transform& body) {
    Shape(world_, "OvenDisplay", body, kOvenDisplayAt, {0.19f, 0.08f, 0.004f}, engine::MeshShape::Box, kDisplayGlass);
    constexpr float width = 0.022f, height = 0.046f, stroke = 0.005f, lift = 0.0025f;
    // Each segment's centre in its digit, the cook's right at -x, and whether it lies across.
    constexpr std::array<std::pair<Vector3, bool>, 7> segments = {
        std::pair{Vector3{0, height / 2, 0}, true},           std::pair{Vector3{-width / 2, height / 4, 0}, false},
        std::pair{Vector3{-width / 2, -height / 4, 0}, false}, std::pair{Vector3{0, -height / 2, 0}, true},
        std::pair{Vector3{width / 2, -height / 4, 0}, false}, std::pair{Vector3{width / 2, height / 4, 0}, false},
        std::pair{Vector3{0, 0, 0}, true}};
    // Facing the front, the cook's right is the oven's -x: digits run that way.
    constexpr std::array<float, 4> places = {0.066f, 0.03f, -0.03f, -0.066f};
    std::array<OvenFront::Digit, 4> digits;
    for (std::size_t place = 0; place < places.size(); ++place) {
      const Vector3 centre = kOvenDisplayAt + Vector3{places[place], 0, lift};
      for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& [at, across] = segments[i];
        const Vector3 size = across ? Vector3{width, stroke, 0.002f} : Vector3{stroke, height / 2, 0.002f};
        engine::GameObject& segment = Shape(world_, "OvenDigit" + std::to_string(place + 1) + char('a' + i), body,
                                            centre + at, size, engine::MeshShape::Box, kDisplayLight);
        Glow(segment, kDisplayLight);
        digits[place][i] = &segment;
      }
    }
    for (const float y : {-0.01f, 0.01f}) {
      Glow(Shape(world_, y < 0 ? "OvenColonLow" : "OvenColonHigh", body, kOvenDisplayAt + Vector3{0, y, lift},
                 {stroke, stroke, 0.002f}, engine::MeshShape::Box, kDisplayLight),
           kDisplayLight);
    }
    return digits;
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
    sale.cutLines = AddCutLines(pizza);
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
    BuildHeldIngredients({{parts_.sauce, kTomato}, {parts_.cheese, kMozzarella}, {parts_.toppings, kPepperoni},
                          {&premium, kTruffle}});
  }

  // What the view shows in the hand while an ingredient is held: a small bowl of it, with a
  // ladle in the sauce, a wedge on the cheese, pepper on the toppings.
  void BuildHeldIngredients(const std::vector<std::pair<engine::GameObject*, engine::Color>>& ingredients) {
    engine::GameObject& anchor =
        Spot(world_, "HeldIngredient", parts_.playerCamera->transform(), kHeldIngredientAt, kHeldIngredientAngles);
    auto& view = anchor.AddComponent<HeldIngredientView>();
    for (const auto& [ingredient, filling] : ingredients) {
      const std::string name = ingredient->name() + "InHand";
      engine::GameObject& look = Spot(world_, name, anchor.transform(), {0, 0, 0});
      engine::Transform& at = look.transform();
      Shape(world_, name + "Bowl", at, {0, 0.025f, 0}, {0.12f, 0.05f, 0.12f}, engine::MeshShape::Cylinder, kBowl);
      engine::GameObject& top = Shape(world_, name + "Filling", at, {0, 0.05f, 0}, {0.1f, 0.008f, 0.1f},
                                      engine::MeshShape::Cylinder, filling);
      if (ingredient == parts_.sauce) {
        Shape(world_, name + "Ladle", at, {0.03f, 0.075f, 0.0f}, {0.01f, 0.07f, 0.01f}, engine::MeshShape::Capsule,
              kSteel)
            .transform()
            .SetLocalEulerAngles({0, 0, -30});
      } else if (ingredient == parts_.cheese) {
        Shape(world_, name + "Wedge", at, {0.01f, 0.062f, 0.0f}, {0.05f, 0.02f, 0.035f}, engine::MeshShape::Box,
              kMozzarella)
            .transform()
            .SetLocalEulerAngles({0, 25, 0});
      } else if (ingredient == parts_.toppings) {
        for (const float x : {-0.022f, 0.02f}) {
          Shape(world_, name + (x < 0 ? "Pepper1" : "Pepper2"), at, {x, 0.056f, 0.01f}, {0.03f, 0.006f, 0.012f},
                engine::MeshShape::Box, kRawLook.pepper);
        }
      } else {
        Glow(top, filling);
      }
      look.SetActive(false);
      view.standIns.push_back({ingredient, &look});
    }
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
      AddTray(box);
      box.AddComponent<game::PizzaBox>().inCustomerHandScale = kInCustomerHandScale;
      Item(box, game::ItemType::PizzaBox);
      if (number == 1) parts_.pizzaBox = &box;
    }
  }

  // The lid, the box's first child, turns on the box's top back edge. Seen closed it lies
  // flat on the box, its print on top; open it stands up at the back.
  void AddLid(engine::GameObject& box) {
    const std::string name = box.name() + "Lid";
    engine::GameObject& lid =
        Spot(world_, name, box.transform(), {0, kBoxSize.y / 2, -kBoxSize.z / 2}, {kLidClosed, 0, 0});
    engine::Transform& hinge = lid.transform();
    Shape(world_, name + "Panel", hinge, {0, kBoxSize.z / 2, -kLidThickness / 2},
          {kBoxSize.x, kBoxSize.z, kLidThickness}, engine::MeshShape::Box, kCardboard);
    // The print: a red band across the lid and the shop's round badge on it, a pizza inside.
    constexpr float print = -kLidThickness - 0.0005f;
    Shape(world_, name + "Band", hinge, {0, kBoxSize.z * 0.5f, print}, {kBoxSize.x, 0.07f, 0.001f},
          engine::MeshShape::Box, kBoxPrint);
    engine::GameObject& badge = Shape(world_, name + "Badge", hinge, {0, kBoxSize.z * 0.5f, print - 0.0005f},
                                      {0.13f, 0.13f, 0.001f}, engine::MeshShape::Disc, kBoxBadge);
    badge.transform().SetLocalEulerAngles({0, 180, 0});  // a disc faces +Z: turned to face up when closed
    engine::GameObject& pie = Shape(world_, name + "BadgePizza", hinge, {0, kBoxSize.z * 0.5f, print - 0.001f},
                                    {0.08f, 0.08f, 0.001f}, engine::MeshShape::Disc, kBoxPrint);
    pie.transform().SetLocalEulerAngles({0, 180, 0});
  }

  // The open tray under the lid: a floor and four walls, a box's size in all, so a packed
  // pizza shows while the lid is up. It has no shape of its own.
  void AddTray(engine::GameObject& box) {
    const std::string name = box.name() + "Tray";
    engine::Transform& tray = Spot(world_, name, box.transform(), {0, 0, 0}).transform();
    constexpr float wall = 0.006f;
    const Vector3 half = kBoxSize / 2.0f;
    Shape(world_, name + "Floor", tray, {0, -half.y + wall / 2, 0}, {kBoxSize.x, wall, kBoxSize.z},
          engine::MeshShape::Box, kCardboard);
    for (const float side : {-1.0f, 1.0f}) {
      Shape(world_, name + (side < 0 ? "Back" : "Front"), tray, {0, 0, side * (half.z - wall / 2)},
            {kBoxSize.x, kBoxSize.y, wall}, engine::MeshShape::Box, kCardboard);
      Shape(world_, name + (side < 0 ? "Left" : "Right"), tray, {side * (half.x - wall / 2), 0, 0},
            {wall, kBoxSize.y, kBoxSize.z - 2 * wall}, engine::MeshShape::Box, kCardboard);
    }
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
      AddCan(can, kCanColours[i]);
      can.SetTag("CAN" + number);
      SolidBox(can, kCanSize);
      auto& drink = can.AddComponent<game::ColdDrink>();
      drink.inCustomerHandScale = kInCustomerHandScale;
      drink.onCounterScale = kDrinkInSlotScale;
      Item(can, game::ItemType::coldDrink);
    }
  }

  // A can in its colour with a pale label band round its middle, a steel rim and a tab on
  // top, kCanSize in all.
  void AddCan(engine::GameObject& can, const engine::Color& colour) {
    const std::string name = can.name() + "Can";
    engine::Transform& at = can.transform();
    constexpr float rim = 0.008f, tab = 0.001f;
    const float top = kCanSize.y / 2;
    Shape(world_, name, at, {0, -rim / 2, 0}, {kCanSize.x, kCanSize.y - rim, kCanSize.z}, engine::MeshShape::Cylinder,
          colour);
    // A hair wider than the body, so the band shows over it.
    Shape(world_, name + "Label", at, {0, -0.005f, 0}, {kCanSize.x * 1.002f, 0.045f, kCanSize.z * 1.002f},
          engine::MeshShape::Cylinder, kCanLabel);
    Shape(world_, name + "Rim", at, {0, top - (rim + tab) / 2, 0}, {kCanSize.x * 0.9f, rim - tab, kCanSize.z * 0.9f},
          engine::MeshShape::Cylinder, kSteel);
    Shape(world_, name + "Tab", at, {0.012f, top - tab / 2, 0}, {0.016f, tab, 0.01f}, engine::MeshShape::Box,
          kDarkSteel);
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
