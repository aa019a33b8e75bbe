/*
 * Sets up the hints that lead the player round the kitchen. One pass over the standing kitchen
 * sorts its pieces into lists, and those lists feed a PizzaHelperSystem with its arrow and a
 * UserHelp table with arrows over the oven and the sale pans. A HelpCue on the same root then
 * watches the tutorial's step and asks both for a fresh answer when it changes. The pieces and the
 * panels are read once, while building, so the kitchen, the tutorial arrow, the camera and the
 * panels must already be in ShopParts.
 */
#include "scenes/shop/ShopGuidance.h"

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/Services.h"
#include "guidance/ClearOfPanels.h"
#include "guidance/PizzaHelperSystem.h"
#include "guidance/TutorialArrow.h"
#include "guidance/UserHelp.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaPan.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"

namespace scenes::shop {
namespace {

using Work = game::UserHelp::LastWorkType;

const engine::Color kHelperColour = Rgb(0.35f, 0.95f, 1.0f);
const engine::Color kHelpColour = Rgb(0.55f, 1.0f, 0.45f);
constexpr engine::Vector2 kHelperSize{0.25f, 0.38f};
constexpr engine::Vector2 kHelpSize{0.16f, 0.24f};
// The help arrows stand this high over their stations, under the helper arrow's 2 m.
constexpr float kHelpHeight = 0.55f;

// Asks both helpers again after every kitchen step, once the guided tutorial has handed
// over: until then the tutorial's own arrow leads, and two guides would disagree.
class HelpCue : public engine::Behaviour {
 public:
  engine::Ref<game::PizzaHelperSystem> helper;
  engine::Ref<game::UserHelp> help;

  // Polls each frame but acts once per step: with the tutorial over at step 7, the first frame
  // asks both helpers, later frames return early, and step 8 asks again. Any change counts, even a
  // step back. While the tutorial is active lastStep_ stays untouched, so the handover itself
  // triggers the first request.
  void Update() override {
    const game::TutorialArrow* tutorial = game::Services::Tutorial();
    if (!tutorial || tutorial->tutorialActive) return;
    if (tutorial->currentIndex == lastStep_) return;
    lastStep_ = tutorial->currentIndex;
    if (helper) helper->UpdateArrow();
    if (help) help->HelpMyUser();
  }

  void Describe(engine::FieldVisitor& inspector) override {
    inspector.Field("helper", helper);
    inspector.Field("help", help);
    inspector.Field("lastStep", lastStep_);
  }

 private:
  // -1 differs from any step counted from 0, so even step 0 is taken as new.
  int lastStep_ = -1;  // the tutorial step the helpers were last asked at
};

engine::SpriteRenderer& ArrowSprite(engine::GameObject& arrow, const engine::Color& colour,
                                    const engine::Vector2& size) {
  auto& sprite = arrow.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "tutorial_arrow";
  sprite.color = colour;
  sprite.size = size;
  return sprite;
}

// What the helpers watch, found among the kitchen's pieces as the kitchen built them.
struct Stations {
  std::vector<engine::Ref<game::PizzaPan>> salePans;
  std::vector<engine::Ref<game::PizzaPan>> makingPans;
  std::vector<engine::Ref<engine::GameObject>> ingredients;
  std::vector<engine::Ref<engine::GameObject>> doughs;
  // Plain pointers are enough here: the boxes are only tagged during the build, while the other
  // lists are handed on to the helpers.
  std::vector<engine::GameObject*> boxes;
};

// Reaches the containers through known pieces: the oven's parent is the kitchen, the dough's its
// tray, the sauce's its shelf. All three pieces must exist and have a parent. Only direct children
// are looked at, so a pan nested one level deeper would be missed.
Stations FindStations(const ShopParts& parts) {
  Stations found;
  engine::Transform& kitchen = *parts.oven->transform().parent();
  std::vector<engine::Transform*> pieces;
  for (int i = 0; i < kitchen.childCount(); ++i) pieces.push_back(kitchen.GetChild(i));
  // The tray and the shelf must be two containers apart from the kitchen itself; a shared one
  // would be walked twice and its pieces listed twice.
  engine::Transform& doughTray = *parts.dough->transform().parent();
  engine::Transform& shelf = *parts.sauce->transform().parent();
  for (engine::Transform* parent : {&doughTray, &shelf}) {
    for (int i = 0; i < parent->childCount(); ++i) pieces.push_back(parent->GetChild(i));
  }
  for (engine::Transform* piece : pieces) {
    engine::GameObject& object = piece->gameObject();
    // The tests are independent, not a chain: an object carrying both Ingredient and Pizza lands
    // in both lists. A pan goes into exactly one of its two, chosen by its SalePan flag.
    if (auto* pan = object.GetComponent<game::PizzaPan>()) (pan->SalePan ? found.salePans : found.makingPans).push_back(pan);
    if (object.GetComponent<game::Ingredient>()) found.ingredients.push_back(&object);
    if (object.GetComponent<game::Pizza>()) found.doughs.push_back(&object);
    if (object.GetComponent<game::PizzaBox>()) found.boxes.push_back(&object);
  }
  return found;
}

class GuidanceBuilder {
 public:
  GuidanceBuilder(ShopParts& parts, engine::Transform& root) : parts_(parts), world_(parts.world), root_(root) {}

