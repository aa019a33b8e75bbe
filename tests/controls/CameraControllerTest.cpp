/*
 * Checks how the controller moves the view between the player's camera and the security cameras.
 * CameraScene builds a small world with a chosen number of security cameras, wires the controller
 * to it and steps one frame; the tests then call the controller's methods directly and compare the
 * whole scene with one of two pictures, ExpectPlayerView or ExpectCameraView. Index 0 stands for
 * the player and 1 upwards for the security cameras, and stepping with next or previous goes round
 * the security cameras without passing through the player.
 */
#include "controls/CameraController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/CenterItemRaycast.h"
#include "scene/GamePLayManager.h"
#include "support/Recorder.h"

namespace game {
namespace {

using engine::GameObject;

// The player's camera with the aiming on it, `securityCameras` security cameras, the
// object shown in the player's view, the camera panel with its label and the controller.
class CameraScene {
 public:
  // With 0 the list holds the player's camera alone. The services are reset before any object is
  // made, so that a scene does not start with what an earlier test left there.
  explicit CameraScene(int securityCameras) {
    Services::ResetForTests();
    playerCamera = &engine::ObjectBuilder(world, "PlayerCamera")
                        .Add<engine::Camera>()
                        .Add<CenterItemRaycast>()
                        .Finish();
    // The player's camera must come first: the controller's index 0 is the player's view, and the
    // cameras added after it then have an index equal to their number.
    std::vector<engine::Ref<engine::Camera>> cameras{playerCamera->GetComponent<engine::Camera>()};
    for (int i = 1; i <= securityCameras; ++i) {
      // The Recorder notes when its object is enabled and disabled, which the test with a single
      // camera reads.
      GameObject& camera = engine::ObjectBuilder(world, "Cctv" + std::to_string(i))
                               .Add<engine::Camera>([](engine::Camera& c) { c.depth = 1; })
                               .Add<test::Recorder>()
                               .Finish();
      securityCamera.push_back(&camera);
      cameras.emplace_back(camera.GetComponent<engine::Camera>());
    }
    special = &engine::ObjectBuilder(world, "Crosshair").Finish();
    panel = &engine::ObjectBuilder(world, "CameraPanel").Finish();
    label = engine::ObjectBuilder(world, "CameraText", *panel)
                .Add<engine::Text>()
                .Finish()
                .GetComponent<engine::Text>();
    controller = engine::ObjectBuilder(world, "CameraMonitor")
                     .Add<CameraController>([&](CameraController& c) {
                       // The fields are filled in while the component is being added, before the
                       // frame below is stepped.
                       c.cameras = cameras;
                       c.specialObject = special;
                       c.centerRaycast = playerCamera->GetComponent<CenterItemRaycast>();
                       c.cameraUIPanel = panel;
                       c.cameraText = label;
                     })
                     .Finish()
                     .GetComponent<CameraController>();
    // Runs one frame, so each test starts from the state the controller has settled into.
    world.Step(1.0 / 60);
  }

