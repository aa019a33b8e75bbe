/*
 * Takes sandbox ads through loading, showing, paying and closing, and checks what the owner and
 * the game hear on the way. Most tests get a loaded ad from ReadyRewarded, call Show, step frames
 * with Run, act as the player through the overlay and read the journal or a reward counter. With
 * default settings a load takes one second and a reward five seconds of watching, and the run
 * lengths are chosen around those marks. An ad can be shown once, so a second showing needs a
 * second load. The tests hold ads by shared pointer, and letting go of one silences it.
 */
#include <gtest/gtest.h>

#include "sdk/ads/SandboxAds.h"
#include "sdk/ads/SandboxAdWorld.h"

namespace sdk {
namespace {

using test::SandboxAdWorld;

// What one load of the first network ended with.
struct Loaded {
  // Tells a load still pending from one that has answered, which the two fields below cannot do
  // while both are empty.
  bool answered = false;
  std::shared_ptr<RewardedAd> ad;
  std::optional<AdError> error;
};

// The callback writes through a reference, so the result must stay alive until the load has
// answered.
void LoadRewarded(SandboxAdWorld& sandbox, Loaded& loaded) {
  sandbox.ads->adMob().LoadRewarded("unit-rewarded", {}, [&loaded](auto ad, auto error) {
    loaded = {true, std::move(ad), std::move(error)};
  });
}

// Loads a rewarded ad and notes its events in the world's journal.
std::shared_ptr<RewardedAd> ReadyRewarded(SandboxAdWorld& sandbox) {
  // A local is enough because the run below covers the default latency: 60 frames of 1/60 s. The
  // settings must let the load fill within that second, since the ad is dereferenced straight
  // after.
  Loaded loaded;
  LoadRewarded(sandbox, loaded);
  sandbox.Run(1);
  std::shared_ptr<RewardedAd> ad = loaded.ad;
  test::AdJournal& journal = sandbox.journal;
  ad->OnAdFullScreenContentOpened.Subscribe([&journal] { journal.Add("opened"); });
  ad->OnAdImpressionRecorded.Subscribe([&journal] { journal.Add("impression"); });
  ad->OnAdPaid.Subscribe([&journal](const AdValue& value) {
    journal.Add("paid " + std::to_string(value.valueMicros));
  });
  ad->OnAdFullScreenContentClosed.Subscribe([&journal] { journal.Add("closed"); });
  ad->OnAdFullScreenContentFailed.Subscribe([&journal](const AdError& error) {
    journal.Add("failed " + std::to_string(error.code));
  });
  // The handlers capture the journal and not the ad, so this pointer is the test's whole hold on
  // it and resetting it drops the ad.
  return ad;
}

TEST(SandboxAdMobTest, ALoadAnswersOnceItsLatencyHasPassed) {
  SandboxAdSettings settings;
  settings.Apply("ads.latency.rewarded", "2");
  SandboxAdWorld sandbox(settings);
  Loaded loaded;
  LoadRewarded(sandbox, loaded);
  // 114 frames, just short of the two seconds; the 12 frames that follow carry the clock to 2.1 s.
  sandbox.Run(1.9);
  EXPECT_FALSE(loaded.answered);
  sandbox.Run(0.2);
  ASSERT_TRUE(loaded.answered);
  ASSERT_TRUE(loaded.ad);
  EXPECT_FALSE(loaded.error);
  EXPECT_EQ(loaded.ad->AdUnitId(), "unit-rewarded");
  EXPECT_TRUE(loaded.ad->CanShowAd());
}

// The latency runs on unscaled time: a paused game still gets its ads.
TEST(SandboxAdMobTest, ALoadAnswersWhileTheTimeScaleIsZero) {
  SandboxAdWorld sandbox;
  sandbox.world.time().SetTimeScale(0);
  Loaded loaded;
  LoadRewarded(sandbox, loaded);
  sandbox.Run(1.1);
  EXPECT_TRUE(loaded.ad);
}

TEST(SandboxAdMobTest, LoadsThatDoNotFillReportTheirCode) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> settings;
    bool online;
    int code;
  };
  const Case cases[] = {
      {"no fill", {{"ads.fill", "0"}}, true, AdErrorCode::kNoFill},
      {"the settings' code", {{"ads.fill.rewarded", "0"}, {"ads.error.rewarded", "1"}}, true,
       AdErrorCode::kInvalidRequest},
      {"offline, whatever the fill", {}, false, AdErrorCode::kNetworkError},
  };
  for (const Case& c : cases) {
    SandboxAdSettings settings;
    // Applied in the order listed and checked, so a misspelt key fails here and not as a puzzling
    // load result.
    for (const auto& [key, value] : c.settings) ASSERT_TRUE(settings.Apply(key, value)) << key;
    SandboxAdWorld sandbox(settings);
    // Switched before the load is asked for. The case has default settings that would otherwise
    // fill.
    sandbox.network->online = c.online;
    Loaded loaded;
    LoadRewarded(sandbox, loaded);
    sandbox.Run(1.1);
    ASSERT_TRUE(loaded.answered) << c.name;
    EXPECT_FALSE(loaded.ad) << c.name;
    ASSERT_TRUE(loaded.error) << c.name;
    EXPECT_EQ(loaded.error->code, c.code) << c.name;
    EXPECT_FALSE(loaded.error->message.empty()) << c.name;
  }
}

