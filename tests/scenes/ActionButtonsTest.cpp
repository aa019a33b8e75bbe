#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/ShopTestWorld.h"

namespace scenes::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A button as the player sees it: shown, its caption, lit or dimmed.
struct SeenButton {
  std::string name;
  std::string caption;
  bool dimmed;

  friend bool operator==(const SeenButton&, const SeenButton&) = default;
  friend void PrintTo(const SeenButton& button, std::ostream* out) {
    *out << button.name << " \"" << button.caption << "\"" << (button.dimmed ? " dimmed" : " lit");
  }
};

SeenButton Lit(const char* name, const char* caption) { return {name, caption, false}; }
SeenButton Dimmed(const char* name, const char* caption) { return {name, caption, true}; }

class ActionButtonsTest : public ::testing::Test {
 protected:
  void Play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_EQ(shop.Run(line), "") << line;
  }

  // Every action button on screen now.
  std::vector<SeenButton> Shown() {
    std::vector<SeenButton> shown;
    for (const std::string name : {"TaskButton", "PickButton", "DropButton"}) {
      engine::GameObject& button = *shop.world.Find(name, true);
      if (!button.activeInHierarchy()) continue;
      const auto* caption = button.transform().Find(name + "Label")->gameObject().GetComponent<engine::Text>();
      const bool dimmed = button.GetComponent<engine::Image>()->color.a < 1;
      shown.push_back({name, caption->text, dimmed});
    }
    return shown;
  }

  std::string HeldItem() {
    const engine::GameObject* panel = shop.world.Find("HeldItem", true);
    if (!panel->activeInHierarchy()) return "";
    return panel->transform().Find("HeldItemText")->gameObject().GetComponent<engine::Text>()->text;
  }

  int Chimes() { return int(shop.device.PlaysOf("StepChime").size()); }
  int Refusals() { return int(shop.device.PlaysOf("notSelected").size()); }

  ShopWorld shop;
};

// The whole making of a pizza with the aim resting on each item while it changes: every
// button says what the next tap does, without the player looking away and back.
TEST_F(ActionButtonsTest, CaptionsFollowThePizzaWithoutLookingAway) {
  Play({"goto Dough1", "aim Dough1", "wait 0.1"});
  EXPECT_THAT(Shown(), ElementsAre(Lit("PickButton", "TAKE")));
  EXPECT_EQ(HeldItem(), "");
  Play({"press pick", "goto MakingPan1", "aim MakingPan1", "wait 0.1"});
  EXPECT_EQ(HeldItem(), "Dough");
  EXPECT_THAT(Shown(), ElementsAre(Lit("DropButton", "PUT DOWN")));

  Play({"press drop", "wait 1"});
  EXPECT_THAT(Shown(), ElementsAre(Dimmed("TaskButton", "ADD"))) << "the dough wants sauce, and the hands are empty";

  for (const char* ingredient : {"Sauce", "Cheese", "Toppings"}) {
    Play({"goto Sauce"});
    ASSERT_EQ(shop.Run(std::string("aim ") + ingredient), "");
    Play({"wait 0.1", "press pick", "wait 0.1"});
    EXPECT_EQ(HeldItem(), ingredient);
    Play({"aim MakingPan1", "wait 0.1"});
    EXPECT_THAT(Shown(), ElementsAre(Lit("TaskButton", "ADD"))) << ingredient;
    Play({"press task", "wait 1"});
  }
  EXPECT_THAT(Shown(), ElementsAre(Lit("PickButton", "TAKE"))) << "the finished pizza rebinds to the pick button";

  Play({"press pick", "wait 0.5"});
  EXPECT_EQ(HeldItem(), "Pizza with toppings");
  EXPECT_THAT(Shown(), ElementsAre(Dimmed("DropButton", "PUT DOWN"))) << "a pizza with toppings goes in the oven";

  Play({"goto Oven", "aim Oven", "wait 0.1"});
  EXPECT_THAT(Shown(), ElementsAre(Lit("DropButton", "PUT IN")));
  Play({"press drop", "wait 0.1"});
  EXPECT_EQ(HeldItem(), "");
  EXPECT_THAT(Shown(), ElementsAre(Dimmed("DropButton", "PUT IN"))) << "baking, and nothing in hand";

  Play({"wait 32"});
  EXPECT_THAT(Shown(), ElementsAre(Lit("PickButton", "TAKE OUT")));
  Play({"press pick", "wait 0.1"});
  EXPECT_EQ(HeldItem(), "Baked pizza");
  EXPECT_EQ(Refusals(), 0);
  EXPECT_EQ(Chimes(), 11) << "dough taken and put down, three ingredients taken and added, the pizza lifted, put "
                            "in and taken out";
}

