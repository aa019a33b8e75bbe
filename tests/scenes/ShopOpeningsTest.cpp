#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Occlusion.h"
#include "scenes/ShopTestWorld.h"

namespace scenes::test {
namespace {

// From the middle of the shop, the street and the alley are left out of the picture until
// the shutter or the back door opens onto them; the shop's own walls always show.
class ShopOpeningsTest : public ::testing::Test {
 protected:
  bool Shows(const std::string& name) {
    const engine::Transform& part = shop.Object(name).transform();
    const engine::Vector3 halfSize = glm::abs(part.lossyScale()) * 0.5f;
    return engine::RoomVisibility(shop.world, kMiddle).MayShow(part.position(), halfSize, glm::length(halfSize));
  }

  static constexpr engine::Vector3 kMiddle{0, 1.7f, 0};
  ShopWorld shop;
};

TEST_F(ShopOpeningsTest, TheStreetAndTheAlleyShowOnlyOnceTheirWayIsOpen) {
  for (const char* wall : {"BackWall", "RightWall", "FrontWallLeft", "FrontWallAbove", "LeftWallBack", "Floor"}) {
    EXPECT_TRUE(Shows(wall)) << wall;
  }
  EXPECT_FALSE(Shows("Street")) << "behind the shut shutter";
  EXPECT_FALSE(Shows("AlleyWall")) << "behind the shut back door";

  ASSERT_EQ(shop.Run("goto ShopDoor"), "");
  ASSERT_EQ(shop.Run("aim ShopDoor"), "");
  ASSERT_EQ(shop.Run("press task"), "");
  shop.Seconds(1.5);
  EXPECT_TRUE(Shows("AlleyWall")) << "through the open back door";
  EXPECT_FALSE(Shows("Street"));

  ASSERT_EQ(shop.Run("goto ShutterSwitch"), "");
  ASSERT_EQ(shop.Run("aim ShutterSwitch"), "");
  ASSERT_EQ(shop.Run("press task"), "");
  shop.Seconds(4);
  EXPECT_TRUE(Shows("Street")) << "through the rolled-up shutter";
}

}  // namespace
}  // namespace scenes::test
