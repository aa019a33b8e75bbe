/*
 * Checks what the ads manager reports when an ad network pays for an impression. A test raises a
 * paid event on a fake network, or calls the manager's handler directly, then reads back the
 * analytics events in events.sent, the records in attribution.adImpressions and the manager's
 * counter for that format. MAX impressions go to both services, while AdMob ones go to attribution
 * alone. The fakes keep adding to their lists, so tests that loop over cases clear them at the
 * start of a round.
 */
#include <fmt/format.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "ads/AdsTestWorld.h"

namespace game::test {
namespace {

class RevenueTest : public AdsTestWorld {
 protected:
  // The app-open call is needed by the AppOpen row of the format test: without it the MAX app-open
  // revenue event would be raised with no handler behind it.
  AdsManager& StartWithMax() {
    AdsManager& manager = Start();
    max.Initialized();
    manager.ShowAdMobAppOpenAtStart();  // sets up the MAX app-open events
    return manager;
  }
  // The revenue is in whole dollars for one impression, so 0.002 stands for an eCPM of 2.0. The ad
  // unit stays "inter-unit" inside the info even when a test raises the event of another format.
  static sdk::MaxAdInfo Impression(double revenue, std::string format = "INTER") {
    sdk::MaxAdInfo info;
    info.adUnitIdentifier = "inter-unit";
    info.adFormat = std::move(format);
    info.networkName = "SandboxNetwork";
    info.revenue = revenue;
    return info;
  }
  // Relies on the parameter order of "ad_impression": the value is fifth, at index 4, after
  // platform, source, unit name and format. At least one event must have been sent, and the last
  // one must be that event, because "impressionCall" has no parameters and at(4) would throw.
  double ValueOfLastImpression() const { return std::get<double>(events.sent.back().parameters.at(4).second); }
};

// "impressionCall" first, then "ad_impression" with its six parameters, half the revenue
// as its value; the attribution record carries the eCPM.
TEST_F(RevenueTest, AMaxImpressionSendsTwoEventsAndOneAttributionRecord) {
  StartWithMax();
  max.Interstitial.OnAdRevenuePaidEvent.Raise("inter-unit", Impression(0.002));
  ASSERT_EQ(events.sent.size(), 2u);
  EXPECT_EQ(events.sent[0].name, "impressionCall");
  EXPECT_TRUE(events.sent[0].parameters.empty());
  EXPECT_EQ(events.sent[1].name, "ad_impression");
  // The order of the pairs matters as well as their content, since the lists are compared element
  // by element. The value is 0.002 / 2 = 0.001.
  const sdk::EventParameters expected = {
      {"ad_platform", std::string("AppLovin")}, {"ad_source", std::string("SandboxNetwork")},
      {"ad_unit_name", std::string("inter-unit")}, {"ad_format", std::string("INTER")},
      {"value", 0.001}, {"currency", std::string("USD")},
  };
  EXPECT_EQ(events.sent[1].parameters, expected);

  ASSERT_EQ(attribution.adImpressions.size(), 1u);
  const sdk::AdImpressionRecord& record = attribution.adImpressions[0];
  EXPECT_EQ(record.adPlatform, "SandboxNetwork");
  EXPECT_EQ(record.mediationPlatform, "MAX");
  EXPECT_EQ(record.adAppId, "");
  EXPECT_EQ(record.adUnitId, "inter-unit");
  EXPECT_EQ(record.adType, 3);
  // The record carries the full revenue per thousand impressions, 0.002 * 1000 = 2.0, and not the
  // halved figure sent to analytics.
  EXPECT_DOUBLE_EQ(record.ecpm, 2.0);
  EXPECT_EQ(record.currency, "USD");
  EXPECT_TRUE(record.rendered);
}

TEST_F(RevenueTest, EachMaxFormatHasItsCodeItsCounterAndItsLines) {
  struct Case {
    std::string format;
    int code;
    // A pointer to member lets one loop read a different counter of the same manager for each
    // format.
    int AdsManager::*counter;
  };
  AdsManager& manager = StartWithMax();
  const std::vector<Case> cases = {
      {"AppOpen", 0, &AdsManager::AppOpenImpCount},
      {"Rewarded", 1, &AdsManager::RewardedImpCount},
      {"Interstitial", 3, &AdsManager::InterstitialImpCount},
      {"Banner", 5, &AdsManager::BannerImpCount},
      {"Medium Rectangle", 10, &AdsManager::MRECImpCount},
  };
  // Must stay in the order of the cases above, because index i picks both the event source and the
  // expected values.
  sdk::MaxAdEvents* formats[] = {&max.AppOpen, &max.Rewarded, &max.Interstitial, &max.Banner, &max.MRec};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.format);
    attribution.adImpressions.clear();
    formats[i]->OnAdRevenuePaidEvent.Raise("unit", Impression(0.01));
    // The second impression proves that the counter runs on: the log line ends with the running
    // count, hence "impression2" below.
    formats[i]->OnAdRevenuePaidEvent.Raise("unit", Impression(0.01));
    EXPECT_EQ(manager.*c.counter, 2);
    EXPECT_TRUE(log.Contains(c.format + " ad revenue paid"));
    EXPECT_TRUE(log.Contains(c.format + " ad record an impression2"));
    ASSERT_EQ(attribution.adImpressions.size(), 2u);
    EXPECT_EQ(attribution.adImpressions[0].adType, c.code);
  }
}