  bool Aiming() const { return playerCamera->GetComponent<CenterItemRaycast>()->enabled(); }
  // Which security cameras' objects are active, by number.
  std::vector<int> ActiveSecurityCameras() const {
    // securityCamera counts from 0 and the numbers from 1, so entry 0 is reported as camera 1.
    std::vector<int> active;
    for (std::size_t i = 0; i < securityCamera.size(); ++i) {
      if (securityCamera[i]->activeSelf()) active.push_back(int(i) + 1);
    }
    return active;
  }
  // Compares the full list of active cameras with one number, so a camera left on beside the right
  // one fails as well. The player's camera object stays active; only its aiming component is
  // switched off.
  void ExpectCameraView(int number) const {
    SCOPED_TRACE("security camera " + std::to_string(number));
    EXPECT_EQ(controller->index(), number);
    EXPECT_EQ(ActiveSecurityCameras(), std::vector<int>{number});
    EXPECT_TRUE(playerCamera->activeSelf()) << "the player's camera stays under it";
    EXPECT_FALSE(Aiming());
    EXPECT_FALSE(special->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->text, "CCTV CAMERA " + std::to_string(number));
  }
  // The opposite of the camera view in every part: no security camera, aiming on, the object in
  // the view shown and the panel hidden. The label keeps its text even though its panel is hidden.
  void ExpectPlayerView() const {
    EXPECT_EQ(controller->index(), 0);
    EXPECT_EQ(ActiveSecurityCameras(), std::vector<int>{});
    EXPECT_TRUE(playerCamera->activeSelf());
    EXPECT_TRUE(playerCamera->GetComponent<engine::Camera>()->enabled());
    EXPECT_TRUE(Aiming());
    EXPECT_TRUE(special->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(label->text, "PLAYER CAMERA");
  }

  engine::World world;
  GameObject* playerCamera = nullptr;
  std::vector<GameObject*> securityCamera;
  GameObject* special = nullptr;
  GameObject* panel = nullptr;
  engine::Text* label = nullptr;
  CameraController* controller = nullptr;
};

TEST(CameraControllerTest, StartsInThePlayersViewWithTheSecurityCamerasOff) {
  CameraScene scene(3);
  scene.ExpectPlayerView();
}

TEST(CameraControllerTest, NextCyclesThroughTheSecurityCamerasAndPreviousGoesBack) {
  CameraScene scene(3);
  // The fourth step goes from 3 to 1, not to the player at 0.
  for (int expected : {1, 2, 3, 1}) {
    scene.controller->NextCamera();
    scene.ExpectCameraView(expected);
  }
  // Starts from camera 1, where the loop above ended, so the first step back wraps to 3.
  for (int expected : {3, 2, 1, 3}) {
    scene.controller->PreviousCamera();
    scene.ExpectCameraView(expected);
  }
}

TEST(CameraControllerTest, ASingleSecurityCameraIsSwitchedOffAndOnAgainInPlace) {
  CameraScene scene(1);
  scene.controller->NextCamera();
  test::Journal journal;
  // Set only after the first NextCamera, so that entering the camera view is not in the journal.
  test::Recorder::journal = &journal;
  scene.controller->NextCamera();
  scene.ExpectCameraView(1);
  scene.controller->PreviousCamera();
  scene.ExpectCameraView(1);
  // The journal is declared after the scene and is destroyed before it, so the recorders must let
  // go of it before the scene is torn down.
  test::Recorder::journal = nullptr;
  // Each step switches the camera off before it switches it on, though it is the same one: two
  // steps, four lines.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Cctv1.OnDisable", "Cctv1.OnEnable",
                                                     "Cctv1.OnDisable", "Cctv1.OnEnable"}));
}

TEST(CameraControllerTest, ExitReturnsToThePlayerAndReEnteringStartsAtTheFirstCamera) {
  CameraScene scene(3);
  scene.controller->NextCamera();
  // Leaves from camera 2, so that coming back at 1 shows the place was not kept; otherwise the
  // next one would be 3.
  scene.controller->NextCamera();
  scene.controller->ExitToPlayerCamera();
  scene.ExpectPlayerView();
  scene.controller->NextCamera();
  scene.ExpectCameraView(1);
}

TEST(CameraControllerTest, InThePlayersViewExitDoesNothingAndPreviousShowsTheLastCamera) {
  CameraScene scene(3);
  scene.controller->ExitToPlayerCamera();
  scene.ExpectPlayerView();
  // From index 0 the step back wraps to the last camera, here 3.
  scene.controller->PreviousCamera();
  scene.ExpectCameraView(3);
}

TEST(CameraControllerTest, WithNoSecurityCameraTheViewStaysWithThePlayer) {
  CameraScene scene(0);
  scene.controller->NextCamera();
  scene.controller->PreviousCamera();
  scene.ExpectPlayerView();
}

TEST(CameraControllerTest, LeavingTheCameraViewCompletesOnlyTheCameraStep) {
  struct Case {
    int stepBefore;
    int stepAfter;
  };
  // Only step 2 moves on, to 3. Steps 0 and 1 come before it and 3 after it, and leaving the
  // camera view must not change them. Each case gets a new scene.
  for (const Case c : {Case{2, 3}, Case{1, 1}, Case{3, 3}, Case{0, 0}}) {
    SCOPED_TRACE("tutorial at step " + std::to_string(c.stepBefore));
    CameraScene scene(2);
    auto* tutorial = engine::ObjectBuilder(scene.world, "TutorialArrow")
                         .Add<TutorialArrow>([](TutorialArrow& t) { t.targets.resize(18); })
                         .Finish()
                         .GetComponent<TutorialArrow>();
    // CameraScene gives the controller no tutorial; it is the manager that holds the reference to
    // it.
    engine::ObjectBuilder(scene.world, "GamePLayManager")
        .Add<GamePLayManager>([&](GamePLayManager& g) { g.tutorialArrow = tutorial; })
        .Finish();
    // Set after the objects are built, so the case starts at exactly this step.
    tutorial->currentIndex = c.stepBefore;
    scene.controller->NextCamera();
    scene.controller->ExitToPlayerCamera();
    EXPECT_EQ(tutorial->currentIndex, c.stepAfter);
  }
}

}  // namespace
}  // namespace game