  void Build() {
    const Stations stations = FindStations(parts_);
    // The helper's rule for a baked pizza looks for a box by this tag.
    for (engine::GameObject* box : stations.boxes) box->SetTag(std::string(kPizzaBox));
    KeepClearOfPanels(parts_.tutorialArrow->gameObject());
    game::PizzaHelperSystem& helper = BuildHelper(stations);
    game::UserHelp& help = BuildHelpTable(stations);
    auto& cue = root_.gameObject().AddComponent<HelpCue>();
    cue.helper = helper;
    cue.help = help;
  }

 private:
  // The arrows float over the kitchen, never across the screen's panels.
  void KeepClearOfPanels(engine::GameObject& arrow) {
    auto& guard = arrow.AddComponent<game::ClearOfPanels>();
    // Looks the sprite up on the arrow, so ArrowSprite has to run before this.
    guard.sprite = arrow.GetComponent<engine::SpriteRenderer>();
    guard.view = parts_.playerCamera;
    // Copies the list as it stands now; a panel added to parts_.panels later is unknown to this
    // guard.
    for (engine::RectTransform* panel : parts_.panels) guard.panels.push_back(panel);
  }

  game::PizzaHelperSystem& BuildHelper(const Stations& stations) {
    engine::GameObject& object = Spot(world_, "PizzaHelperSystem", root_, {0, 0, 0});
    engine::GameObject& look = Spot(world_, std::string(kHelperArrow), object.transform(), {0, 0, 0});
    ArrowSprite(look, kHelperColour, kHelperSize);
    KeepClearOfPanels(look);
    look.SetActive(false);
    auto& helper = object.AddComponent<game::PizzaHelperSystem>();
    helper.arrowPrefab = &look;
    helper.salePans = stations.salePans;
    helper.makingPans = stations.makingPans;
    helper.oven = parts_.oven->GetComponent<game::Oven>();
    helper.ingredients = stations.ingredients;
    helper.pizzas = stations.doughs;
    return helper;
  }

  engine::GameObject& HelpArrowOver(const engine::GameObject& station, const std::string& name) {
    // Worked out once from where the station stands now: one at y = 0.9 gets its arrow at y =
    // 1.45.
    const engine::Vector3 above = station.transform().position() + engine::Vector3{0, kHelpHeight, 0};
    engine::GameObject& arrow = Spot(world_, name, root_, above);
    ArrowSprite(arrow, kHelpColour, kHelpSize);
    KeepClearOfPanels(arrow);
    arrow.SetActive(false);
    return arrow;
  }

  // Read from the last entry: a pizza to serve first, then the oven's, then a pizza to bake,
  // then a sale pan whose cutter is armed.
  game::UserHelp& BuildHelpTable(const Stations& stations) {
    engine::GameObject& object = Spot(world_, "UserHelp", root_, {0, 0, 0});
    auto& help = object.AddComponent<game::UserHelp>();
    game::Oven* oven = parts_.oven->GetComponent<game::Oven>();
    engine::GameObject& ovenArrow = HelpArrowOver(*parts_.oven, "HelpArrowOven");

    std::vector<game::HelpArrowData> salePanArrows;
    for (const engine::Ref<game::PizzaPan>& pan : stations.salePans) {
      // One arrow per sale pan, named after it: a pan called "PanA" gets "HelpArrowPanA".
      salePanArrows.push_back({&HelpArrowOver(pan->gameObject(), "HelpArrow" + pan->gameObject().name()), pan,
                               nullptr, nullptr});
    }
    std::vector<game::HelpArrowData> baking;
    // Making pans carry no arrow of their own, so whatever reads the table must expect a null one
    // in these entries.
    for (const engine::Ref<game::PizzaPan>& pan : stations.makingPans) baking.push_back({nullptr, pan, nullptr, nullptr});
    baking.push_back({&ovenArrow, nullptr, oven, nullptr});

    // Rows share arrows instead of owning them: the making and serving rows point at the same sale
    // pan arrows, the baking and placing rows at the same oven arrow. Two sale pans thus mean
    // three arrows in all, and switching one off for one row switches it off for the other.
    help.userHelpData = {{Work::pizzaMaking, salePanArrows},
                         {Work::pizzaBaking, baking},
                         {Work::pizzaPlacing, {{&ovenArrow, nullptr, oven, nullptr}}},
                         {Work::pizzaServing, salePanArrows}};
    return help;
  }

  ShopParts& parts_;
  engine::World& world_;
  engine::Transform& root_;
};

}  // namespace

// The GuidanceBuilder is a temporary that ends with its statement, so nothing it creates may keep
// a reference to it. The root joins parts.roots once everything hangs under it.
void BuildGuidance(ShopParts& parts) {
  engine::ObjectBuilder builder(parts.world, "Guidance");
  GuidanceBuilder(parts, builder.object().transform()).Build();
  parts.roots.push_back(&builder.object());
}

}  // namespace scenes::shop
