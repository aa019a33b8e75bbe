/*
 * Checks that the game's services can be reached through the static `Services` accessors for as
 * long as the run that owns them lives. A table pairs each accessor with the service's own
 * instance function where it has one, and two of the tests walk that table over whole runs built
 * by ServicesRun. The slots are static state shared between tests, so the fixture empties them
 * before and after each one. The last test builds the registry and the arrow by hand, because the
 * tutorial is read from the registry.
 */
#include "game/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/PizzaHolder.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "scene/GamePLayManager.h"
#include "shell/SoundManager.h"

namespace game {
namespace {

// One slot of the door, read the way subsystems read it and, where the game has one, through
// the service's own `Instance` name.
struct Slot {
  std::string name;
  std::function<const engine::Object*()> throughDoor;
  // Empty for a service without such a function, so it must be tested before the call: an empty
  // std::function throws.
  std::function<const engine::Object*()> throughInstance;
};

const std::vector<Slot>& Slots() {
  // The lambdas capture nothing and look the service up at each call, so one static table serves
  // before and after a run ends.
  static const std::vector<Slot> slots = {
      {"registry", [] { return Services::Registry(); }, [] { return GamePLayManager::instance(); }},
      {"tutorial", [] { return Services::Tutorial(); }, nullptr},
      {"hands", [] { return Services::Hands(); }, [] { return PizzaHolder::instance(); }},
      {"sound", [] { return Services::Sound(); }, [] { return SoundManager::Instance(); }},
      {"preferences", [] { return Services::Preferences(); }, nullptr},
      {"ads", [] { return Services::Ads(); }, [] { return AdsManager::Instance(); }},
      {"remote values", [] { return Services::RemoteValues(); },
       [] { return FirebaseData::Instance(); }},
  };
  return slots;
}

// A run with every service: the managers install themselves as they wake, the preferences
// are installed by their owner, as the session does.
class ServicesRun {
 public:
  ServicesRun() {
    Services::Install(preferences);
    engine::ObjectBuilder(world, "SoundManager").Add<SoundManager>().Finish();
    engine::ObjectBuilder(world, "AdsManager").Add<AdsManager>().Finish();
    engine::ObjectBuilder(world, "FirebaseData").Add<FirebaseData>().Finish();
    engine::ObjectBuilder(world, "PizzaHolder").Add<PizzaHolder>().Finish();
    auto& arrow = *engine::ObjectBuilder(world, "TutorialArrow").Add<TutorialArrow>().Finish()
                       .GetComponent<TutorialArrow>();
    // Built after the arrow, because its setup callback stores the arrow that Services::Tutorial()
    // later returns.
    engine::ObjectBuilder(world, "GamePLayManager")
        .Add<GamePLayManager>([&](GamePLayManager& registry) { registry.tutorialArrow = arrow; })
        .Finish();
  }

  // The declaration order matters: preferences needs prefs and world, and prefs needs store.
  // Destruction in reverse takes the world and its services down before the prefs and store they
  // use.
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager& preferences =
      world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()));
};

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() { Services::ResetForTests(); }
  ~ServicesTest() override { Services::ResetForTests(); }
};

TEST_F(ServicesTest, EveryServiceIsFoundThroughTheDoorAndItsOwnNameUntilItsRunEnds) {
  auto run = std::make_unique<ServicesRun>();
  for (const Slot& slot : Slots()) {
    ASSERT_NE(slot.throughDoor(), nullptr) << slot.name;
    if (slot.throughInstance) {
      EXPECT_EQ(slot.throughInstance(), slot.throughDoor()) << slot.name;
    }
  }
  EXPECT_EQ(Services::Preferences(), &run->preferences);

  // Destroys the world with its managers. The slots must be empty afterwards, or they would hold
  // dangling pointers.
  run.reset();
  for (const Slot& slot : Slots()) {
    EXPECT_EQ(slot.throughDoor(), nullptr) << slot.name << " outlived its world";
  }
}

TEST_F(ServicesTest, ResetEmptiesEverySlotWhileTheServicesLiveAndTheNextRunInstallsItsOwn) {
  ServicesRun first;
  Services::ResetForTests();
  for (const Slot& slot : Slots()) EXPECT_EQ(slot.throughDoor(), nullptr) << slot.name;

  // Built while `first` is still alive, so the slots must take the second run's services although
  // the first run's still exist.
  ServicesRun second;
  EXPECT_EQ(Services::Preferences(), &second.preferences);
  EXPECT_EQ(&Services::Sound()->world(), &second.world)
      << "the first run's manager no longer counts as the registered one";
}

TEST_F(ServicesTest, TheTutorialIsTheRegistrysArrowAndNoneWithoutOne) {
  engine::World world;
  EXPECT_EQ(Services::Tutorial(), nullptr) << "no registry";

  auto& registry = *engine::ObjectBuilder(world, "GamePLayManager").Add<GamePLayManager>().Finish()
                        .GetComponent<GamePLayManager>();
  EXPECT_EQ(Services::Tutorial(), nullptr) << "a registry without an arrow";

  auto& arrow = *engine::ObjectBuilder(world, "TutorialArrow").Add<TutorialArrow>().Finish()
                     .GetComponent<TutorialArrow>();
  // Set on a registry that is already installed, so the accessor has to read the field when it is
  // called.
  registry.tutorialArrow = arrow;
  EXPECT_EQ(Services::Tutorial(), &arrow);
}

}  // namespace
}  // namespace game