// Every AdMob impression is a banner one to the attribution service, the interstitial's
// too, and none reaches the analytics service.
TEST_F(RevenueTest, AnAdMobPaidEventIsABannerRecordOfMicrosOverAThousand) {
  AdsManager& manager = Start();
  manager.admobInterstitialAdUnitId = "admob-inter";
  // AdMob gives the amount in millionths, so 1500 / 1000 = 1.5 is already the eCPM. The value
  // comes in as EUR, yet the record is expected to say USD, with no conversion of the amount.
  manager.onAdmobFallBackInterstitialAdRevenuePaidEventBothFirebaseSolar(sdk::AdValue{1500, "EUR"});
  ASSERT_EQ(attribution.adImpressions.size(), 1u);
  const sdk::AdImpressionRecord& record = attribution.adImpressions[0];
  EXPECT_EQ(record.adPlatform, "AdMob");
  EXPECT_EQ(record.mediationPlatform, "Google");
  EXPECT_EQ(record.adUnitId, "admob-inter");
  EXPECT_EQ(record.adType, 5);
  EXPECT_DOUBLE_EQ(record.ecpm, 1.5);
  EXPECT_EQ(record.currency, "USD");
  EXPECT_EQ(manager.BannerImpCount, 1);
  EXPECT_TRUE(events.sent.empty());
}

TEST_F(RevenueTest, AdMobBannerRevenueIsReportedOnlyWithItsSwitch) {
  for (bool reported : {false, true}) {
    SCOPED_TRACE(reported);
    attribution.adImpressions.clear();
    // Drops the views of the previous round, so that the paid event below is raised only on those
    // of the manager built next.
    adMob.views.clear();
    // The switch is set while the object is being built, before its first frame, so the manager
    // has it when it creates its banners.
    AdsManager& manager = *engine::ObjectBuilder(world, "AdsManager")
                              .Add<AdsManager>([&](AdsManager& m) { m.ShowBannerDataSolar = reported; })
                              .Finish()
                              .GetComponent<AdsManager>();
    Frames(1);
    manager.ShowMediumRect();
    for (const std::shared_ptr<FakeBannerView>& view : adMob.views) view->OnAdPaid.Raise(sdk::AdValue{2000, "USD"});
    EXPECT_EQ(attribution.adImpressions.size(), reported ? 3u : 0u) << "two banners and the rectangle";
    // The old manager has to be gone before the next round builds its own, because a second
    // manager removes itself while a first one lives.
    world.Destroy(manager.gameObject());
    Frames(1);
  }
}

// A revenue no impression can earn is reported as 0, with a warning; the impression still
// counts.
TEST_F(RevenueTest, NegativeOrAbsurdRevenueIsReportedAsNothing) {
  AdsManager& manager = StartWithMax();
  // One value below zero, one far too large, and the two that are not finite. NaN fails every
  // ordinary comparison, so a plain range test written as "too small or too large" would let it
  // through.
  for (double revenue : {-0.5, 1e9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(revenue);
    attribution.adImpressions.clear();
    log.Clear();
    max.Interstitial.OnAdRevenuePaidEvent.Raise("inter-unit", Impression(revenue));
    EXPECT_EQ(ValueOfLastImpression(), 0);
    ASSERT_EQ(attribution.adImpressions.size(), 1u);
    EXPECT_EQ(attribution.adImpressions[0].ecpm, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AdsManager: SandboxNetwork reported a revenue of " +
                                                            fmt::format("{}", revenue) +
                                                            " USD for one impression; reported as 0"));
  }
  EXPECT_EQ(manager.InterstitialImpCount, 4);
  attribution.adImpressions.clear();
  // The AdMob path has the same guard: without it, -3000 would be recorded as an eCPM of -3.
  manager.onAdmobBanner1AdRevenuePaidEventBothFirebaseSolar(sdk::AdValue{-3000, "USD"});
  EXPECT_EQ(attribution.adImpressions.at(0).ecpm, 0);
}

TEST_F(RevenueTest, TheRewardedPaidEventOfItsOwnDoesNothing) {
  AdsManager& manager = StartWithMax();
  // Calls the handler directly, not through the MAX event, to show that it adds neither an event
  // nor a count of its own.
  manager.OnRewardedAdRevenuePaidEvent("reward-unit", Impression(0.1));
  EXPECT_TRUE(events.sent.empty());
  EXPECT_EQ(manager.RewardedImpCount, 0);
}

}  // namespace
}  // namespace game::test
