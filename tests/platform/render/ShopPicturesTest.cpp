#include <gtest/gtest.h>

#include "../../scenes/ShopTestWorld.h"
#include "support/LogCapture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "platform/render/SceneFrame.h"
#include "platform/render/SpriteLook.h"

namespace {

using namespace engine;
using namespace platform;

// A picture the renderer does not know is drawn as a plain panel or square: the shop
// would show a yellow box where its tutorial arrow should be.
TEST(ShopPicturesTest, EveryPictureTheShopNamesHasItsOwnLook) {
  scenes::test::ShopWorld shop;
  test::LogCapture log;
  for (const Image* image : shop.world.FindObjectsOfType<Image>(true)) UiShapeOf(image->sprite);
  for (const LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
  const auto* arrow = shop.Object("TutorialArrow").GetComponent<SpriteRenderer>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(SpriteMeshOf(arrow->sprite), kArrowMesh) << arrow->sprite;
}

}  // namespace
