#include <gtest/gtest.h>

#include "platform/render/CornerScene.h"
#include "platform/render/OffscreenFrame.h"

namespace {

TEST(GlRenderDeviceTest, DrawsTheCorner) {
  const test::OffscreenFrame frame = test::RenderOffscreen([](engine::World& world) { test::CornerScene scene(world); });
  ASSERT_EQ(frame.error, "");
  test::KeepPicture(frame.picture, "corner");
  EXPECT_EQ(frame.picture.width, 1280);
}

}  // namespace