// Over many loads the share that fills follows the rate, and the same seed fills the same
// loads.
TEST(SandboxAdMobTest, TheFillRateDecidesTheShareOfLoadsThatFill) {
  // Returns one character per answered load, '1' for filled and '0' for not. The run is inside the
  // lambda because the callbacks write to its local string.
  auto fills = [](std::uint32_t seed) {
    SandboxAdSettings settings;
    settings.Apply("ads.fill.interstitial", "0.25");
    settings.seed = seed;
    SandboxAdWorld sandbox(settings);
    std::string pattern;
    for (int i = 0; i < 400; ++i) {
      sandbox.ads->adMob().LoadInterstitial("unit", {}, [&pattern](auto ad, auto) { pattern += ad ? '1' : '0'; });
    }
    sandbox.Run(1.1);
    return pattern;
  };
  const std::string pattern = fills(7);
  ASSERT_EQ(pattern.size(), 400u);
  const auto filled = std::count(pattern.begin(), pattern.end(), '1');
  // A rate of 0.25 over 400 loads expects 100, with a standard deviation near 8.7, so the limits
  // lie more than four deviations away on either side.
  EXPECT_GT(filled, 60);
  EXPECT_LT(filled, 140);
  // Compares the whole pattern, so the same loads must fill and not merely as many of them.
  EXPECT_EQ(fills(7), pattern);
  EXPECT_NE(fills(8), pattern);
}

TEST(SandboxAdMobTest, ARewardedAdClosedEarlyPaysNoReward) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  int rewards = 0;
  ad->Show([&rewards](const AdReward&) { ++rewards; });
  sandbox.Run(4);
  ASSERT_TRUE(sandbox.ads->overlay().isUp());
  sandbox.ads->overlay().Close();
  // Runs past the five-second mark, so a reward still counting down after the close would show up.
  sandbox.Run(5);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(sandbox.journal.Count("closed"), 1);
  EXPECT_FALSE(ad->CanShowAd());
}

TEST(SandboxAdMobTest, ARewardedAdWatchedToItsEndPaysOnce) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  int rewards = 0;
  ad->Show([&rewards](const AdReward&) { ++rewards; });
  // Just before the reward is due at five seconds; the next 12 frames pass it.
  sandbox.Run(4.9);
  EXPECT_EQ(rewards, 0);
  sandbox.Run(0.2);
  EXPECT_EQ(rewards, 1);
  // The player lingers on the ended ad, then closes it.
  sandbox.Run(3);
  sandbox.ads->overlay().Close();
  sandbox.Run(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(sandbox.journal.Count("closed"), 1);
}

TEST(SandboxAdMobTest, WatchingToTheEndAtOncePaysOnceAndCloses) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  int rewards = 0;
  ad->Show([&rewards](const AdReward&) { ++rewards; });
  sandbox.Run(0.1);
  sandbox.ads->overlay().WatchToEnd();
  // Longer than the ad itself, to show that its ordinary end does not pay a second time.
  sandbox.Run(6);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(sandbox.ads->overlay().isUp());
  EXPECT_EQ(sandbox.journal.Count("closed"), 1);
}

// As on a phone: the game loses focus and pauses under the ad before the ad's owner hears
// it opened, and is resumed and focused again before it hears it closed.
TEST(SandboxAdMobTest, TheGamePausesUnderTheAdInThePhonesOrder) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  ad->Show({});
  EXPECT_TRUE(sandbox.journal.lines.empty()) << "the ad comes up a frame later";
  sandbox.Run(0.1);
  sandbox.ads->overlay().Close();
  // Payments are noted in millionths, so 15000 is a revenue of 0.015.
  const std::vector<std::string> expected = {"focus lost", "pause", "opened", "impression", "paid 15000",
                                             "resume", "focus", "closed"};
  // No frame runs after Close(), so the last three lines must arrive inside that call. Comparing
  // whole lists checks the order and the absence of extra events.
  EXPECT_EQ(sandbox.journal.lines, expected);
}

