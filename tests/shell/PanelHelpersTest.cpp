/*
 * Exercises small components that sit on panels: a promotion that opens the rating panel, a link
 * button and a pair of delayed enable and disable events. Much of their work is set off by their
 * object becoming active or by the game regaining focus, so the tests configure a component while
 * it sleeps, wake it, and step the world where time matters. Results are read from panel states,
 * stored prefs, recorded link requests, the log and a count of app-open ads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "sdk/links/WebLinks.h"
#include "shell/AppOpenCountingAds.h"
#include "shell/OnEnable_Disable.h"
#include "shell/OpenLink.h"
#include "shell/PromoAdsRemove.h"
#include "support/LogCapture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

// A run with the preferences and ads that count app-open requests.
class PanelHelpersTest : public ::testing::Test {
 protected:
  PanelHelpersTest() {
    // Services are shared by the whole program, so whatever an earlier test installed is cleared
    // before this run's preferences go in.
    Services::ResetForTests();
    Services::Install(preferences);
    ads = engine::ObjectBuilder(world, "Ads").Add<AppOpenAds>().Finish().GetComponent<AppOpenAds>();
  }
  // Runs before the members are destroyed, so Services never keeps hold of preferences that are
  // gone.
  ~PanelHelpersTest() override { Services::ResetForTests(); }

  void Seconds(double seconds) {
    // The tolerance keeps rounding in the summed frames from adding an extra step.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }

  // The object is switched off before the component is added, so the component's enable code waits
  // until the test has set its fields and activates the object itself.
  template <class T>
  T& Asleep(const std::string& name) {
    engine::GameObject& object = world.CreateGameObject(name);
    object.SetActive(false);
    return object.AddComponent<T>();
  }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  // Counted by callbacks, which the world's end may still call: they outlive it.
  int enabled = 0;
  int disabled = 0;
  engine::World world;
  // Built from the prefs and the world's clock, so it must be declared after both.
  PlayerPreferenceManager preferences{prefs, world.wallClock()};
  AppOpenAds* ads = nullptr;
  test::LogCapture log;
};

TEST_F(PanelHelpersTest, APromotionOpensTheRatingPanelOnlyForAReviewPromotionAndAPlayerWhoHasNotRated) {
  struct Case {
    const char* what;
    bool isReview;
    int rateUsStatus;
    bool opens;
  };
  // Opening needs both conditions: a review promotion and a RateUsStatus of 0. Each of the other
  // rows breaks just one of them.
  for (const Case& c : std::vector<Case>{{"a review promotion, not rated", true, 0, true},
                                         {"a plain promotion", false, 0, false},
                                         {"a review promotion, rated", true, 5, false}}) {
    SCOPED_TRACE(c.what);
    prefs.SetInt("RateUsStatus", c.rateUsStatus);
    engine::GameObject& panel = world.CreateGameObject("RatingPanel");
    panel.SetActive(false);
    auto& promo = Asleep<PromoAdsRemove>("Promo");
    promo.isReview = c.isReview;
    promo.ReviewPanel = &panel;
    promo.gameObject().SetActive(true);
    EXPECT_EQ(panel.activeSelf(), c.opens);
  }
}

TEST_F(PanelHelpersTest, APromotionOpensThePanelAgainEachTimeItIsShownAndDoesWithoutOne) {
  engine::GameObject& panel = world.CreateGameObject("RatingPanel");
  panel.SetActive(false);
  auto& promo = Asleep<PromoAdsRemove>("Promo");
  promo.isReview = true;
  promo.ReviewPanel = &panel;
  promo.gameObject().SetActive(true);
  // Closing the panel alone would not bring it back; the promotion has to go off and on again,
  // because its check runs when it is enabled.
  panel.SetActive(false);
  promo.gameObject().SetActive(false);
  promo.gameObject().SetActive(true);
  EXPECT_TRUE(panel.activeSelf());

  auto& bare = Asleep<PromoAdsRemove>("BarePromo");
  bare.isReview = true;
  bare.gameObject().SetActive(true);  // no panel: nothing to open, nothing breaks
  bare.SetCountToMax();
  EXPECT_EQ(prefs.GetInt("RateUsStatus", 0), 0) << "the count's button changes nothing the player sees or keeps";
}

TEST_F(PanelHelpersTest, ALinkIsHandedToTheSystemAndAnEmptyOneIsOnlyAWarning) {
  // The service is registered under its interface, which is how the link finds it. The cast back
  // is sound because the object made here is a RecordedWebLinks; the world owns it.
  auto& links = static_cast<sdk::RecordedWebLinks&>(
      world.AddService<sdk::WebLinks>(std::make_unique<sdk::RecordedWebLinks>()));
  auto& link = *engine::ObjectBuilder(world, "PrivacyLink").Add<OpenLink>().Finish().GetComponent<OpenLink>();
  link.OpenURL("");
  EXPECT_EQ(log.Count("URL empty hai!"), 1);
  EXPECT_TRUE(links.requests().empty());

  // The query part must arrive unchanged, with its & and = as written.
  link.OpenURL("https://example.com/privacy?lang=en&v=2");
  EXPECT_EQ(links.requests(), std::vector<std::string>{"https://example.com/privacy?lang=en&v=2"});
}

TEST_F(PanelHelpersTest, ALinkWithNothingToOpenItSaysSoOnce) {
  // No WebLinks service is added to this world, so the link finds nothing to hand the address to.
  auto& link = *engine::ObjectBuilder(world, "Link").Add<OpenLink>().Finish().GetComponent<OpenLink>();
  link.OpenURL("https://example.com");
  EXPECT_EQ(log.Count("OpenLink: nothing here opens web pages; https://example.com is not opened"), 1);
}

TEST_F(PanelHelpersTest, ComingBackToTheGameAsksForAnAppOpenAdWhileTheLinkIsOnShow) {
  auto& link = *engine::ObjectBuilder(world, "Link").Add<OpenLink>().Finish().GetComponent<OpenLink>();
  world.SendApplicationFocus(false);
  EXPECT_EQ(ads->appOpens, 0) << "leaving asks for nothing";
  world.SendApplicationFocus(true);
  EXPECT_EQ(ads->appOpens, 1);

  // Only active objects are told of a focus change, so hiding the link is enough to stop the
  // request.
  link.gameObject().SetActive(false);
  world.SendApplicationFocus(true);
  EXPECT_EQ(ads->appOpens, 1) << "a hidden panel's link is not asked";
}

TEST_F(PanelHelpersTest, TheEnableCallbacksWaitTheirGameTimeAndTheDisableOnesRunAtOnce) {
  auto& events = Asleep<OnEnable_Disable>("Shown");
  events.Time = 1;
  events.OnEnableEvent.AddListener([this] { ++enabled; });
  events.OnDisableEvent.AddListener([this] { ++disabled; });

  // The wait is 1 second: nothing at 0.9, one call by 1.1.
  events.gameObject().SetActive(true);
  Seconds(0.9);
  EXPECT_EQ(enabled, 0);
  Seconds(0.2);
  EXPECT_EQ(enabled, 1);

  // At half speed the same 1 second of game time takes 2 seconds of steps, so the callback is
  // still due at 1.9 and has run by 2.1.
  world.time().SetTimeScale(0.5f);  // game time: half as fast
  events.gameObject().SetActive(false);
  EXPECT_EQ(disabled, 1);
  events.gameObject().SetActive(true);
  Seconds(1.9);
  EXPECT_EQ(enabled, 1);
  Seconds(0.2);
  EXPECT_EQ(enabled, 2);
  // Being enabled again must not run the disable callbacks a second time.
  EXPECT_EQ(disabled, 1);
}

}  // namespace
}  // namespace game
