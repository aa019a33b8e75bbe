// Revenue reports of every paid impression: MAX impressions go to the analytics service as
// "ad_impression" and to the attribution service per format; AdMob impressions, where
// their reporting is on, to the attribution service only.
//
// A network that reports a revenue no impression can earn (negative, not a number, or above
// kMostBelievableRevenue) has its impression reported all the same, with revenue 0 and a
// warning: the impression happened, its value is not to be trusted, and one bad report must
// not skew the measured income.
#include <fmt/format.h>

#include <cmath>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "game/Services.h"
#include "remote/EditorLogger.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/Attribution.h"

namespace game {
namespace {

// US dollars for one impression; real ones pay a few cents at most.
constexpr double kMostBelievableRevenue = 10.0;
constexpr double kMicrosPerUnit = 1'000'000.0;

// The app-open, rewarded, interstitial, banner and medium-rectangle codes of the
// attribution record.
constexpr int kAppOpenCode = 0;
constexpr int kRewardedCode = 1;
constexpr int kInterstitialCode = 3;
constexpr int kBannerCode = 5;
constexpr int kMediumRectangleCode = 10;

double BelievableRevenue(double revenue, std::string_view source) {
  if (std::isfinite(revenue) && revenue >= 0 && revenue <= kMostBelievableRevenue) return revenue;
  engine::Log::Warning(fmt::format("AdsManager: {} reported a revenue of {} USD for one impression; reported as 0",
                                   source, revenue));
  return 0;
}

}  // namespace

void AdsManager::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const sdk::MaxAdInfo& impressionData) {
  sdk::EventAnalytics* analytics = Services::Outside().eventAnalytics;
  if (!analytics) return;
  const double revenue = BelievableRevenue(impressionData.revenue, impressionData.networkName);
  // Half the reported revenue is what the game counts as its own.
  const sdk::EventParameters parameters = {
      {"ad_platform", std::string("AppLovin")},
      {"ad_source", impressionData.networkName},
      {"ad_unit_name", impressionData.adUnitIdentifier},
      {"ad_format", impressionData.adFormat},
      {"value", revenue * 0.5},
      {"currency", std::string("USD")},
  };
  analytics->LogEvent("impressionCall");
  analytics->LogEvent("ad_impression", parameters);
}

void AdsManager::onBannerAdRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo) {
  ReportMaxImpression(adUnitid, adInfo, BannerImpCount, "Banner", kBannerCode);
}

void AdsManager::onMediumRectangleRevenuePaidEventSolarSDK(const std::string& adUnitid,
                                                           const sdk::MaxAdInfo& adInfo) {
  ReportMaxImpression(adUnitid, adInfo, MRECImpCount, "Medium Rectangle", kMediumRectangleCode);
}

void AdsManager::onInterstitialRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo) {
  ReportMaxImpression(adUnitid, adInfo, InterstitialImpCount, "Interstitial", kInterstitialCode);
}

void AdsManager::OnRewardedAdRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo) {
  ReportMaxImpression(adUnitid, adInfo, RewardedImpCount, "Rewarded", kRewardedCode);
}

void AdsManager::OnAppOpenRevenuePaidEventSolarSDK(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo) {
  ReportMaxImpression(adUnitid, adInfo, AppOpenImpCount, "AppOpen", kAppOpenCode);
}

void AdsManager::ReportMaxImpression(const std::string& adUnitid, const sdk::MaxAdInfo& adInfo, int& counter,
                                     std::string_view format, int adType) {
  ++counter;
  EditorLogger::Log(fmt::format("{} ad revenue paid", format));
  EditorLogger::Log(fmt::format("{} ad record an impression{}", format, counter));
  const double revenue = BelievableRevenue(adInfo.revenue, adInfo.networkName);
  ReportAttribution(adInfo.networkName, "MAX", adUnitid, adType, revenue * 1000);
}

void AdsManager::onAdmobBanner1AdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value) {
  admobSolarSDKEvent(admobBannerAdUnitId1, value);
}

void AdsManager::onAdmobBanner2AdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value) {
  admobSolarSDKEvent(admobBannerAdUnitId2, value);
}

void AdsManager::onAdmobBigBannerAdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value) {
  admobSolarSDKEvent(admobMediumRectAdUnitId, value);
}

void AdsManager::onAdmobFallBackInterstitialAdRevenuePaidEventBothFirebaseSolar(const sdk::AdValue& value) {
  admobSolarSDKEvent(admobInterstitialAdUnitId, value);
}

// Every AdMob impression counts as a banner one, the interstitial's too; no analytics event
// is sent for them.
void AdsManager::admobSolarSDKEvent(const std::string& adUnitid, const sdk::AdValue& value) {
  ++BannerImpCount;
  EditorLogger::Log("Banner ad revenue paid");
  EditorLogger::Log(fmt::format("Banner ad record an impression{}", BannerImpCount));
  const double revenue = BelievableRevenue(double(value.valueMicros) / kMicrosPerUnit, "AdMob");
  // Millionths of a unit over a thousand impressions: the value in millionths / 1000.
  ReportAttribution("AdMob", "Google", adUnitid, kBannerCode, revenue * kMicrosPerUnit / 1000);
}

void AdsManager::ReportAttribution(std::string_view adPlatform, std::string_view mediationPlatform,
                                   const std::string& adUnitId, int adType, double ecpm) {
  sdk::Attribution* attribution = Services::Outside().attribution;
  if (!attribution) return;
  sdk::AdImpressionRecord impression;
  impression.adPlatform = adPlatform;
  impression.mediationPlatform = mediationPlatform;
  impression.adUnitId = adUnitId;
  impression.adType = adType;
  impression.ecpm = ecpm;
  impression.currency = "USD";
  impression.rendered = true;
  attribution->TrackAdImpression(impression);
}

}  // namespace game
