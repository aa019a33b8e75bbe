/*
 * Lets the automatic player work a short shift in the real shop world and checks its movement in
 * every frame, then its tally, coins and report. The remaining tests take the parts beneath it
 * alone: the timing of waits, the wording of the report and the reading of an order panel's line.
 * Those parts need no shop, so their inputs and times are written out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "controls/MobileFPSMovement.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/input/Joystick.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "scenes/ShopTestWorld.h"

namespace autoplay {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using scenes::test::ShopWorld;

// The shift's length is set before a frame has run with the player in the world.
AutoPlayer& AddPlayer(ShopWorld& shop, double shiftSeconds) {
  auto& player = *engine::ObjectBuilder(shop.world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();
  player.shiftSeconds = shiftSeconds;
  return player;
}

bool AnyEventSays(const AutoPlayer& player, const std::string& text) {
  return std::any_of(player.events().begin(), player.events().end(),
                     [&](const DemoEvent& event) { return event.what.find(text) != std::string::npos; });
}

// A short shift: the whole tutorial, the first customer's box among it, then the next
// customers served, all on foot with the stick and the buttons.
TEST(AutoPlayerTest, CompletesTheTutorialAndServesCustomersOnFoot) {
  ShopWorld shop;
  engine::Transform& body = shop.Object("Player").transform();
  const auto& stick = *shop.Object("Joystick").GetComponent<engine::Joystick>();
  AutoPlayer& player = AddPlayer(shop, 180);

  // Nobody is carried about or shoved: from one frame to the next the body moves no farther
  // than walking takes it, and it walks only while a finger is on the stick. Not even a box
  // it lets go of, which starts inside it, may push it aside.
  constexpr float kNudge = 0.001f;
  // The longest step is speed times frame time, with one percent added for rounding.
  const float fastestStep = shop.Object("Player").GetComponent<game::MobileFPSMovement>()->speed *
                            float(ShopWorld::kFrame) * 1.01f;
  bool stickTouched = false;
  // The frame limit keeps a stuck player from looping for ever; the check for success after the
  // loop then fails.
  for (int frame = 0; frame < 20000 && !player.finished(); ++frame) {
    const engine::Vector3 before = body.position();
    // Read before the frame runs, so it tells whether the finger was down when the step began.
    const bool walking = stick.fingerId() == AutoPlayer::kStickFinger;
    stickTouched = stickTouched || walking;
    shop.Frames(1);
    const engine::Vector3 moved = body.position() - before;
    // Only ground movement counts; a change of height is left out.
    ASSERT_LE(std::hypot(moved.x, moved.z), fastestStep + kNudge) << "frame " << frame;
    if (!walking) {
      ASSERT_LT(std::hypot(moved.x, moved.z), kNudge) << "frame " << frame;
    }
  }
  ASSERT_TRUE(player.succeeded()) << player.failure();
  EXPECT_TRUE(stickTouched);

  const auto& tutorial = *shop.Object("TutorialArrow").GetComponent<game::TutorialArrow>();
  EXPECT_FALSE(tutorial.tutorialActive) << "the first box handed over completes it";
  // Matches any time from 29.0 to just under 30 seconds.
  EXPECT_TRUE(AnyEventSays(player, "the timer ran out after 29.")) << "the bake takes the oven's whole countdown";
  EXPECT_TRUE(AnyEventSays(player, "the tutorial is complete"));

  const ShiftTally& tally = player.tally();
  EXPECT_GE(tally.served(), 3) << "the first customer and the next ones";
  EXPECT_GE(tally.pizzas(), tally.served()) << "every order has a pizza";
  // Each customer served brings 20 coins, however many pizzas the order had.
  EXPECT_EQ(player.coinsEarned(), 20 * tally.served());
  EXPECT_EQ(shop.preferences.Coins(), player.coinsEarned()) << "the shift began with none";
  const auto& hands = *shop.Object("Player").GetComponent<game::PizzaHolder>();
  EXPECT_FALSE(hands.HasColdDrink()) << "no drink is taken while orders want none or the till cannot pay";

  const std::vector<std::string> report = player.Report();
  EXPECT_EQ(report.front(), "Demo report, in game time:");
  EXPECT_THAT(report, Contains("Shift report:"));
  EXPECT_THAT(report, Contains("  customers served: " + std::to_string(tally.served())));
  EXPECT_THAT(report, Contains("  pizzas delivered: " + std::to_string(tally.pizzas())));
  EXPECT_THAT(report, Contains("  coins earned: " + std::to_string(player.coinsEarned())));
  // The prefix leaves the last digits open, so a shift that ends a little after 180 still matches.
  EXPECT_THAT(report.back(), StartsWith("Demo: done in 18"));
  EXPECT_THAT(report.back(), HasSubstr(std::to_string(tally.served()) + " customers served"));
}

// The counting of waits: from the frame an order shows to the frame its customer leaves,
// the longest of them, the ones still waiting included.
TEST(ShiftTallyTest, WaitsRunFromTheOrderShownToTheCustomerServed) {
  ShiftTally tally;
  // Both hold the same value on purpose: the tally tells customers apart by address.
  const int first = 0;
  const int second = 0;
  EXPECT_FALSE(tally.Watch(&first, false, 1));
  EXPECT_FALSE(tally.Watch(&first, true, 2));
  EXPECT_FALSE(tally.Watch(&first, true, 3)) << "still the same wait";
  EXPECT_FALSE(tally.Watch(&second, true, 4));
  // The first order showed at 2 and the second at 4, so at 5 they have waited 3 and 1.
  EXPECT_DOUBLE_EQ(tally.WaitOf(&first, 5), 3);
  EXPECT_DOUBLE_EQ(tally.WaitOf(&second, 5), 1);
  // Watch returns true only on the call that ends a wait, here after 7 - 2 = 5.
  EXPECT_TRUE(tally.Watch(&first, false, 7)) << "served";
  EXPECT_DOUBLE_EQ(tally.WaitOf(&first, 8), 0);
  // The finished wait of 5 still beats the second customer's 8 - 4 = 4; by 20 the open wait has
  // grown to 16 and leads.
  EXPECT_DOUBLE_EQ(tally.LongestWait(8), 5);
  EXPECT_DOUBLE_EQ(tally.LongestWait(20), 16) << "the second customer is still waiting";
  EXPECT_FALSE(tally.Watch(&first, true, 30)) << "its next visit starts a new wait";
  EXPECT_DOUBLE_EQ(tally.WaitOf(&first, 31), 1);
}

TEST(ShiftTallyTest, TheReportGivesEachFigureALineOfItsOwn) {
  // 95.25 is exact in binary, and the tie rounds to the even digit, giving 95.2. The object counts
  // are out of order to show that the report takes the smallest and largest, not the first and
  // last.
  const ShiftFigures figures{12, 20, 3, 240, 95.25, 600.04, 36002, {510, 530, 520}};
  EXPECT_EQ(ShiftReportLines(figures), (std::vector<std::string>{
                                           "Shift report:",
                                           "  customers served: 12",
                                           "  pizzas delivered: 20",
                                           "  sodas delivered: 3",
                                           "  coins earned: 240",
                                           "  longest wait at a counter: 95.2 s",
                                           "  game time: 600.0 s (36002 frames)",
                                           "  live objects, counted each minute: 510 to 530",
                                       }));
  // With no counts there is no range to give, so the line says so in words.
  EXPECT_EQ(ShiftReportLines({}).back(), "  live objects, counted each minute: not counted");
}

struct PanelLine {
  const char* line;
  const char* label;
  // Empty when the line cannot be read for this label, which differs from 0, an order with nothing
  // left to bring.
  std::optional<int> owed;
};

class OwedOnTest : public ::testing::TestWithParam<PanelLine> {};

TEST_P(OwedOnTest, ReadsWhatIsStillOwed) {
  EXPECT_EQ(OwedOn(GetParam().line, GetParam().label), GetParam().owed);
}

// The number after the slash is what is owed, so "2/1" gives 1. Another label, a missing slash, a
// non-number or more owed than ordered, as in "1/2", gives no value.
INSTANTIATE_TEST_SUITE_P(
    PanelLines, OwedOnTest,
    ::testing::Values(PanelLine{"Pizza: 2/1", "Pizza: ", 1}, PanelLine{"Pizza: 2/0", "Pizza: ", 0},
                      PanelLine{"Soda: 3/3", "Soda: ", 3}, PanelLine{"Soda: 1/0", "Pizza: ", std::nullopt},
                      PanelLine{"Pizza: 1/2", "Pizza: ", std::nullopt}, PanelLine{"Pizza: 2", "Pizza: ", std::nullopt},
                      PanelLine{"Pizza: x/1", "Pizza: ", std::nullopt}, PanelLine{"", "Pizza: ", std::nullopt}));

}  // namespace
}  // namespace autoplay