TEST_F(ActionButtonsTest, ADimmedButtonStillTakesTheTapAndSoundsTheRefusal) {
  Play({"goto Oven", "aim Oven", "wait 0.1"});
  ASSERT_THAT(Shown(), ElementsAre(Dimmed("DropButton", "PUT IN"))) << "an idle oven and empty hands";
  Play({"press drop", "wait 0.1"});
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(Chimes(), 0);
  EXPECT_THAT(Shown(), ElementsAre(Dimmed("DropButton", "PUT IN"))) << "it stays where it was";
}

// The badge belongs to the pick button: it goes when the button goes, however the button
// went.
TEST_F(ActionButtonsTest, TheAdBadgeIsNeverSeenWithoutItsButton) {
  const engine::GameObject& badge = *shop.world.Find("AdIcon", true);
  Play({"goto ColdDrink1", "aim ColdDrink1", "wait 0.1"});
  ASSERT_THAT(Shown(), ElementsAre(Dimmed("PickButton", "TAKE"))) << "no drinks during the tutorial";
  EXPECT_TRUE(badge.activeInHierarchy()) << "a locked drink costs an ad";

  Play({"goto Oven", "aim Oven", "wait 0.1"});
  EXPECT_THAT(Shown(), ElementsAre(Dimmed("DropButton", "PUT IN")));
  EXPECT_FALSE(badge.activeInHierarchy()) << "the drink's badge is not the oven's";

  // Taking the topping hides the pick button, and the badge shown for it goes along.
  Play({"goto PremiumTopping", "aim PremiumTopping", "wait 0.1"});
  ASSERT_THAT(Shown(), ElementsAre(Lit("PickButton", "TAKE")));
  ASSERT_TRUE(badge.activeInHierarchy()) << "the premium topping costs an ad";
  Play({"press pick", "wait 0.1"});
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_FALSE(badge.activeInHierarchy());
}

// At 1280 x 720 each action button, its badge and the held-item label keep their own
// places, and all of them stay clear of the middle of the screen, where the player aims.
TEST_F(ActionButtonsTest, TheButtonsKeepTheirOwnPlacesClearOfTheAim) {
  engine::UiSystem& ui = engine::UiSystem::Of(shop.world);
  ui.SetScreenSize(1280, 720);
  const std::vector<std::string> names = {"TaskButton", "PickButton", "DropButton", "AdIcon", "HeldItem"};
  for (const std::string& name : names) shop.world.Find(name, true)->SetActive(true);
  ui.LayoutNow();
  const auto rectOf = [&](const std::string& name) {
    return engine::FindRectTransform(*shop.world.Find(name, true))->screenRect();
  };
  const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
  };
  // The middle fifth of the screen each way, around the crosshair.
  const engine::Rect crosshair = rectOf("Crosshair");
  const engine::Rect aimed{crosshair.center().x - 128, crosshair.center().y - 72, 256, 144};
  for (std::size_t a = 0; a < names.size(); ++a) {
    const engine::Rect first = rectOf(names[a]);
    EXPECT_TRUE(apart(first, aimed)) << names[a] << " covers the aim";
    EXPECT_GE(first.xMin(), 0) << names[a];
    EXPECT_LE(first.xMax(), 1280) << names[a];
    for (std::size_t b = a + 1; b < names.size(); ++b) {
      // The badge sits on its own button's corner.
      if (names[a] == "PickButton" && names[b] == "AdIcon") continue;
      EXPECT_TRUE(apart(first, rectOf(names[b]))) << names[a] << " overlaps " << names[b];
    }
  }
}

}  // namespace
}  // namespace scenes::test
