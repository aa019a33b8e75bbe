#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/input/Joystick.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "scenes/ShopTestWorld.h"
#include "autoplay/AutoPlayer.h"

namespace autoplay {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using scenes::test::ShopWorld;

TEST(AutoPlayerTest, PlaysTheFirstNightOnFootUpToABoxedPizza) {
  ShopWorld shop;
  engine::Transform& body = shop.Object("Player").transform();
  const auto& stick = *shop.Object("Joystick").GetComponent<engine::Joystick>();
  auto& player = *engine::ObjectBuilder(shop.world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();

  // Nobody is carried about: from one frame to the next the body moves no farther than
  // walking takes it, and it walks only while a finger is on the stick.
  constexpr float kFastestStep = 5.0f * float(ShopWorld::kFrame) * 1.01f;
  bool stickTouched = false;
  for (int frame = 0; frame < 20000 && !player.finished(); ++frame) {
    const engine::Vector3 before = body.position();
    const bool walking = stick.fingerId() == AutoPlayer::kStickFinger;
    stickTouched = stickTouched || walking;
    shop.Frames(1);
    const engine::Vector3 moved = body.position() - before;
    ASSERT_LE(std::hypot(moved.x, moved.z), kFastestStep) << "frame " << frame;
    if (!walking) {
      ASSERT_LT(std::hypot(moved.x, moved.z), 1e-4f) << "frame " << frame;
    }
  }
  ASSERT_TRUE(player.succeeded()) << player.failure();
  EXPECT_TRUE(stickTouched);

  const auto& tutorial = *shop.Object("TutorialArrow").GetComponent<game::TutorialArrow>();
  EXPECT_EQ(tutorial.currentIndex, 17) << "every step but the customer's";
  const auto& hands = *shop.Object("Player").GetComponent<game::PizzaHolder>();
  ASSERT_TRUE(hands.heldPizzaBox);
  EXPECT_EQ(hands.heldPizzaBox->name(), "PizzaBox1");
  EXPECT_EQ(hands.heldPizzaBox->GetComponent<game::PizzaBox>()->PackedPizzas().size(), 1u);

  const std::vector<std::string> report = player.Report();
  EXPECT_EQ(report.front(), "Demo report, in game time:");
  EXPECT_THAT(report.back(), StartsWith("Demo: done in "));
  EXPECT_THAT(report.back(), HasSubstr("17 tutorial steps"));
  // The bake takes the oven's whole countdown.
  bool waitedForTheOven = false;
  for (const DemoEvent& event : player.events()) {
    waitedForTheOven = waitedForTheOven || event.what.find("the timer ran out after 29.") != std::string::npos;
  }
  EXPECT_TRUE(waitedForTheOven);
}

}  // namespace
}  // namespace autoplay