TEST(SandboxAdMobTest, EachShowingPaysOneImpressionOfTheSettingsRevenue) {
  SandboxAdSettings settings;
  settings.Apply("ads.revenue.rewarded", "0.0025");
  SandboxAdWorld sandbox(settings);
  std::shared_ptr<RewardedAd> first = ReadyRewarded(sandbox);
  first->Show({});
  sandbox.Run(6);
  // The first ad must be down before the second is shown, as one shown while another is up fails.
  sandbox.ads->overlay().Close();
  std::shared_ptr<RewardedAd> second = ReadyRewarded(sandbox);
  second->Show({});
  sandbox.Run(0.5);
  sandbox.ads->overlay().Close();
  // 0.0025 times a million is 2500. Two such lines mean neither showing was paid twice or missed.
  EXPECT_EQ(sandbox.journal.Count("paid 2500"), 2);
  EXPECT_EQ(sandbox.journal.Count("impression"), 2);
}

// Negative and absurd payments are the settings' to ask for: the game must survive them.
TEST(SandboxAdMobTest, PaymentsAreReportedAsTheSettingsSayEvenWhenAbsurd) {
  for (const char* revenue : {"-0.5", "1000000"}) {
    SandboxAdSettings settings;
    ASSERT_TRUE(settings.Apply("ads.revenue", revenue));
    SandboxAdWorld sandbox(settings);
    std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
    ad->Show({});
    sandbox.Run(0.1);
    // -0.5 becomes -500000 and 1000000 becomes 1000000000000, which needs more than 32 bits, hence
    // llround.
    EXPECT_EQ(sandbox.journal.Count("paid " + std::to_string(std::llround(std::stod(revenue) * 1e6))), 1) << revenue;
  }
}

TEST(SandboxAdMobTest, AnAdShowsOnceAndASecondShowFails) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  ad->Show({});
  // Called before a frame has run: the ad counts as used from the first Show(), not from its
  // opening.
  ad->Show({});
  sandbox.Run(0.1);
  EXPECT_EQ(sandbox.journal.Count("opened"), 1);
  EXPECT_EQ(sandbox.journal.Count("failed " + std::to_string(AdErrorCode::kAdAlreadyUsed)), 1);
}

TEST(SandboxAdMobTest, AnAdShownWhileAnotherIsUpFailsToShow) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> first = ReadyRewarded(sandbox);
  std::shared_ptr<RewardedAd> second = ReadyRewarded(sandbox);
  first->Show({});
  sandbox.Run(0.1);
  second->Show({});
  sandbox.Run(0.1);
  EXPECT_EQ(sandbox.journal.Count("opened"), 1);
  // The second ad was not shown before, yet a busy screen is reported with the same code as a used
  // ad.
  EXPECT_EQ(sandbox.journal.Count("failed " + std::to_string(AdErrorCode::kAdAlreadyUsed)), 1);
  EXPECT_TRUE(sandbox.ads->overlay().isUp());
}

// The ad's owner let go of it while it showed: the player never hears of a reward, the
// owner of nothing, and the game goes on.
TEST(SandboxAdMobTest, AnAdDroppedWhileOnScreenTellsNothingAndTheGameResumes) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  int rewards = 0;
  ad->Show([&rewards](const AdReward&) { ++rewards; });
  sandbox.Run(1);
  ad.reset();
  // Passes the moment the reward would have been earned. The overlay also has to come down without
  // a call to Close().
  sandbox.Run(6);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(sandbox.ads->overlay().isUp());
  EXPECT_EQ(sandbox.journal.Count("closed"), 0);
  // Focus is the last notice of a resume, so ending on it means the game was not left paused.
  EXPECT_EQ(sandbox.journal.lines.back(), "focus");
}

TEST(SandboxAdMobTest, AnAdDroppedBeforeItCameUpNeverShows) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  ad->Show({});
  // Show() only queues the ad, so it can still be withdrawn before the next frame. The empty
  // journal shows that the game did not even lose focus.
  ad.reset();
  sandbox.Run(1);
  EXPECT_FALSE(sandbox.ads->overlay().isUp());
  EXPECT_TRUE(sandbox.journal.lines.empty());
}

// The close handler may drop the ad at once, as the game's does.
TEST(SandboxAdMobTest, TheOwnerMayDropTheAdInsideItsClosedEvent) {
  SandboxAdWorld sandbox;
  std::shared_ptr<RewardedAd> ad = ReadyRewarded(sandbox);
  // Releases the test's hold while the ad's own event is still being raised, so closing must not
  // depend on the owner keeping the ad.
  ad->OnAdFullScreenContentClosed.Subscribe([&ad] { ad.reset(); });
  ad->Show({});
  sandbox.Run(0.1);
  sandbox.ads->overlay().Close();
  EXPECT_FALSE(ad);
  EXPECT_EQ(sandbox.journal.Count("closed"), 1);
}

}  // namespace
}  // namespace sdk
