/*
 * Checks how a camera turns screen pixels into world rays and back, and how cameras are picked and
 * ordered for drawing. The fixture gives each test one tagged camera on a 1280 by 720 screen, so
 * pixel (640, 360) is the centre of the view.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  // camera refers to a component living in world, so world has to be declared, and so built,
  // before it.
  CameraTest() : camera(world.CreateGameObject("Eye").AddComponent<Camera>()) {
    camera.gameObject().SetTag("MainCamera");
    UiSystem::Of(world).SetScreenSize(1280, 720);
  }
  World world;
  Camera& camera;
};

TEST_F(CameraTest, CentreRayRunsAlongForwardFromTheNearPlane) {
  camera.transform().SetPosition({0, 1.6f, 0});
  camera.transform().SetEulerAngles({0, 90, 0});
  const Ray ray = camera.ScreenPointToRay({640, 360});
  ExpectNear(ray.direction, Vectors::right);
  // A yaw of 90 degrees turns forward from +z to +x, and the ray starts 0.3 along it from the eye.
  ExpectNear(ray.origin, {0.3f, 1.6f, 0});
}

TEST_F(CameraTest, ScreenEdgesFollowTheFieldOfViewAndAspect) {
  // Half of 90 degrees is 45, whose tangent is 1, so the top edge rises 1 for each 1 forward.
  // Sideways this is multiplied by the aspect, 1280 / 720. Screen y grows upwards: 720 is the top.
  camera.fieldOfView = 90;
  const Ray top = camera.ScreenPointToRay({640, 720});
  ExpectNear(top.direction, glm::normalize(Vector3(0, 1, 1)));
  const Ray right = camera.ScreenPointToRay({1280, 360});
  ExpectNear(right.direction, glm::normalize(Vector3(1280.0f / 720.0f, 0, 1)));
}

TEST_F(CameraTest, WorldToScreenInvertsTheRay) {
  camera.transform().SetEulerAngles({10, 30, 0});
  const Ray ray = camera.ScreenPointToRay({200, 500});
  // Each point of a ray lies under the same pixel, so the distance 7 could be any other in front
  // of the camera.
  const Vector3 screen = camera.WorldToScreenPoint(ray.GetPoint(7));
  EXPECT_NEAR(screen.x, 200, 0.05f);
  EXPECT_NEAR(screen.y, 500, 0.05f);
  EXPECT_GT(screen.z, 0);
}

TEST_F(CameraTest, MainAndDrawOrder) {
  Camera& security = world.CreateGameObject("Security").AddComponent<Camera>();
  security.depth = 1;
  camera.depth = 0;
  EXPECT_EQ(Camera::main(world), &camera);
  EXPECT_EQ(Camera::AllInDrawOrder(world), (std::vector<Camera*>{&camera, &security}));
  // Security is still enabled but has no MainCamera tag, so it is drawn without standing in as
  // main.
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
  EXPECT_EQ(Camera::AllInDrawOrder(world), (std::vector<Camera*>{&security}));
}

}  // namespace
}  // namespace engine
