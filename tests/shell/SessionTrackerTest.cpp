/*
 * Checks that a launch is counted once in the stored preferences, however many trackers the run
 * builds. The fixture layers a preferences manager over an in-memory store, and each test adds
 * trackers to objects in its world. The count is then read twice: from the tracker, and from the
 * store through a second PlayerPrefs. What the run has already counted is static state, which is
 * why the tests also destroy trackers and load scenes.
 */
#include "shell/SessionTracker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {
namespace {

// A run of the game over a stored file, as far as launches go: the preferences and the
// scenes that hold a tracker.
class SessionTrackerTest : public ::testing::Test {
 protected:
  explicit SessionTrackerTest(engine::PrefsEntries stored = {}) : store(std::move(stored)) {
    Services::ResetForTests();
    Services::Install(preferences);
  }
  ~SessionTrackerTest() override { Services::ResetForTests(); }

  SessionTracker& Tracker(const std::string& name = "SessionTracker") {
    return *engine::ObjectBuilder(world, name).Add<SessionTracker>().Finish().GetComponent<SessionTracker>();
  }
  // What a later launch would read from disk.
  std::int32_t StoredCount() {
    // A fresh PlayerPrefs over the same store sees only what was flushed, and -1 stands for a
    // count that was never stored.
    engine::PlayerPrefs onDisk(store);
    return onDisk.GetInt(SessionTracker::ENTRY_COUNT_KEY, -1);
  }

  // Declaration order matters: prefs is built over store, and preferences over prefs and the
  // world's clock.
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager preferences{prefs, world.wallClock()};
};

TEST_F(SessionTrackerTest, TheFirstLaunchEverCountsOneAndWritesItAtOnce) {
  ASSERT_EQ(StoredCount(), -1);
  SessionTracker& tracker = Tracker();
  EXPECT_EQ(tracker.EntryCount(), 1);
  EXPECT_EQ(SessionTracker::Instance(), &tracker);
  EXPECT_TRUE(SessionTracker::entryTrackedThisSession);
  EXPECT_EQ(StoredCount(), 1) << "flushed, not left for the save at exit";
  EXPECT_FALSE(prefs.HasUnsavedChanges());
}

class LaterLaunchTest : public SessionTrackerTest {
 protected:
  LaterLaunchTest() : SessionTrackerTest({{"GAME_SESSION_COUNT", std::int32_t{4}}}) {}
};

TEST_F(LaterLaunchTest, ALaterLaunchCountsOnFromTheStoredNumber) {
  EXPECT_EQ(Tracker().EntryCount(), 5);
  EXPECT_EQ(StoredCount(), 5);
}

// Once per process, whichever tracker asks and however often.
TEST_F(LaterLaunchTest, ARunCountsOnceWhateverTrackersComeAndGo) {
  SessionTracker& first = Tracker();
  engine::GameObject& secondObject = Tracker("Second").gameObject();
  // The Ref turns false once its object is destroyed, so it can still be asked after the step,
  // when a plain reference would dangle.
  engine::Ref<engine::GameObject> second(&secondObject);
  world.Step(0.02);
  EXPECT_FALSE(second) << "a later copy destroys its own object";
  EXPECT_EQ(SessionTracker::Instance(), &first);
  first.TrackEntry();
  EXPECT_EQ(StoredCount(), 5);

  world.Destroy(first.gameObject());
  world.Step(0.02);
  SessionTracker& again = Tracker("Again");
  EXPECT_EQ(SessionTracker::Instance(), &again);
  EXPECT_EQ(StoredCount(), 5) << "a tracker made after the first was destroyed counts nothing";
}

TEST_F(SessionTrackerTest, TheTrackerSurvivesASceneLoad) {
  world.scenes().Register("Next", [](engine::World&) {});
  SessionTracker& tracker = Tracker();
  world.scenes().LoadScene("Next");
  world.Step(0.02);
  EXPECT_EQ(SessionTracker::Instance(), &tracker);
  EXPECT_EQ(tracker.EntryCount(), 1);
}

}  // namespace
}  // namespace game
