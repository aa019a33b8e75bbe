/*
 * Exercises the sandbox ad network in simulated time: a test builds its own SandboxAdWorld, asks
 * for loads and shows, and moves the clock with Run until the answers are due. Started initialises
 * the network and has Listen turn ad events into short texts in the world's journal. The tests
 * then compare those texts, their counts or their order, and ask the network directly which units
 * are ready. Settings that change fills, error codes or revenue go into the world's constructor,
 * before the network starts.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "sdk/ads/SandboxAdWorld.h"
#include "sdk/ads/SandboxAds.h"

namespace sdk {
namespace {

using test::SandboxAdWorld;

constexpr const char* kUnit = "max-unit";

// Notes every event of one format's units in the world's journal.
void Listen(SandboxAdWorld& sandbox, MaxAdEvents& events) {
  // The handlers hold a reference into the sandbox, so the world must outlive the subscriptions
  // made here.
  test::AdJournal& journal = sandbox.journal;
  events.OnAdLoadedEvent.Subscribe([&journal](const std::string&, const MaxAdInfo&) { journal.Add("loaded"); });
  events.OnAdLoadFailedEvent.Subscribe([&journal](const std::string&, const MaxErrorInfo& error) {
    journal.Add(fmt::format("load failed {}", error.code));
  });
  events.OnAdDisplayedEvent.Subscribe([&journal](const std::string&, const MaxAdInfo&) { journal.Add("displayed"); });
  events.OnAdDisplayFailedEvent.Subscribe([&journal](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
    journal.Add(fmt::format("display failed {}", error.code));
  });
  events.OnAdHiddenEvent.Subscribe([&journal](const std::string&, const MaxAdInfo&) { journal.Add("hidden"); });
  events.OnAdReceivedRewardEvent.Subscribe([&journal](const std::string&, const MaxReward&, const MaxAdInfo&) {
    journal.Add("reward");
  });
  events.OnAdRevenuePaidEvent.Subscribe([&journal](const std::string& unit, const MaxAdInfo& ad) {
    // Gives lines such as "revenue max-unit INTER menu 0.002", so one string comparison covers the
    // unit, format, placement and amount.
    journal.Add(fmt::format("revenue {} {} {} {}", unit, ad.adFormat, ad.placement, ad.revenue));
  });
}

// An initialised network with every event of every format noted.
SandboxAdWorld& Started(SandboxAdWorld& sandbox) {
  MaxSdk& max = sandbox.ads->max();
  for (MaxAdEvents* events : {&max.Interstitial, &max.Rewarded, &max.AppOpen, &max.Banner, &max.MRec}) {
    Listen(sandbox, *events);
  }
  bool initialised = false;
  max.OnSdkInitializedEvent.Subscribe([&initialised](const MaxSdkConfiguration& configuration) {
    initialised = configuration.isSuccessfullyInitialized;
  });
  max.InitializeSdk();
  // By the end of these 0.6 s both the event and the getter must report success; tests that use
  // Started measure their own times from here.
  sandbox.Run(0.6);
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(max.IsInitialized());
  return sandbox;
}

TEST(SandboxMaxTest, AUnitIsReadyOnceItsLoadHasAnswered) {
  SandboxAdWorld sandbox;
  MaxSdk& max = Started(sandbox).ads->max();
  max.LoadInterstitial(kUnit);
  // The two runs bracket the load time: no answer after 0.9 s, an answer by 1.1 s. Other tests run
  // 1.1 s after a load for the same reason.
  sandbox.Run(0.9);
  EXPECT_FALSE(max.IsInterstitialReady(kUnit));
  sandbox.Run(0.2);
  EXPECT_TRUE(max.IsInterstitialReady(kUnit));
  EXPECT_FALSE(max.IsRewardedAdReady(kUnit)) << "formats keep their units apart";
  EXPECT_EQ(sandbox.journal.lines, std::vector<std::string>{"loaded"});
}

TEST(SandboxMaxTest, LoadsThatDoNotFillReportTheirCode) {
  // One row is one setting plus the state of the network, with the code the failed load must
  // report.
  struct Case {
    const char* name;
    const char* key;
    const char* value;
    bool online;
    bool initialise;
    int code;
  };
  const Case cases[] = {
      {"no fill", "ads.fill.rewarded", "0", true, true, MaxErrorCode::kNoFill},
      {"the settings' code", "ads.error", "-5001", true, true, MaxErrorCode::kAdLoadFailed},
      {"offline", "ads.fill", "1", false, true, MaxErrorCode::kNoNetwork},
      {"not initialised", "ads.fill", "1", true, false, MaxErrorCode::kUnspecified},
  };
  for (const Case& c : cases) {
    SandboxAdSettings settings;
    ASSERT_TRUE(settings.Apply(c.key, c.value));
    // The code in ads.error belongs to a load that does not fill, so this case has to turn filling
    // off as well.
    if (std::string_view(c.key) == "ads.error") settings.Apply("ads.fill", "0");
    SandboxAdWorld sandbox(settings);
    // Started would initialise the network, so the uninitialised case subscribes by itself, and
    // just to the format it loads.
    if (c.initialise) Started(sandbox);
    else Listen(sandbox, sandbox.ads->max().Rewarded);
    // The connection drops after the start, so the offline case has an initialised network and
    // fails in the load itself.
    sandbox.network->online = c.online;
    sandbox.ads->max().LoadRewardedAd(kUnit);
    sandbox.Run(1.1);
    // Comparing the whole journal also proves that the failure came once and that no "loaded" came
    // with it.
    EXPECT_EQ(sandbox.journal.lines, std::vector<std::string>{fmt::format("load failed {}", c.code)}) << c.name;
    EXPECT_FALSE(sandbox.ads->max().IsRewardedAdReady(kUnit)) << c.name;
  }
}

TEST(SandboxMaxTest, ShowsThatCannotComeUpFailToDisplay) {
  SandboxAdWorld sandbox;
  MaxSdk& max = Started(sandbox).ads->max();
  // Nothing has been loaded for the unit yet, so this show must end in a display failure.
  max.ShowInterstitial(kUnit, "");
  sandbox.Run(0.1);
  EXPECT_EQ(sandbox.journal.lines.back(), fmt::format("display failed {}", MaxErrorCode::kFullscreenAdNotReady));
  max.LoadInterstitial(kUnit);
  sandbox.Run(1.1);
  // The game asks twice in a row, the second time with a placement.
  max.ShowInterstitial(kUnit, "");
  // The first ad is still up, so this call is refused with the "already showing" code and must not
  // put up a second one.
  max.ShowInterstitial(kUnit, "placement");
  sandbox.Run(0.1);
  EXPECT_EQ(sandbox.journal.Count(fmt::format("display failed {}", MaxErrorCode::kFullscreenAdAlreadyShowing)), 1);
  EXPECT_EQ(sandbox.journal.Count("displayed"), 1);
  EXPECT_FALSE(max.IsInterstitialReady(kUnit)) << "a shown ad is used up";
}

TEST(SandboxMaxTest, ARewardedAdPaysItsRewardOnlyWhenWatchedToItsEnd) {
  struct Case {
    const char* name;
    // Seconds between the show and the close. The ad's end lies between the two values, 4.5 and
    // 5.5.
    double watched;
    int rewards;
  };
  for (const Case& c : {Case{"closed early", 4.5, 0}, Case{"watched to its end", 5.5, 1}}) {
    SandboxAdWorld sandbox;
    MaxSdk& max = Started(sandbox).ads->max();
    max.LoadRewardedAd(kUnit);
    sandbox.Run(1.1);
    max.ShowRewardedAd(kUnit, "");
    sandbox.Run(c.watched);
    sandbox.ads->overlay().Close();
    // Running well past the ad's length catches a reward that would still come after an early
    // close, or a second "hidden".
    sandbox.Run(6);
    EXPECT_EQ(sandbox.journal.Count("reward"), c.rewards) << c.name;
    EXPECT_EQ(sandbox.journal.Count("hidden"), 1) << c.name;
  }
}

TEST(SandboxMaxTest, TheGamePausesUnderTheAdAndTheRevenueNamesTheImpression) {
  SandboxAdSettings settings;
  // Fixes the amount, so that the revenue line below can be compared as exact text.
  settings.Apply("ads.revenue.interstitial", "0.002");
  SandboxAdWorld sandbox(settings);
  MaxSdk& max = Started(sandbox).ads->max();
  max.LoadInterstitial(kUnit);
  sandbox.Run(1.1);
  // Drops the "loaded" line, which leaves just what the show and the close add.
  sandbox.journal.lines.clear();
  max.ShowInterstitial(kUnit, "menu");
  sandbox.Run(0.1);
  ASSERT_TRUE(sandbox.ads->overlay().isUp());
  EXPECT_EQ(sandbox.ads->overlay().content()->network, "AppLovin MAX");
  sandbox.ads->overlay().Close();
  // The game loses focus and pauses before "displayed", and is running again before "hidden". The
  // clock does not move after Close, so the last three lines must be noted during that call.
  const std::vector<std::string> expected = {"focus lost", "pause", "displayed", "revenue max-unit INTER menu 0.002",
                                             "resume", "focus", "hidden"};
  EXPECT_EQ(sandbox.journal.lines, expected);
}

TEST(SandboxMaxTest, TheServingNetworkIsOneTheMediationKnows) {
  SandboxAdWorld sandbox;
  MaxSdk& max = Started(sandbox).ads->max();
  std::string served;
  max.Interstitial.OnAdLoadedEvent.Subscribe([&served](const std::string&, const MaxAdInfo& ad) {
    served = ad.networkName;
  });
  max.LoadInterstitial(kUnit);
  sandbox.Run(1.1);
  // Which of the four serves is left open. If no loaded event came, the name is still empty and
  // the check fails too.
  EXPECT_TRUE(served == "AppLovin" || served == "Google AdMob" || served == "Unity Ads" || served == "Mintegral")
      << served;
}

// A banner loads by itself, stays hidden until shown, and pays once per ad however often
// it is hidden and shown again.
TEST(SandboxMaxTest, ABannerPaysOnceForEachAdShown) {
  SandboxAdWorld sandbox;
  MaxSdk& max = Started(sandbox).ads->max();
  // No load call follows: creating the banner is enough to get the one "loaded" line expected
  // below.
  max.CreateBanner(kUnit, MaxAdViewPosition::TopCenter);
  max.SetBannerPlacement(kUnit, "top");
  sandbox.Run(1.1);
  EXPECT_EQ(sandbox.journal.lines, std::vector<std::string>{"loaded"});
  for (int i = 0; i < 3; ++i) {
    max.ShowBanner(kUnit);
    sandbox.Run(0.1);
    max.HideBanner(kUnit);
    sandbox.Run(0.1);
  }
  // Three rounds of show and hide leave one revenue line. The amount is what a banner pays with no
  // setting applied.
  EXPECT_EQ(sandbox.journal.Count("revenue max-unit BANNER top 0.0004"), 1);
}

TEST(SandboxMaxTest, AHandlerTakenOffBeforeTheLoadAnswersHearsNothing) {
  SandboxAdWorld sandbox;
  MaxSdk& max = Started(sandbox).ads->max();
  int heard = 0;
  const auto token = max.Rewarded.OnAdLoadedEvent.Subscribe([&heard](const std::string&, const MaxAdInfo&) {
    ++heard;
  });
  max.LoadRewardedAd(kUnit);
  // Half a second is short of the load's answer, so the handler is taken off while the load is
  // under way.
  sandbox.Run(0.5);
  max.Rewarded.OnAdLoadedEvent.Unsubscribe(token);
  sandbox.Run(1);
  EXPECT_EQ(heard, 0);
  // Taking the handler off silences the event but does not cancel the load.
  EXPECT_TRUE(max.IsRewardedAdReady(kUnit));
}

TEST(SandboxMaxTest, TheConsentDialogSetsTheUsersConsent) {
  for (bool agreed : {true, false}) {
    SandboxAdWorld sandbox;
    MaxSdk& max = sandbox.ads->max();
    // Starts from the opposite value, so the check below passes only if the answer really changed
    // the consent.
    max.SetHasUserConsent(!agreed);
    max.ShowConsentDialog();
    ASSERT_TRUE(sandbox.ads->consentDialog().isUp());
    EXPECT_EQ(sandbox.ads->consentDialog().asker(), "AppLovin MAX");
    sandbox.ads->consentDialog().AnswerWith(agreed);
    EXPECT_EQ(max.HasUserConsent(), agreed);
    EXPECT_FALSE(sandbox.ads->consentDialog().isUp());
  }
}

}  // namespace
}  // namespace sdk
