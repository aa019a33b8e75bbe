/*
 * Loads the real shop scene headless and checks the result: object names, wiring between
 * components, screen layout, sounds and walkable routes. Tests on the fixture share one ShopWorld,
 * made before the first of them and deleted after the last, so a test that switches objects on
 * switches them off again at its end. The fixture's helpers turn references into object names,
 * which lets wiring be compared as plain lists of strings. Tests that pick things up, or that look
 * at the very first frame, build a ShopWorld of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "customers/OrderCounter.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/CenterItemRaycast.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/SelectableItem.h"
#include "scenes/ShopTestWorld.h"
#include "shell/GameSounds.h"
#include "shell/SoundManager.h"

namespace scenes::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// The whole shop is built once: the tests below only look at it, or act on parts of it
// that no other test here reads. A test that changes what another reads builds its own.
class ShopSceneTest : public ::testing::Test {
 protected:
  // Uses the constructor's default, Begin::Started, so the shared shop is already one frame past
  // its load when the first test sees it.
  static void SetUpTestSuite() { shop = new ShopWorld(); }
  static void TearDownTestSuite() {
    // The destructor also resets the sound loader's shared state, so it must run before another
    // suite builds a shop.
    delete shop;
    shop = nullptr;
  }

  // A reference may hold an object or a component, so both casts are tried, and a component
  // answers with its owner's name. When ref.object() is null both casts give null, and the text
  // "null" then appears in the compared list, where it shows which entry is unset.
  static std::string NameOf(const engine::RefBase& ref) {
    auto* object = dynamic_cast<engine::GameObject*>(ref.object());
    if (object) return object->name();
    auto* component = dynamic_cast<engine::Component*>(ref.object());
    return component ? component->gameObject().name() : "null";
  }

  // Throws both when no active object has the name and when the object lacks a T. GoogleTest
  // reports the exception as a failure of the running test, so callers can use the reference
  // without a check.
  template <class T>
  static T& Part(const std::string& name) {
    T* part = shop->Object(name).GetComponent<T>();
    if (!part) throw std::invalid_argument(name + " lacks the component");
    return *part;
  }

  // The true lets Find return inactive objects as well. The object must exist and have a rect
  // transform, since neither pointer is checked. After a change of active state, call LayoutNow
  // before reading a rectangle.
  static engine::Rect RectOf(const std::string& name) {
    return engine::FindRectTransform(*shop->world.Find(name, true))->screenRect();
  }

  // Two rectangles are apart when one ends before the other begins on at least one axis. Touching
  // edges count as apart: x ranges 0 to 100 and 100 to 180 pass, because 100 <= 100.
  static bool Apart(const engine::Rect& first, const engine::Rect& second) {
    return first.xMax() <= second.xMin() || second.xMax() <= first.xMin() || first.yMax() <= second.yMin() ||
           second.yMax() <= first.yMin();
  }

  // Goes through Find with true instead of ShopWorld::Object, which throws for an inactive object
  // and so could not be used to switch one on.
  static void SetActive(const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) shop->world.Find(name, true)->SetActive(active);
  }

  static inline ShopWorld* shop = nullptr;
};

// Looking an object up by name cannot tell two of the same name apart, so the test demands exactly
// one and not merely at least one.
TEST_F(ShopSceneTest, EveryObjectScriptsLookForIsThereOnce) {
  std::vector<std::string> names = {
      "Player",        "PlayerCamera",     "ShopDoor",         "ShutterSwitch",   "CameraMonitor",
      "Oven",          "OvenDoor",         "MakingPan1",       "MakingPan2",      "SalePan1",
      "SalePan2",      "Dough1",           "Dough2",           "Dough3",          "Sauce",
      "Cheese",        "Toppings",         "PremiumTopping",   "TutorialArrow",   "TaskButton",
      "PickButton",    "DropButton",       "SkipOvenButton",   "CoinText",        "CameraNextButton",
      "CameraPreviousButton", "CameraExitButton", "CameraText", "AdIcon",         "MyPan",
      "OvenTimerText", "TutorialText"};
  for (int i = 1; i <= 4; ++i) {
    // Adds twelve numbered names, from PizzaBox1, ColdDrink1 and Counter1 up to Counter4.
    for (const char* kind : {"PizzaBox", "ColdDrink", "Counter"}) names.push_back(kind + std::to_string(i));
  }
  std::vector<engine::GameObject*> all = shop->world.AllObjects();
  for (const std::string& name : names) {
    const auto count = std::count_if(all.begin(), all.end(), [&](auto* object) { return object->name() == name; });
    // EXPECT lets the loop go on, so one run reports each name that is missing or doubled.
    EXPECT_EQ(count, 1) << name;
  }
}

TEST_F(ShopSceneTest, TheTutorialLeadsThroughTheWorkCycleInStepOrder) {
  const auto& arrow = Part<game::TutorialArrow>("TutorialArrow");
  std::vector<std::string> targets;
  for (const auto& target : arrow.targets) targets.push_back(NameOf(target));
  // The position in this list is the step number, and the same index picks the step's message and
  // clip. Step 6, for example, is the pan that the sauce goes on. Inserting a target therefore
  // shifts the later steps, and the wording test's fixed indices with them.
  EXPECT_THAT(targets, ElementsAre("ShopDoor", "ShutterSwitch", "CameraMonitor", "DoughTray", "MakingPan1", "Sauce",
                                   "MakingPan1", "Cheese", "MakingPan1", "Toppings", "MakingPan1", "MakingPan1",
                                   "Oven", "Oven", "SalePan1", "BoxStack", "SalePan1", "Counter1"));
  // Both sizes are asserted because the loop below indexes these lists by step and would read past
  // the end of a shorter one.
  ASSERT_EQ(arrow.tutorialMessages.size(), targets.size());
  ASSERT_EQ(arrow.audioClips.size(), targets.size());
  for (std::size_t step = 0; step < targets.size(); ++step) {
    EXPECT_FALSE(arrow.tutorialMessages[step].empty()) << step;
    ASSERT_TRUE(arrow.audioClips[step]) << step;
    // A clip equal to the step before would not be played again.
    if (step > 0) {
      EXPECT_NE(arrow.audioClips[step], arrow.audioClips[step - 1]) << step;
    }
  }
  EXPECT_EQ(NameOf(arrow.textParent), "TutorialPanel");
  EXPECT_EQ(NameOf(arrow.tutorialText), "TutorialText");
  EXPECT_EQ(NameOf(arrow.player), "Player");
}

TEST_F(ShopSceneTest, TheKitchenHasItsPansSuppliesAndOvenWiredUp) {
  // The pan lists are compared in order, so swapping two pans fails here even when both are still
  // present.
  const auto& hands = Part<game::PizzaHolder>("Player");
  std::vector<std::string> making, sale;
  for (const auto& pan : hands.MakingPan) making.push_back(NameOf(pan));
  for (const auto& pan : hands.SalePan) sale.push_back(NameOf(pan));
  EXPECT_THAT(making, ElementsAre("MakingPan1", "MakingPan2"));
  EXPECT_THAT(sale, ElementsAre("SalePan1", "SalePan2"));

  for (const char* name : {"MakingPan1", "MakingPan2"}) {
    const auto& pan = Part<game::PizzaPan>(name);
    std::vector<int> stages;
    // Each entry is the visual for one stage of the pizza, and its state is read as a number. The
    // sequence 1, 2, 3, 4 shows that no stage is missing and that none has changed places with
    // another.
    for (const auto& visual : pan.placedPizzas) stages.push_back(int(visual->GetComponent<game::Pizza>()->state));
    EXPECT_THAT(stages, ElementsAre(1, 2, 3, 4)) << name;
  }
  for (const char* name : {"SalePan1", "SalePan2"}) {
    const auto& pan = Part<game::PizzaPan>(name);
    EXPECT_TRUE(pan.SalePan);
    // A sale pan has a single visual, already baked. The size is asserted because the next line
    // reads element 0.
    ASSERT_EQ(pan.placedPizzas.size(), 1u);
    EXPECT_EQ(pan.placedPizzas[0]->GetComponent<game::Pizza>()->state, game::Pizza::pizzaState::Baked);
    EXPECT_TRUE(pan.Cutter);
    // Positions and rotations are separate lists, so their lengths have to agree for one index to
    // serve both.
    EXPECT_EQ(pan.cutterPositions.size(), 4u);
    EXPECT_EQ(pan.cutterRotations.size(), 4u);
  }
  std::vector<int> ingredients;
  for (const char* name : {"Sauce", "Cheese", "Toppings", "PremiumTopping"}) {
    ingredients.push_back(Part<game::Ingredient>(name).state);
  }
  // The premium topping's state is 10 and does not follow on from 3, so these numbers cannot serve
  // as a gapless list index.
  EXPECT_THAT(ingredients, ElementsAre(1, 2, 3, 10));
  for (const char* name : {"Dough1", "Dough2", "Dough3"}) {
    EXPECT_EQ(Part<game::Pizza>(name).state, game::Pizza::pizzaState::Dough) << name;
  }

  const auto& oven = Part<game::Oven>("Oven");
  ASSERT_TRUE(oven.pizzaSlot);
  // Asserted first, because the checks below take child 0 of the slot.
  ASSERT_GT(oven.pizzaSlot->childCount(), 0);
  EXPECT_EQ(oven.pizzaSlot->GetChild(0)->gameObject().GetComponent<game::Pizza>()->state,
            game::Pizza::pizzaState::Baked);
  // The baked pizza waits in the slot switched off. activeSelf reads the object's own switch, so
  // an inactive parent could not make this check pass.
  EXPECT_FALSE(oven.pizzaSlot->GetChild(0)->gameObject().activeSelf());
  EXPECT_EQ(NameOf(oven.timerText), "OvenTimerText");
  EXPECT_EQ(NameOf(oven.doorTransform), "OvenDoor");
  std::vector<std::string> related;
  for (const auto& item : oven.OvenRelatedSelectableItems) related.push_back(NameOf(item));
  // The door is listed beside the oven itself, so a change to what is selectable around the oven
  // has to keep both.
  EXPECT_THAT(related, ElementsAre("Oven", "OvenDoor"));
}

TEST_F(ShopSceneTest, BoxesDrinksAndCountersHaveTheirPartsInPlace) {
  for (int i = 1; i <= 4; ++i) {
    const engine::Transform& box = shop->Object("PizzaBox" + std::to_string(i)).transform();
    // Child order and count are part of the box's contract: the lid is child 0, the tray follows,
    // and a third child added for decoration would be taken for a pizza.
    ASSERT_EQ(box.childCount(), 2) << "the lid and the tray: whatever follows them counts as a packed pizza";
    EXPECT_EQ(box.GetChild(0)->gameObject().name(), "PizzaBox" + std::to_string(i) + "Lid");
    EXPECT_NEAR(box.GetChild(0)->localEulerAngles().x, 90, 0.01) << "stacked with the lid closed";
    EXPECT_TRUE(box.gameObject().GetComponent<game::PizzaBox>()->PackedPizzas().empty());

    const engine::Transform& counter = shop->Object("Counter" + std::to_string(i)).transform();
    // The stand point is checked by index, so a new child of the counter must go after it.
    EXPECT_EQ(counter.GetChild(0)->gameObject().name(), "Counter" + std::to_string(i) + "StandPoint");
    EXPECT_EQ(Part<game::OrderCounter>("Counter" + std::to_string(i)).coldDrinkPos.size(), 2u);
  }
  // A multiset keeps duplicates, so the count below can tell one CAN3 drink from two; a plain set
  // would report 1 for both.
  std::multiset<std::string> tags;
  for (int i = 1; i <= 4; ++i) tags.insert(shop->Object("ColdDrink" + std::to_string(i)).tag());
  EXPECT_EQ(tags.count("CAN3"), 1u);
}

// Every item the player can act on can be walked up to, and the crosshair put on it: the
// shop's layout leaves nothing out of reach or hidden.
TEST_F(ShopSceneTest, EveryItemCanBeReachedAndAimedAt) {
  std::vector<std::string> items;
  for (auto* item : shop->world.FindObjectsOfType<game::SelectableItem>()) items.push_back(item->name());
  // The total guards the loop below, which would pass without a word over an item that had dropped
  // out of the scene. Adding or removing a selectable item means changing this number.
  EXPECT_EQ(items.size(), 28u);
  const auto& aim = Part<game::CenterItemRaycast>("PlayerCamera");
  for (const std::string& name : items) {
    // Walking comes before aiming, because the view towards the item depends on where the player
    // stands. The player is left at the last item, so other tests on the shared shop must not
    // count on a starting position.
    ASSERT_EQ(shop->Run("goto " + name), "") << name;
    ASSERT_EQ(shop->Run("aim " + name), "") << name;
    // Asserted before the name is read. Comparing names then catches a crosshair that rests on
    // some other item standing in the way.
    ASSERT_TRUE(aim.currentItem()) << name;
    EXPECT_EQ(aim.currentItem()->name(), name);
  }
}

TEST_F(ShopSceneTest, TheScreenKeepsItsControlsApart) {
  engine::UiSystem& ui = engine::UiSystem::Of(shop->world);
  // The three buttons are switched on together to test the most crowded case, whether or not play
  // would show them at once.
  SetActive({"TaskButton", "PickButton", "DropButton"}, true);
  // No frame is stepped between the switch and the measurements, so the layout has to be worked
  // out here.
  ui.LayoutNow();
  const std::vector<std::string> controls = {"TaskButton", "PickButton", "DropButton", "Joystick", "Crosshair"};
  for (std::size_t a = 0; a < controls.size(); ++a) {
    const engine::Rect first = RectOf(controls[a]);
    EXPECT_GE(first.xMin(), 0);
    EXPECT_LE(first.xMax(), float(ui.screen().width));
    EXPECT_GE(first.yMin(), 0);
    EXPECT_LE(first.yMax(), float(ui.screen().height));
    // Starting at a + 1 compares each pair once: five controls make ten pairs.
    for (std::size_t b = a + 1; b < controls.size(); ++b) {
      EXPECT_TRUE(Apart(first, RectOf(controls[b]))) << controls[a] << " overlaps " << controls[b];
    }
  }
  // A thumb on the stick never turns the view.
  const engine::Rect stick = RectOf("Joystick");
  // The look area must begin at or to the right of the stick's right edge, so no point inside the
  // stick lies inside it.
  EXPECT_LE(stick.xMax(), RectOf("LookArea").xMin());
  const engine::Rect crosshair = RectOf("Crosshair");
  // Dividing by 2.0f keeps the half of an odd size: a screen 1081 wide has its middle at 540.5,
  // where integer division would give 540.
  EXPECT_NEAR(crosshair.center().x, ui.screen().width / 2.0f, 0.5f);
  EXPECT_NEAR(crosshair.center().y, ui.screen().height / 2.0f, 0.5f);
  // The shop is shared, so the buttons go off again for the tests that follow.
  SetActive({"TaskButton", "PickButton", "DropButton"}, false);
}

// On a security camera everything that can show at the top at once stays apart, on the
// monitor's casing above the picture.
TEST_F(ShopSceneTest, TheTopOfTheScreenKeepsItsPanelsApartAndOffTheCameraPicture) {
  engine::UiSystem& ui = engine::UiSystem::Of(shop->world);
  const std::vector<std::string> shown = {"CameraPanel", "SkipOvenButton", "AdCountdown"};
  SetActive(shown, true);
  ui.LayoutNow();
  const std::vector<std::string> panels = {"TutorialPanel", "OvenTimerPanel", "CoinPanel", "SkipOvenButton"};
  const engine::Rect casing = RectOf("CameraCasing");
  for (std::size_t a = 0; a < panels.size(); ++a) {
    const engine::Rect first = RectOf(panels[a]);
    // Larger y is higher on the screen, so a panel may reach down to the casing's lower edge but
    // not below it.
    EXPECT_GE(first.yMin(), casing.yMin()) << panels[a] << " hangs over the picture";
    // AdCountdown is compared with each panel but is not in the list itself, so the casing rule is
    // not applied to it.
    EXPECT_TRUE(Apart(first, RectOf("AdCountdown"))) << panels[a] << " overlaps AdCountdown";
    for (std::size_t b = a + 1; b < panels.size(); ++b) {
      EXPECT_TRUE(Apart(first, RectOf(panels[b]))) << panels[a] << " overlaps " << panels[b];
    }
  }
  SetActive(shown, false);
}

TEST_F(ShopSceneTest, TheShopPlaysItsOwnSoundsAndTheTutorialSpeaksFirst) {
  EXPECT_TRUE(game::SoundManager::Instance());
  // The clips are static members filled in when the shop loads, so the test needs no object to
  // reach them.
  for (const game::SoundClip* clip : {&game::GameSounds::notSelected, &game::GameSounds::doorOpen,
                                      &game::GameSounds::shutter, &game::GameSounds::MicrowaveTimerSound}) {
    EXPECT_TRUE(*clip);
  }
  const auto plays = shop->device.PlaysOf("TutorialStep0");
  // One play is expected however many frames earlier tests on the shared shop have let pass: the
  // first prompt must not repeat.
  ASSERT_EQ(plays.size(), 1u);
  // A positional sound would change with the listener's place; the tutorial's voice should not.
  EXPECT_FALSE(plays[0].positional());
}

// The recorded sounds of the headless game are only names and times: nothing is synthesised.
TEST(ShopSoundsTest, UnderARecordingDeviceNoClipIsEverSynthesised) {
  ShopWorld shop;
  shop.Seconds(3);
  // Without this the loop below could pass simply because no sound had been started in those 180
  // frames.
  EXPECT_FALSE(shop.device.plays().empty());
  for (const game::SoundClip* clip :
       {&game::GameSounds::mainMenuMusic, &game::GameSounds::gameplayMusic, &game::GameSounds::buttonClick,
        &game::GameSounds::buttonBack, &game::GameSounds::doorOpen, &game::GameSounds::doorClosed,
        &game::GameSounds::HorrerHit, &game::GameSounds::IWantPizza, &game::GameSounds::MicrowaveOpenClosed,
        &game::GameSounds::MicrowaveSound, &game::GameSounds::MicrowaveTimerSound,
        &game::GameSounds::startingCutScene, &game::GameSounds::notSelected, &game::GameSounds::shutter,
        &game::GameSounds::task, &game::GameSounds::panel}) {
    ASSERT_TRUE(*clip);
    EXPECT_FALSE((*clip)->samplesMade()) << (*clip)->name();
  }
}

TEST_F(ShopSceneTest, CustomersHaveAFloorFromTheStreetToEveryCounter) {
  const engine::NavMesh& mesh = engine::Navigation::Of(shop->world).navMesh();
  ASSERT_FALSE(mesh.empty());
  for (int i = 1; i <= 4; ++i) {
    const std::string route = "Route" + std::to_string(i);
    const engine::Vector3 start = shop->world.Find(route + "Start")->transform().position();
    const engine::Vector3 stand = shop->world.Find("Counter" + std::to_string(i) + "StandPoint")->transform().position();
    const auto walk = mesh.FindPath(start, stand);
    // Having a path is not enough: the next check also asks that it is complete and does not stop
    // short of the counter.
    ASSERT_TRUE(walk) << route;
    EXPECT_TRUE(walk->complete) << route;
  }
}

// The kitchen puts a box down on a counter, and a drink into a counter's slot, at fixed
// scales; the shop's counters are made so that both keep their own size there. Picking the
// box up opens its lid, so this test has a shop of its own and measures the box's tray.
TEST(ShopCounterTest, ABoxOrADrinkPutOnACounterKeepsItsSize) {
  ShopWorld shop;
  auto& hands = *shop.Object("Player").GetComponent<game::PizzaHolder>();
  engine::GameObject& box = shop.Object("PizzaBox4");
  const engine::Transform& tray = shop.Object("PizzaBox4Tray").transform();
  engine::GameObject& drink = shop.Object("ColdDrink4");
  engine::GameObject& counter = shop.Object("Counter4");
  auto& order = *counter.GetComponent<game::OrderCounter>();
  // Measured before anything moves, as the sizes to compare with later.
  const engine::Vector3 boxSize = VisibleBounds(tray).size();
  const engine::Vector3 drinkSize = VisibleBounds(drink.transform()).size();
  // An item with no visible mesh measures zero before and after, and would pass the comparison
  // below. These fixed numbers rule that out for the tray.
  ASSERT_NEAR(boxSize.x, 0.42f, 1e-3);
  ASSERT_NEAR(boxSize.y, 0.07f, 1e-3);

  hands.PickUpPizzaBox(box);
  // The pauses, 24 frames here and 30 after placing, let anything the calls leave to later frames
  // happen before the next step or measurement.
  shop.Seconds(0.4);
  hands.PlacePizzaBox(counter.transform(), order);
  drink.GetComponent<game::ColdDrink>()->PlaceOnCounter(*order.coldDrinkPos[0]);
  shop.Seconds(0.5);
  const VisibleBounds boxOnCounter(tray);
  const VisibleBounds drinkOnCounter(drink.transform());
  for (int axis = 0; axis < 3; ++axis) {
    // The bounds follow the world's axes, so orientation counts too: a quarter turn about the
    // vertical would swap the x and z sizes.
    EXPECT_NEAR(boxOnCounter.size()[axis], boxSize[axis], 1e-3) << axis;
    EXPECT_NEAR(drinkOnCounter.size()[axis], drinkSize[axis], 1e-3) << axis;
  }
  // Each sits on the counter's top, not in it or above it.
  const float top = shop.Object("Counter4DeskTop").transform().position().y + 0.01f;
  EXPECT_NEAR(boxOnCounter.min.y, top, 0.005);
  EXPECT_NEAR(drinkOnCounter.min.y, top, 0.005);
}

// The camera on screen is the player's from the moment the shop is loaded: a script's
// first `ray` looks through the player's eyes, not through a security camera.
TEST(ShopFirstFrameTest, TheRayLooksThroughThePlayersEyesFromTheFirstFrame) {
  // Both moments are tried in separate worlds, since the active camera could differ before and
  // after the objects have started.
  for (const ShopWorld::Begin begin : {ShopWorld::Begin::JustLoaded, ShopWorld::Begin::Started}) {
    ShopWorld shop(begin);
    ASSERT_EQ(shop.Run("ray"), "");
    const std::vector<std::string> printed = shop.TakePrinted();
    ASSERT_EQ(printed.size(), 1u);
    // The expected text stops before the name of what is hit, so moving furniture does not break
    // the test. A failure prints 0 for Started and 1 for JustLoaded.
    EXPECT_THAT(printed[0], StartsWith("ray from Player/PlayerCamera hits ")) << int(begin);
  }
}

// Nothing is highlighted before the player aims at it, not even on the frame that loads
// the shop, which is drawn before anything has started.
TEST(ShopFirstFrameTest, NoItemIsOutlinedOnTheFirstFrame) {
  ShopWorld shop(ShopWorld::Begin::JustLoaded);
  for (const engine::Outline* outline : shop.world.FindObjectsOfType<engine::Outline>()) {
    // Prints the full path, which also tells apart outlined objects that share a name.
    EXPECT_FALSE(outline->enabled()) << outline->gameObject().Path();
  }
}

}  // namespace
}  // namespace scenes::test
