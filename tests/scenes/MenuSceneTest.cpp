/*
 * Loads the menu scene in a headless world and plays it through the console's click command, then
 * reads back label texts, object visibility and stored preferences. The fixture builds the world,
 * the preferences and a fake ad manager, Open brings the scene up, and Click, Frames and Seconds
 * move it on. A rewarded ad stays pending until the test calls Finish, so the state before and
 * after a reward can be told apart. Whatever the menu reads while loading has to be stored or
 * registered before Open. The parameterised suite at the end repeats a layout check for each
 * pairing of window size and text-size step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/InputCommands.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "sdk/links/WebLinks.h"
#include "scenes/Scenes.h"
#include "scenes/TextOverflow.h"
#include "shell/ComfortSettings.h"
#include "shell/SoundsLoader.h"

namespace scenes::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// Rewarded ads the test watches to their end.
class WatchedAds final : public game::AdsManager {
 public:
  RewardCallback onReward;
  int appOpens = 0;
  void ShowAppOpenWithMediation() override { ++appOpens; }
  void ShowRewardedWithMediation(RewardCallback reward) override { onReward = std::move(reward); }
  void Finish() {
    // The callback is moved out and the member cleared before the call, so a reward that asks for
    // another ad can store its new callback without it being wiped afterwards. A second Finish
    // without a new ad fails the assertion.
    RewardCallback reward = std::move(onReward);
    onReward = nullptr;
    ASSERT_TRUE(reward) << "no rewarded ad is showing";
    reward();
  }
};

// The menu loaded as a headless run loads it, with ads whose rewards the test hands out and
// the console's `click`.
class MenuSceneTest : public ::testing::Test {
 protected:
  MenuSceneTest()
      : preferences(world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock()))),
        console([this](std::string_view line) { printed.emplace_back(line); }) {
    game::SoundsLoader::ResetForTests();
    game::Services::ResetForTests();
    game::Services::Install(preferences);
    RegisterScenes(world.scenes());
    // The loader is the start-up's; here it only needs to be there.
    if (!world.scenes().IsRegistered("Loading")) world.scenes().Register("Loading", [](engine::World&) {});
    engine::RegisterEngineCommands(console, world);
    engine::RegisterInputCommands(console, world);
    ads = engine::ObjectBuilder(world, "AdsManager").Add<WatchedAds>().Finish().GetComponent<WatchedAds>();
    ads->gameObject().SetActive(true);
  }
  ~MenuSceneTest() override { game::SoundsLoader::ResetForTests(); }

  // LoadScene is followed by a step of zero length, which lets the load happen without game time
  // passing, and then by two ordinary frames for the new objects to settle before a test looks at
  // them.
  void Open() {
    world.scenes().LoadScene("Menu");
    world.Step(0);
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // Rounds up to whole frames. The small subtraction keeps a division that lands a hair above a
  // whole number from adding a frame: 1.1 seconds is 66 frames, not 67.
  void Seconds(double seconds) { Frames(int(std::ceil(seconds / kFrame - 1e-6))); }
  // Clicks the button as a player would: the click fails when something covers it.
  void Click(const std::string& name) {
    const engine::CommandOutcome outcome = console.Execute("click " + name);
    // A failed assertion leaves only this helper, so the test carries on without the frame below
    // and its later checks fail too.
    ASSERT_NE(outcome.kind, engine::CommandOutcome::Kind::Error) << outcome.error;
    Frames(1);
  }
  // "Name" or "Name/child/path": the object of that name anywhere, then the path below it.
  engine::GameObject* Lookup(const std::string& name) {
    // Only the first slash splits the name: "RewardPopup/Card/Amount" finds RewardPopup in the
    // world and then the path "Card/Amount" below it. The true passed to Find lets hidden objects
    // be found as well.
    const std::size_t slash = name.find('/');
    engine::GameObject* object = world.Find(name.substr(0, slash), true);
    if (!object || slash == std::string::npos) return object;
    engine::Transform* child = object->transform().Find(name.substr(slash + 1));
    return child ? &child->gameObject() : nullptr;
  }
  // False both for a hidden object and for a name that does not exist.
  bool Shown(const std::string& name) {
    engine::GameObject* object = Lookup(name);
    return object && object->activeInHierarchy();
  }
  // A missing object gives a text such as "no CoinText", so the failed comparison names what was
  // not found. An object that is found must carry a Text component.
  std::string TextOf(const std::string& name) {
    engine::GameObject* object = Lookup(name);
    return object ? object->GetComponent<engine::Text>()->text : "no " + name;
  }

  // The order of these members matters: prefs refers to store, preferences is built from prefs and
  // world, and the console's callback writes to printed. Each must be constructed before its user
  // and destroyed after it.
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  game::PlayerPreferenceManager& preferences;
  std::vector<std::string> printed;
  engine::Console console;
  WatchedAds* ads = nullptr;
};

TEST_F(MenuSceneTest, TheDailyRewardIsClaimedFromItsPanelByName) {
  Open();
  EXPECT_EQ(TextOf("DailyRewardButton/Line"), "A reward is waiting!");
  Click("DailyRewardButton");
  ASSERT_TRUE(Shown("DailyRewardPanel"));
  EXPECT_EQ(TextOf("Day1/Status"), "CLAIM");
  Click("DailyRewardClaim");
  EXPECT_EQ(preferences.Coins(), 100);
  EXPECT_TRUE(Shown("RewardPopup"));
  EXPECT_EQ(TextOf("RewardPopup/Card/Amount"), "+100 coins");
  EXPECT_EQ(TextOf("CoinText"), "100");
  // Doubling pays the day's 100 coins a second time once the ad ends, so the balance and the popup
  // both go from 100 to 200.
  Click("DailyRewardDouble");
  ads->Finish();
  Frames(1);
  EXPECT_EQ(preferences.Coins(), 200);
  EXPECT_EQ(TextOf("RewardPopup/Card/Amount"), "+200 coins") << "what the day paid in all";
  EXPECT_FALSE(Shown("DailyRewardDouble"));
  Click("DailyRewardCollect");
  EXPECT_FALSE(Shown("RewardPopup"));
  EXPECT_EQ(TextOf("Day1/Status"), "CLAIMED");
  EXPECT_TRUE(Shown("DailyRewardLater"));
  EXPECT_FALSE(Shown("DailyRewardClaim"));
  Click("DailyRewardClose");
  EXPECT_FALSE(Shown("DailyRewardPanel"));
}

TEST_F(MenuSceneTest, TheCrossClosesTheCalendarWithItsPopupOpen) {
  Open();
  Click("DailyRewardButton");
  Click("DailyRewardClaim");
  ASSERT_TRUE(Shown("RewardPopup"));
  Click("DailyRewardClose");
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  // One second after the claim slightly less than a full day is left, so the countdown has to
  // begin with 23:59. The frames that follow give the button's line time to be rewritten.
  world.wallClock().Shift(engine::TimeSpan::FromSeconds(1));
  Seconds(1.1);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test that ignores the seconds.
  EXPECT_EQ(TextOf("DailyRewardButton/Line").rfind("Next in 23:59", 0), 0u) << TextOf("DailyRewardButton/Line");
  Click("DailyRewardButton");
  EXPECT_FALSE(Shown("RewardPopup")) << "the popup went with the panel";
}

TEST_F(MenuSceneTest, TheWheelSpinsFromItsPanelAndPaysOnClaim) {
  Open();
  EXPECT_EQ(TextOf("WheelButton/Line"), "Spins: 3");
  Click("WheelButton");
  ASSERT_TRUE(Shown("WheelPanel"));
  Click("WheelSpin");
  EXPECT_EQ(TextOf("SpinCount"), "Spins: 2");
  Seconds(4.2);
  ASSERT_TRUE(Shown("WheelCongrats"));
  // Kept now because the prize text is wanted in the failure message after the congratulations are
  // closed.
  const std::string won = TextOf("WinText");
  // Where the wheel stops is not fixed by the test, so it takes whichever button the result
  // offers; both must close the congratulations.
  if (Shown("WheelClaim")) {
    Click("WheelClaim");
  } else {
    Click("WheelNoThanks");
  }
  EXPECT_FALSE(Shown("WheelCongrats")) << won;
  Click("WheelClose");
  EXPECT_FALSE(Shown("WheelPanel"));
}

TEST_F(MenuSceneTest, ThePizzaChosenInTheMenuIsStoredForTheShopAndPlayLoadsTheLoader) {
  Open();
  EXPECT_EQ(TextOf("PizzaName"), "Margherita");
  Click("NextPizza");
  EXPECT_EQ(TextOf("PizzaName"), "Pepperoni  (locked)");
  ASSERT_TRUE(Shown("UnlockPizza"));
  Click("UnlockPizza");
  ads->Finish();
  Frames(1);
  EXPECT_EQ(TextOf("PizzaName"), "Pepperoni");
  EXPECT_FALSE(Shown("UnlockPizza"));
  EXPECT_FALSE(Shown("Pizza2/Lock"));
  Click("PlayButton");
  world.Step(0);
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "Loading");
  // The stored choice counts from 0 while the objects count from 1, so Pizza2 is stored as 1.
  EXPECT_EQ(preferences.SelectedPizza(), 1) << "what the shop reads";
}

TEST_F(MenuSceneTest, TheRowComesBackOnTheStoredPizzaOrTheLastOneWhenItIsOutOfRange) {
  preferences.SetSelectedPizza(40);
  Open();
  EXPECT_EQ(TextOf("PizzaName"), "Midnight Special  (locked)");
  EXPECT_TRUE(Shown("Pizza5/Chosen"));
}

TEST_F(MenuSceneTest, RemovingTheAdsTakesFiveWatchedAdsFromTheTopRow) {
  Open();
  EXPECT_EQ(TextOf("RemoveAdsButton/Progress"), "Ads Watched: 0/5");
  for (int i = 0; i < 5; ++i) {
    Click("RemoveAdsButton");
    ads->Finish();
  }
  // No frame runs after the last Finish, so the label has to change inside the reward callback
  // itself.
  EXPECT_EQ(TextOf("RemoveAdsButton/Progress"), "Reward Claimed!");
  EXPECT_FALSE(world.Find("RemoveAdsButton")->GetComponent<engine::Button>()->interactable);
}

TEST_F(MenuSceneTest, TheSettingsButtonOpensTheVolumes) {
  Open();
  Click("SettingsButton");
  EXPECT_TRUE(Shown("MusicSlider"));
  EXPECT_TRUE(Shown("SoundSlider"));
  Click("SettingsDone");
  EXPECT_FALSE(Shown("SettingsMenu"));
}

// The same stored settings the pause menu writes, set before the first shift.
TEST_F(MenuSceneTest, TheSettingsSwitchSubtitlesAndStepTheTextSize) {
  Open();
  Click("SettingsButton");
  EXPECT_EQ(TextOf("SettingsSubtitles/SettingsSubtitlesLabel"), "On");
  EXPECT_EQ(TextOf("SettingsTextSize/SettingsTextSizeLabel"), "100%");
  Click("SettingsSubtitles");
  EXPECT_EQ(TextOf("SettingsSubtitles/SettingsSubtitlesLabel"), "Off");
  // The fallback of 1 differs from the expected 0, so the check fails if nothing was stored. The
  // text size below uses -1 in the same way.
  EXPECT_EQ(prefs.GetInt("SUBTITLES", 1), 0);
  for (const char* expected : {"125%", "150%", "100%"}) {
    Click("SettingsTextSize");
    EXPECT_EQ(TextOf("SettingsTextSize/SettingsTextSizeLabel"), expected);
  }
  EXPECT_EQ(prefs.GetInt("TEXT_SIZE", -1), 0);
}

TEST_F(MenuSceneTest, TheSettingsLinksGoToTheSystemAndComingBackAsksForAnAppOpenAd) {
  // Registered before Open so that the menu's links reach the recorder. The cast is valid because
  // the object just handed over is a RecordedWebLinks.
  auto& links = static_cast<sdk::RecordedWebLinks&>(
      world.AddService<sdk::WebLinks>(std::make_unique<sdk::RecordedWebLinks>()));
  Open();
  Click("SettingsButton");
  Click("PrivacyPolicyLink");
  Click("MoreGamesLink");
  ASSERT_EQ(links.requests().size(), 2u);
  EXPECT_TRUE(links.requests()[0].starts_with("https://")) << links.requests()[0];
  EXPECT_NE(links.requests()[0], links.requests()[1]);
  world.SendApplicationFocus(false);
  world.SendApplicationFocus(true);
  EXPECT_EQ(ads->appOpens, 1);
  Click("SettingsDone");
  world.SendApplicationFocus(true);
  EXPECT_EQ(ads->appOpens, 1) << "only while the links are on show";
}

TEST_F(MenuSceneTest, OpeningTheAdShopAsksAPlayerWhoHasNotRatedForARating) {
  Open();
  Click("AdShopButton");
  EXPECT_TRUE(Shown("RatePanel"));
  Click("RateLater");
  Click("AdShopClose");
  prefs.SetInt("RateUsStatus", 5);
  Click("AdShopButton");
  EXPECT_TRUE(Shown("AdShopPanel"));
  EXPECT_FALSE(Shown("RatePanel")) << "a player who has rated is not asked again";
}

TEST_F(MenuSceneTest, TheRatingButtonOpensTheStarsUntilThePlayerHasRated) {
  Open();
  Click("RateUsButton");
  EXPECT_TRUE(Shown("RatePanel"));
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
  Click("RateStar2");
  Click("RateSubmit");
  // Seconds counts 60 stepped frames whatever the time scale, which was 0.3 while the panel was
  // open.
  Seconds(1);
  EXPECT_FALSE(Shown("RatePanel"));
  EXPECT_EQ(prefs.GetInt("RateUsStatus"), 5);
  Click("RateUsButton");
  EXPECT_FALSE(Shown("RatePanel")) << "rated once, never asked again";
}

struct Window {
  const char* name;
  int width;
  int height;
};

// A window and a text-size step.
using Layout = std::tuple<Window, int>;

// Every button of the main screen, and the panels' boxes, inside the window and clear of
// one another, with every text inside its rectangle, at each text size.
class MenuLayoutTest : public MenuSceneTest, public ::testing::WithParamInterface<Layout> {
 protected:
  struct Placed {
    std::string name;
    engine::Rect rect;
  };

  std::vector<Placed> MainScreenButtons() {
    std::vector<Placed> placed;
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
      engine::GameObject& object = button->gameObject();
      // Panels lie over the main screen and may cover its buttons, so their buttons are left out,
      // as are hidden ones.
      if (!object.activeInHierarchy() || object.Path().find("/Panels/") != std::string::npos) continue;
      placed.push_back({object.name(), engine::FindRectTransform(object)->screenRect()});
    }
    for (const char* name : {"Coins", "Title", "MainPizza"}) {
      placed.push_back({name, engine::FindRectTransform(*world.Find(name))->screenRect()});
    }
    return placed;
  }
  // The comparisons are strict, so rectangles that merely share an edge, such as 0 to 100 and 100
  // to 200, do not overlap.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
  // A hundredth of a pixel is allowed on each side for float rounding in the layout.
  static bool Inside(const engine::Rect& r, const Window& window) {
    return r.xMin() >= -0.01f && r.yMin() >= -0.01f && r.xMax() <= float(window.width) + 0.01f &&
           r.yMax() <= float(window.height) + 0.01f;
  }
};

TEST_P(MenuLayoutTest, EveryButtonIsInTheWindowAndClearOfTheOthers) {
  const auto& [window, textStep] = GetParam();
  game::StoreTextSizeStep(prefs, textStep);
  engine::UiSystem::Of(world).SetScreenSize(window.width, window.height);
  Open();
  engine::UiSystem::Of(world).LayoutNow();
  const std::vector<Placed> placed = MainScreenButtons();
  // Keeps the loops from passing on a nearly empty list: three entries are added by name, so at
  // least eleven visible buttons must be found.
  ASSERT_GE(placed.size(), 14u);
  // Offenders are gathered into strings so that one failure lists them all.
  std::string outside;
  std::string overlapping;
  for (std::size_t a = 0; a < placed.size(); ++a) {
    if (!Inside(placed[a].rect, window)) outside += " " + placed[a].name;
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      if (Overlap(placed[a].rect, placed[b].rect)) overlapping += " " + placed[a].name + "/" + placed[b].name;
    }
  }
  EXPECT_EQ(outside, "");
  EXPECT_EQ(overlapping, "");
  EXPECT_EQ(TextsOutsideTheirRectangles(world), "") << "main screen";
  for (const char* panel : {"DailyRewardPanel", "WheelPanel", "AdShopPanel", "NightSetupPanel", "SettingsMenu"}) {
    // Panels are switched on directly, one at a time, and switched off again so that none is
    // measured with another open. Each needs a child named Box.
    world.Find(panel, true)->SetActive(true);
    Frames(2);
    engine::UiSystem::Of(world).LayoutNow();
    EXPECT_TRUE(Inside(engine::FindRectTransform(*Lookup(std::string(panel) + "/Box"))->screenRect(), window))
        << panel;
    EXPECT_EQ(TextsOutsideTheirRectangles(world), "") << panel;
    world.Find(panel)->SetActive(false);
  }
}

const Window kWindows[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"tall 720p", 720, 1280}, {"phone upright", 390, 844}, {"full hd", 1920, 1080},
};

INSTANTIATE_TEST_SUITE_P(WindowsAndTextSizes, MenuLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Range(0, int(game::kTextScales.size()))),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           // Test names may hold only letters, digits and underscores, so the name
                           // is built from the size, as in 1280x720_text0, and not from labels
                           // like "16:9".
                           const Window& window = std::get<Window>(info.param);
                           return std::to_string(window.width) + "x" + std::to_string(window.height) + "_text" +
                                  std::to_string(std::get<int>(info.param));
                         });

}  // namespace
}  // namespace scenes::test
