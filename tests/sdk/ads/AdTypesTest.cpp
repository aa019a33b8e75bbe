/*
 * Checks that ad format names survive the trip through AdFormatName and ParseAdFormat, and that
 * both error types print their code and message.
 */
#include <gtest/gtest.h>

#include "sdk/ads/AdMob.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/Consent.h"
#include "sdk/ads/Max.h"

namespace sdk {
namespace {

TEST(AdFormatNameTest, EveryFormatReadsBackFromItsName) {
  for (AdFormat format : {AdFormat::Banner, AdFormat::MediumRectangle, AdFormat::Interstitial, AdFormat::Rewarded,
                          AdFormat::RewardedInterstitial, AdFormat::AppOpen}) {
    // For the other formats a parse that reports success without writing would be caught by this
    // starting value.
    AdFormat read = AdFormat::Banner;
    ASSERT_TRUE(ParseAdFormat(AdFormatName(format), read)) << AdFormatName(format);
    EXPECT_EQ(read, format);
  }
}

TEST(AdFormatNameTest, UnknownNamesAreRefusedAndLeaveTheFormatAlone) {
  // Matching is exact: a capital, a shortened name, a hyphen or a trailing space is enough to
  // refuse.
  for (const char* name : {"", "Banner", "inter", "app-open", "rewarded "}) {
    AdFormat read = AdFormat::AppOpen;
    EXPECT_FALSE(ParseAdFormat(name, read)) << name;
    EXPECT_EQ(read, AdFormat::AppOpen);
  }
}

TEST(AdErrorTextTest, CarriesCodeAndMessage) {
  EXPECT_EQ((AdError{3, "No fill."}.ToString()), "AdError(Code: 3, Message: No fill.)");
  EXPECT_EQ((FormError{2, "Offline"}.ToString()), "FormError(Code: 2, Message: Offline)");
}

}  // namespace
}  // namespace sdk
