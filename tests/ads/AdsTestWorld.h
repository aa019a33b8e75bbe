#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsFakes.h"
#include "ads/AdsManager.h"
#include "engine/calendar/WallClock.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "support/AttributionFakes.h"
#include "support/LogCapture.h"

namespace game::test {

// A run with both networks and the consent service faked, the stored preferences in
// memory, the remote values at their defaults and a wall clock that moves only when told.
// The manager is made by Start(), after a test has set what the scene would.
class AdsTestWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  AdsTestWorld()
      : world(std::make_unique<engine::ManualWallClock>(*engine::DateTime::FromParts(2026, 12, 30, 21, 0, 0))),
        preferences(world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()))) {
    AdsManager::NotifyReward = nullptr;
    Services::ResetForTests();
    Services::Install(preferences);
    outside.adMob = &adMob;
    outside.max = &max;
    outside.consent = &consent;
    outside.attribution = &attribution;
    outside.eventAnalytics = &events;
    outside.progressAnalytics = &analytics;
    Services::Install(outside);
    remote = engine::ObjectBuilder(world, "FirebaseData").Add<FirebaseData>().Finish().GetComponent<FirebaseData>();
  }
  ~AdsTestWorld() override { Services::ResetForTests(); }

  // The manager of the run, awake; its first frame (the networks' start-up) is run too.
  AdsManager& Start() {
    ads = engine::ObjectBuilder(world, "AdsManager")
              .Add<AdsManager>([](AdsManager& manager) {
                manager.Android_Max_ID = {"banner-unit", "mrec-unit", "inter-unit", "reward-unit", "appopen-unit"};
              })
              .Finish()
              .GetComponent<AdsManager>();
    world.Step(kFrame);
    return *ads;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // Frames of real time; game time moves by the time scale.
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }

  engine::ManualWallClock& clock() { return static_cast<engine::ManualWallClock&>(world.wallClock().base()); }

  // Declared first, so they outlive the world and the manager's handlers on them.
 public:
  FakeAdMob adMob;
  FakeMax max;
  FakeConsent consent;
  ::test::FakeAttribution attribution;
  RecordedEvents events;
  ::test::RecordingAnalytics analytics;
  ::test::LogCapture log;
  OutsideServices outside;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager& preferences;
  FirebaseData* remote = nullptr;
  AdsManager* ads = nullptr;
};

}  // namespace game::test
