/*
 * Drives the shop through its text commands and checks what each one answers and changes. A line
 * goes to shop.Run, which returns an empty string when the command worked and the reason when it
 * was refused; text that a command prints is collected apart and fetched with TakePrinted. Most
 * tests set a scene with RunAll, then look either at the printed lines through Printed or straight
 * at the objects in the world. The usual order is goto, aim, press, since a press acts through a
 * button that aiming has to bring up first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/input/Joystick.h"
#include "kitchen/CenterItemRaycast.h"
#include "kitchen/SelectableItem.h"
#include "scenes/ShopTestWorld.h"

namespace autoplay {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using scenes::test::ShopWorld;

class ShopCommandsTest : public ::testing::Test {
 protected:
  // Runs the lines, failing the test at the first that does not run.
  void RunAll(std::initializer_list<std::string> lines) {
    // ASSERT_EQ leaves only this helper, so later lines are skipped but the calling test goes on
    // with its next statement.
    for (const std::string& line : lines) ASSERT_EQ(shop.Run(line), "") << line;
  }
  // Throws away whatever was printed before, so the result holds the output of this one line. The
  // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  std::vector<std::string> Printed(const std::string& line) {
    shop.TakePrinted();
    EXPECT_EQ(shop.Run(line), "") << line;
    return shop.TakePrinted();
  }

  ShopWorld shop;
  // Declared after the shop, so it is built once the shop stands and is destroyed before it.
  test::LogCapture log;
};

TEST_F(ShopCommandsTest, RefusesWhatItCannotDoSayingWhy) {
  struct Case {
    std::string line;
    std::string error;
  };
  // One shop takes all the lines in turn. The cases part a malformed line, which gets the usage
  // text, from a well-formed one that the shop's state refuses: "press jump" names no button,
  // while "press pick" does and fails because that button is hidden.
  const std::vector<Case> cases = {
      {"goto", "usage: goto NAME"},
      {"goto Nowhere", "no object 'Nowhere'"},
      {"goto OpenSign", "'OpenSign' is not active"},
      {"aim Counter4", "'Counter4' is out of reach or out of sight"},
      {"press", "usage: press task|pick|drop"},
      {"press jump", "usage: press task|pick|drop"},
      {"press pick", "the pick button is hidden"},
      {"hands now", "usage: hands"},
      {"sounds all", "usage: sounds"},
      {"app", "usage: app pause|resume|focus|blur"},
      {"app sleep", "usage: app pause|resume|focus|blur"},
  };
  for (const Case& refused : cases) EXPECT_EQ(shop.Run(refused.line), refused.error) << refused.line;
}

TEST_F(ShopCommandsTest, AimingWithTimeStoppedIsRefused) {
  // The frame still runs at time scale 0; it is the aiming that needs a fixed step and so has to
  // refuse.
  RunAll({"timescale 0", "frames 1"});
  EXPECT_EQ(shop.Run("aim ShopDoor"), "the time scale is 0, so no fixed step can run");
}

TEST_F(ShopCommandsTest, GotoAndAimPutTheCrosshairOnTheItemAndBindItsButton) {
  RunAll({"goto Dough2", "aim Dough2"});
  const auto& aim = *shop.Object("PlayerCamera").GetComponent<game::CenterItemRaycast>();
  // Stops here when nothing is aimed at, because the next line reads the item's name.
  ASSERT_TRUE(aim.currentItem());
  EXPECT_EQ(aim.currentItem()->name(), "Dough2");
  EXPECT_TRUE(shop.Object("PickButton").activeSelf());
  EXPECT_EQ(shop.Run("press task"), "the task button is hidden");

  RunAll({"press pick"});
  EXPECT_TRUE(log.Contains("Pizza picked up!"));
  // ElementsAre wants exactly these four lines in this order, so the empty slots must be listed
  // too.
  EXPECT_THAT(Printed("hands"), ElementsAre("pizza = Dough2 (Dough)", "box = nothing", "drink = nothing",
                                            "ingredient = nothing"));
}

TEST_F(ShopCommandsTest, GotoLeavesThePlayerStandingOnTheFloorWithinReach) {
  RunAll({"goto Toppings"});
  const engine::Vector3 feet = shop.Object("Player").transform().position();
  EXPECT_NEAR(feet.y, 0, 1e-3);
  const engine::Vector3 eye = shop.Object("PlayerCamera").transform().position();
  // Measured from the camera, not the feet, to the item's own position.
  EXPECT_LT(glm::length(shop.Object("Toppings").transform().position() - eye), 2.6f);
  // Walking on from there works as from anywhere else: the body is not stuck in anything.
  RunAll({"stick 0 -1 0.5", "wait 0.5"});
  // The distance has no sign, so this shows that the body moved, not which way it went.
  EXPECT_GT(glm::length(shop.Object("Player").transform().position() - feet), 0.5f);
}

TEST_F(ShopCommandsTest, SoundsListsWhatPlayedSinceItWasLastAsked) {
  Printed("sounds");  // the tutorial's first words
  RunAll({"aim ShopDoor", "press task", "frames 1"});
  const std::vector<std::string> door = Printed("sounds");
  // Exactly one sound, and a guard for the index below. Only the start of the position is matched,
  // so the coordinates stay free.
  ASSERT_EQ(door.size(), 1u);
  EXPECT_THAT(door[0], HasSubstr("doorClosed at ("));

  RunAll({"goto MakingPan1", "aim MakingPan1", "press drop", "frames 1"});
  // The door's sound is not repeated here: each listing starts after the one before it, and asking
  // twice in a row gives nothing the second time.
  EXPECT_THAT(Printed("sounds"), ElementsAre("notSelected flat 1"));
  EXPECT_THAT(Printed("sounds"), IsEmpty());
}

TEST_F(ShopCommandsTest, ComingBackFromThePhonesBackgroundLetsGoOfTheJoystick) {
  auto& stick = *shop.Object("Joystick").GetComponent<engine::Joystick>();
  RunAll({"stick 0 1", "frames 2"});
  // Without a stick that is really pushed, the zero after the resume would prove nothing.
  ASSERT_NE(stick.Vertical(), 0);
  RunAll({"app pause"});
  EXPECT_NE(stick.Vertical(), 0) << "leaving does nothing";
  RunAll({"app resume"});
  EXPECT_EQ(stick.Vertical(), 0);

  // The resume let go of the stick, so it is pushed again before the second pair, blur and focus,
  // is tried in the same way.
  RunAll({"stick 0 1", "app blur"});
  EXPECT_NE(stick.Vertical(), 0);
  RunAll({"app focus"});
  EXPECT_EQ(stick.Vertical(), 0);
}

TEST_F(ShopCommandsTest, CustomersListsEachCustomerWithItsStateOrderAndCounter) {
  EXPECT_THAT(Printed("customers"), ::testing::ElementsAre("no customers"));
  // Pressing the shutter switch brings the first customer; a second later there is one, still
  // walking.
  RunAll({"goto ShutterSwitch", "aim ShutterSwitch", "press task", "wait 1"});
  const std::vector<std::string> lines = Printed("customers");
  ASSERT_EQ(lines.size(), 1u);
  // The whole line has to match. Which customer comes and which counter it heads for are left open
  // within 1 to 4, as are x and z, but the height must print as 0.00.
  EXPECT_THAT(lines[0], ::testing::MatchesRegex("Customer[1-4]\\(Clone\\) Walking pizza 1 soda 0 counter Counter[1-4] "
                                                "at \\(-?[0-9]+\\.[0-9][0-9], 0\\.00, -?[0-9]+\\.[0-9][0-9]\\)"));
  EXPECT_EQ(shop.Run("customers now"), "usage: customers");
}

TEST_F(ShopCommandsTest, InspectShowsTheEnginesOwnComponents) {
  // Contains asks for one matching line among all that are printed, so a component may show
  // further fields without breaking this.
  EXPECT_THAT(Printed("inspect Player"), Contains("Transform.position = (-4.7, 0, -1.65)"));
  EXPECT_THAT(Printed("inspect OvenTimerText"), Contains("Text.text = \"00:00\""));
  const std::vector<std::string> task = Printed("inspect TaskButton");
  EXPECT_THAT(task, Contains("GameObject.activeSelf = false"));
  EXPECT_THAT(task, Contains("Button.interactable = true"));
  EXPECT_THAT(Printed("inspect Crosshair"), Contains("Image.fillAmount = 1"));
}

}  // namespace
}  // namespace autoplay
