/*
 * Opens the shop scene with a fake attribution service and recorded analytics, and checks what the
 * scene starts on them. Each test installs its outside services before OpenShop, because the scene
 * takes them up while it loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/SolarEngineInit.h"
#include "scenes/Scenes.h"
#include "shell/SoundsLoader.h"
#include "support/AttributionFakes.h"

namespace scenes {
namespace {

// The shop as a run opens it, with or without the attribution service the program starts.
class ShopAttributionTest : public ::testing::Test {
 protected:
  // The installed services are shared by the whole process, so they are cleared here and again in
  // the destructor, before the members they refer to are gone.
  ShopAttributionTest() {
    game::SoundsLoader::ResetForTests();
    game::Services::ResetForTests();
    game::Services::Install(preferences);
    RegisterScenes(world.scenes());
  }
  ~ShopAttributionTest() override {
    game::Services::ResetForTests();
    game::SoundsLoader::ResetForTests();
  }
  void OpenShop() {
    world.scenes().LoadScene("Game");
    world.Step(0);
    world.Step(1.0 / 60);
  }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  game::PlayerPreferenceManager& preferences =
      world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock()));
  test::FakeAttribution attribution;
  test::RecordingAnalytics analytics;
};

TEST_F(ShopAttributionTest, TheServiceIsStartedWithTheKeyOfTheRunOnceForAllLoads) {
  game::OutsideServices outside = test::OutsideWith(&attribution, analytics);
  outside.attributionAppKey = "run-key";
  game::Services::Install(outside);
  OpenShop();
  // The second load must neither add another SolarEngineInit nor repeat a call or an analytics
  // entry.
  OpenShop();
  EXPECT_EQ(world.FindObjectsOfType<game::SolarEngineInit>().size(), 1u);
  EXPECT_EQ(attribution.calls, (std::vector<std::string>{"PreInitialize run-key", "Initialize run-key"}));
  EXPECT_EQ(analytics.sent, (std::vector<std::string>{"design NewNoAtt", "event NewNoAtt", "design NewcheckAtt",
                                                      "event NewcheckAtt"}));
}

TEST_F(ShopAttributionTest, ARunWithoutTheServiceHasNoAttribution) {
  game::Services::Install(test::OutsideWith(nullptr, analytics));
  OpenShop();
  // The true includes inactive objects, so a component that is present but asleep would also fail
  // the test.
  EXPECT_TRUE(world.FindObjectsOfType<game::SolarEngineInit>(true).empty());
  EXPECT_TRUE(analytics.sent.empty());
}

}  // namespace
}  // namespace scenes
