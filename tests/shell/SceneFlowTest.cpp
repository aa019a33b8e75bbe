/*
 * Follows the player from scene to scene: timed switches, the splash screen with its start-up ads,
 * and a loader that either changes scene or runs a task behind a progress bar. The fixture
 * registers three small scenes and enters the first, then each test builds one component there and
 * steps the world. What is checked is the active scene just before and just after a wait ends,
 * together with the bar, its text, the log and the recorded ad calls. Waits are bracketed instead
 * of hit exactly, since they end on a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "remote/FirebaseData.h"
#include "shell/GameInitializer.h"
#include "shell/SceneLoader.h"
#include "shell/SplashScene.h"
#include "support/LogCapture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

// Writes down each start-up ad call, with the game time it came at.
class StartUpAds : public AdsManager {
 public:
  // Kept in the order of the calls, so a test can check sequence and timing from one list.
  std::vector<std::pair<std::string, double>> calls;
  void ShowTopBannerWithMediation() override { Note("top banner"); }
  void ShowMediumRect() override { Note("medium rect"); }
  void ShowAdMobAppOpenAtStart() override { Note("app open"); }

 private:
  void Note(std::string call) { calls.emplace_back(std::move(call), world().time().time()); }
};

// Three scenes: the one a test builds its component in, and two to go to.
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    Services::ResetForTests();
    // The order of registration gives the build indices: Start is 0, Splash 1 and Next 2. Tests
    // that switch by index depend on it.
    world.scenes().Register("Start", [](engine::World&) {});
    world.scenes().Register("Splash", [](engine::World& w) { w.CreateGameObject("SplashMarker"); });
    world.scenes().Register("Next", [](engine::World& w) { w.CreateGameObject("NextMarker"); });
    world.scenes().LoadScene("Start");
    // Lets the load finish, so objects built by a test belong to Start.
    world.Step(kFrame);
  }
  ~SceneFlowTest() override { Services::ResetForTests(); }

  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }
  std::string ActiveScene() { return world.scenes().GetActiveScene().name(); }
  engine::Image& Bar(const std::string& name) { return world.CreateGameObject(name).AddComponent<engine::Image>(); }
  engine::Text& Label(const std::string& name) { return world.CreateGameObject(name).AddComponent<engine::Text>(); }

  engine::World world;
  test::LogCapture log;
};

TEST_F(SceneFlowTest, TheTimedSwitchesChangeSceneAfterTheirWaits) {
  // The wait is 10 seconds: still in Start at 9.9, in Next by 10.2. The margin leaves some frames
  // for the background load.
  engine::ObjectBuilder(world, "Initializer").Add<GameInitializer>([](GameInitializer& switcher) {
    switcher.NextSceneIndex = 2;
  }).Finish();
  Seconds(9.9);
  EXPECT_EQ(ActiveScene(), "Start");
  Seconds(0.3);
  EXPECT_EQ(ActiveScene(), "Next") << "build index 2, loaded in the background";

  // This one needs no settings: it waits 8 seconds, checked at 7.9 and 8.1, and goes to Splash.
  engine::ObjectBuilder(world, "DataFetching").Add<DataFetching>().Finish();
  Seconds(7.9);
  EXPECT_EQ(ActiveScene(), "Next");
  Seconds(0.2);
  EXPECT_EQ(ActiveScene(), "Splash");
}

// Handles to what a splash test watches, so the test needn't search the world for them.
struct SplashRun {
  StartUpAds* ads;
  engine::Image* bar;
  engine::Text* text;
};

class SplashTest : public SceneFlowTest {
 protected:
  SplashRun Splash(float duration, bool dataFetching) {
    auto* ads = engine::ObjectBuilder(world, "Ads").Add<StartUpAds>().Finish().GetComponent<StartUpAds>();
    engine::Image& bar = Bar("FillBar");
    engine::Text& text = Label("FillBarText");
    // All fields are set before Finish(), because the splash starts from them. The ads manager is
    // built earlier still, so it is there for the first ad calls.
    engine::ObjectBuilder(world, "Splash").Add<SplashScene>([&](SplashScene& splash) {
      splash.fillBar = bar;
      splash.fillBarText = text;
      splash.loadingDuration = duration;
      splash.dataFetching = dataFetching;
      splash.NextScene = "Next";
    }).Finish();
    return {ads, &bar, &text};
  }
};

// The banners at once, the app-open ad once the bar is past 90 %, then the next scene.
TEST_F(SplashTest, TheAdCallsComeAtTheStartAndNearTheEnd) {
  // The fixture has already stepped a frame, so game time is not 0 here; the ad's time is measured
  // from this point.
  const double start = world.time().time();
  auto [ads, bar, text] = Splash(6, false);
  world.Step(kFrame);
  EXPECT_EQ(text->text, "0%");
  // With the frame before it, about 5.32 seconds have passed, just short of 90 % of 6, which is
  // 5.4. The next 0.2 seconds cross that mark, and the last 0.6 run past the end.
  Seconds(5.3);
  ASSERT_EQ(ads->calls.size(), 2u);
  EXPECT_EQ(ads->calls[0].first, "top banner");
  EXPECT_EQ(ads->calls[1].first, "medium rect");
  Seconds(0.2);
  ASSERT_EQ(ads->calls.size(), 3u);
  EXPECT_EQ(ads->calls[2].first, "app open");
  EXPECT_NEAR(ads->calls[2].second - start, 5.4, 0.05) << "at 90 % of 6 s";
  EXPECT_EQ(ActiveScene(), "Start");
  Seconds(0.6);
  EXPECT_EQ(ActiveScene(), "Next");
  EXPECT_EQ(ads->calls.size(), 3u) << "one app-open request";
}

// Unlike the loader's: 12.5 % shows as 13 here.
TEST_F(SplashTest, TheBarsPercentageRoundsHalvesAwayFromZero) {
  auto [ads, bar, text] = Splash(0.5f, true);
  // The steps are powers of two so that the halves are exact: 1/16 of a second out of 0.5 is
  // 0.125, or 12.5 %, which shows as 13. After another 1/8 it is 0.375, or 37.5 %, shown as 38.
  world.Step(1.0 / 16);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.125f);
  EXPECT_EQ(text->text, "13%");
  world.Step(1.0 / 8);
  EXPECT_EQ(text->text, "38%");
}

TEST_F(SplashTest, ASplashThatFetchesDataFillsAndMovesOnWithoutAnyAdCall) {
  // With dataFetching set, even the two banners of the first frame are left out, though an ads
  // manager is present.
  auto [ads, bar, text] = Splash(6, true);
  Seconds(6.2);
  EXPECT_TRUE(ads->calls.empty());
  EXPECT_EQ(ActiveScene(), "Next");
  EXPECT_EQ(text->text, "100%");
}

class LoaderTest : public SceneFlowTest {
 protected:
  // The loader begins its run when it is enabled, so scene, delay and widgets are in place before
  // Finish().
  SceneLoaderWithSpecialTask& Loader(std::string scene, float delay, bool async = true) {
    engine::ObjectBuilder builder(world, "Loader");
    builder.Add<SceneLoaderWithSpecialTask>([&](SceneLoaderWithSpecialTask& loader) {
      loader.sceneName = std::move(scene);
      loader.preLoadDelay = delay;
      loader.useAsync = async;
      loader.loadingBar = bar;
      loader.percentageText = text;
    });
    return *builder.Finish().GetComponent<SceneLoaderWithSpecialTask>();
  }
  // Created after the base fixture's constructor has run, so the world exists and Start is already
  // the active scene.
  engine::Image& bar = Bar("LoadingBar");
  engine::Text& text = Label("Percentage");
};

TEST_F(LoaderTest, ThePercentageRoundsHalvesToEven) {
  SceneLoaderWithSpecialTask& loader = Loader("Next", 3);
  struct Case {
    float progress;
    const char* shown;
  };
  // Halves go to the even neighbour: 12.5 becomes 12 but 37.5 becomes 38, and 0.5 becomes 0 but
  // 1.5 becomes 2.
  for (const Case& c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.005f, "0%"}, Case{0.015f, "2%"},
                        Case{1, "100%"}}) {
    // Called directly and with no frame stepped, so the loader's own progress can't overwrite the
    // value under test.
    loader.UpdateUI(c.progress);
    EXPECT_EQ(text.text, c.shown) << c.progress;
    EXPECT_FLOAT_EQ(bar.fillAmount(), c.progress);
  }
}

TEST_F(LoaderTest, TheBarRunsItsDelayThenTheSceneLoadsInTheBackground) {
  Loader("Next", 3);
  // Half of the 3-second delay, so the bar stands at 0.5. The scene must still be Start at 2.9
  // seconds and Next by 3.1.
  Seconds(1.5);
  EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.01f);
  Seconds(1.4);
  EXPECT_EQ(ActiveScene(), "Start");
  Seconds(0.2);
  EXPECT_EQ(ActiveScene(), "Next");
  EXPECT_TRUE(world.Find("NextMarker"));
}

TEST_F(LoaderTest, WithNoDelayTheLoadStartsOnTheFirstFrame) {
  // Loading is not in the background here, so a single frame is enough to arrive.
  Loader("Next", 0, false);
  world.Step(kFrame);
  EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(LoaderTest, ASceneThatDoesNotExistLeavesThePlayerWhereTheyAre) {
  Loader("Nowhere", 0.5f);
  // The delay is over after 0.5 seconds; the remaining 1.5 give a loader that tried again each
  // frame time to log more than once.
  Seconds(2);
  EXPECT_EQ(ActiveScene(), "Start");
  EXPECT_EQ(log.Count("Scene 'Nowhere' couldn't be loaded because it is not registered"), 1)
      << "one clear error, not one a frame";
}

TEST_F(LoaderTest, EnablingTheLoaderAgainStartsItsBarOver) {
  SceneLoaderWithSpecialTask& loader = Loader("Next", 3);
  Seconds(2);
  // Two of the three seconds are thrown away by this. Half a second later the bar is at 0.5 / 3,
  // about 0.17, not at 2.5 / 3, and the scene changes only after a full new delay.
  loader.gameObject().SetActive(false);
  loader.gameObject().SetActive(true);
  Seconds(0.5);
  EXPECT_NEAR(bar.fillAmount(), 0.5f / 3, 0.02f);
  Seconds(2.7);
  EXPECT_EQ(ActiveScene(), "Next");
}

// Counts its calls, so a test can tell a task that ran once from one that ran again or not at all.
class Task : public engine::Behaviour {
 public:
  int runs = 0;
  void Run() { ++runs; }
};

TEST_F(LoaderTest, ASpecialTaskRunsOnceBehindItsTwoSecondBar) {
  engine::GameObject& target = world.CreateGameObject("Oven");
  Task& task = target.AddComponent<Task>();
  engine::ObjectBuilder builder(world, "TaskLoader");
  builder.Add<SceneLoaderWithSpecialTask>([&](SceneLoaderWithSpecialTask& loader) {
    loader.actionType = LoaderAction::SpecialTask;
    // The target only gives its name to the log line here; what actually runs is the listener
    // bound to the event.
    loader.taskTarget = &target;
    loader.specialTaskEvent.AddPersistentListener(task, &Task::Run);
    loader.loadingBar = bar;
  });
  builder.Finish();
  // The task has run by the end of Finish(), before any frame; the bar that follows is only for
  // show and fills in 2 seconds.
  EXPECT_EQ(task.runs, 1);
  Seconds(2.1);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
  EXPECT_EQ(log.Count("Special task completed on Oven"), 1);
  EXPECT_EQ(ActiveScene(), "Start");
}

TEST_F(LoaderTest, ATaskWithNothingBoundRunsTheFakeBar) {
  // Neither a target nor a listener is set, and the bar image is missing too: the percentage still
  // has to reach 100% and the log names the task as fake.
  engine::ObjectBuilder(world, "TaskLoader").Add<SceneLoaderWithSpecialTask>([&](SceneLoaderWithSpecialTask& loader) {
    loader.actionType = LoaderAction::SpecialTask;
    loader.percentageText = text;
  }).Finish();
  Seconds(2.1);
  EXPECT_EQ(text.text, "100%");
  EXPECT_EQ(log.Count("Fake special task completed"), 1);
}

TEST_F(LoaderTest, AutoEnableRunsOnlyWhenTheRemoteValuesSayGoStraightToPlay) {
  auto& remote = *engine::ObjectBuilder(world, "Remote").Add<FirebaseData>().Finish().GetComponent<FirebaseData>();
  Task& task = world.CreateGameObject("Target").AddComponent<Task>();
  SceneLoaderWithSpecialTask* loader = nullptr;
  engine::ObjectBuilder(world, "TaskLoader").Add<SceneLoaderWithSpecialTask>([&](SceneLoaderWithSpecialTask& made) {
    made.actionType = LoaderAction::SpecialTask;
    made.specialTaskEvent.AddPersistentListener(task, &Task::Run);
    // The pointer is kept because AutoEnable is called later, outside this callback.
    loader = &made;
  }).Finish();
  ASSERT_EQ(task.runs, 1) << "enabling runs it";
  // The remote object exists but directGamePlay has not been set, so the call does nothing. Once
  // it is true, the same call runs the task a second time.
  loader->AutoEnable();
  EXPECT_EQ(task.runs, 1);
  remote.SetValue("directGamePlay", true);
  loader->AutoEnable();
  EXPECT_EQ(task.runs, 2);
}

}  // namespace
}  // namespace game
