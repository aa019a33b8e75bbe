/*
 * Checks the sandbox ad settings: their defaults and how Apply reads a textual key and value. A
 * key may end in a format name to narrow it, and a refused pair returns false, explains itself and
 * leaves the settings as they were.
 */
#include <gtest/gtest.h>

#include "sdk/ads/SandboxAdSettings.h"

namespace sdk {
namespace {

TEST(SandboxAdSettingsTest, TheDefaultsFillAfterOneSecondAndRewardAfterFive) {
  const SandboxAdSettings settings;
  for (const AdFormatSettings& format : settings.formats) {
    EXPECT_EQ(format.fillRate, 1);
    EXPECT_EQ(format.latencySeconds, 1);
    EXPECT_FALSE(format.errorCode);
    EXPECT_GT(format.revenue, 0);
  }
  EXPECT_EQ(settings.rewardedSeconds, 5);
}

TEST(SandboxAdSettingsTest, AKeyWithoutAFormatSetsEveryFormat) {
  SandboxAdSettings settings;
  ASSERT_TRUE(settings.Apply("ads.latency", "2.5"));
  // The order matters: a key without a format overwrites every format, so applying the general one
  // last would undo this.
  ASSERT_TRUE(settings.Apply("ads.latency.app_open", "0"));
  for (AdFormat format : {AdFormat::Banner, AdFormat::MediumRectangle, AdFormat::Interstitial, AdFormat::Rewarded,
                          AdFormat::RewardedInterstitial}) {
    EXPECT_EQ(settings[format].latencySeconds, 2.5) << AdFormatName(format);
  }
  EXPECT_EQ(settings[AdFormat::AppOpen].latencySeconds, 0);
}

TEST(SandboxAdSettingsTest, EachSettingTakesItsValues) {
  struct Case {
    const char* key;
    const char* value;
    bool taken;
  };
  // The pairs mark the edges: a fill rate lies within 0 to 1, error codes are whole numbers and
  // may be negative, revenue may be negative but must be finite, and words are matched by case.
  // The seed 4294967295 is the largest unsigned 32-bit value.
  const Case cases[] = {
      {"ads.fill.interstitial", "0.5", true},   {"ads.fill", "1", true},
      {"ads.fill", "1.5", false},               {"ads.fill", "-0.1", false},
      {"ads.fill.inter", "0.5", false},         {"ads.fill.", "0.5", false},
      {"ads.latency.banner", "601", false},     {"ads.latency.banner", "nan", false},
      {"ads.error.rewarded", "-5001", true},    {"ads.error.rewarded", "3.5", false},
      {"ads.revenue.mrec", "-2", true},         {"ads.revenue.mrec", "inf", false},
      {"ads.rewarded_seconds", "0", true},      {"ads.show_seconds", "", false},
      {"ads.seed", "4294967295", true},         {"ads.seed", "-1", false},
      {"ads.close", "end", true},               {"ads.close", "never", false},
      {"ads.consent", "decline", true},         {"ads.consent", "yes", false},
      {"ads.region", "eea", true},              {"ads.region", "EEA", false},
      {"ads.speed", "1", false},
  };
  for (const Case& c : cases) {
    SandboxAdSettings settings;
    std::string why;
    EXPECT_EQ(settings.Apply(c.key, c.value, &why), c.taken) << c.key << "=" << c.value;
    // The reason is filled in exactly when the value is refused.
    EXPECT_EQ(why.empty(), c.taken) << c.key << "=" << c.value;
  }
}

TEST(SandboxAdSettingsTest, ARefusedValueChangesNothing) {
  SandboxAdSettings settings;
  // The reason argument may be left out.
  EXPECT_FALSE(settings.Apply("ads.fill", "2"));
  EXPECT_EQ(settings[AdFormat::Rewarded].fillRate, 1);
}

}  // namespace
}  // namespace sdk
