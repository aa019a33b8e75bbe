/*
 * Registers a read-only console command that prints a snapshot of the ads manager. The handler
 * rejects arguments, looks up the manager and hands it to a helper that prints one line per
 * network and format. It then adds the app-open lock-out, the impression counts, the pacing time
 * and the ad-removal state. Nothing here loads or shows an ad.
 */
#include "ads/AdsCommands.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "ads/AdsManager.h"
#include "engine/console/Console.h"
#include "game/Services.h"

namespace game {
namespace {

std::string Line(std::string_view what, bool loaded, bool showing, std::string_view loadedWord = "loaded") {
  // The "not ..." text is a temporary that the conditional turns into a view, so it must be
  // formatted within this same statement. With "created", true and false the result ends in
  // "created, not showing".
  return fmt::format("{}: {}, {}", what, loaded ? loadedWord : "not " + std::string(loadedWord),
                     showing ? "showing" : "not showing");
}

void PrintNetworks(engine::Console& console, const AdsManager& ads) {
  const AdsManager::OnScreen& shown = ads.onScreen();
  console.Print(Line("AdMob interstitial", bool(ads.admobInterstitial), shown.admobInterstitial));
  console.Print(Line("AdMob rewarded", bool(ads.admobRewardedAd), shown.admobRewarded));
  console.Print(Line("AdMob app-open", bool(ads.admobAppOpenAd), shown.admobAppOpen));
  console.Print(Line("AdMob banner 1", bool(ads.admobBannerView1), shown.admobBanner1, "created"));
  console.Print(Line("AdMob banner 2", bool(ads.admobBannerView2), shown.admobBanner2, "created"));
  console.Print(Line("AdMob medium rectangle", ads.isMediumRectCreated, shown.admobMediumRect));
  // Without MAX this is null, and the short-circuit tests below print "not ready" instead of
  // calling through it.
  const sdk::MaxSdk* max = Services::Outside().max;
  const AdUnitId& units = *ads.maxID;
  console.Print(Line("MAX interstitial", max && max->IsInterstitialReady(units.InterstitialadUnitId),
                     shown.maxInterstitial, "ready"));
  console.Print(Line("MAX rewarded", max && max->IsRewardedAdReady(units.RewardadUnitId), shown.maxRewarded, "ready"));
  console.Print(Line("MAX app-open", max && max->IsAppOpenAdReady(units.AppOpenAdUnitId), shown.maxAppOpen, "ready"));
  console.Print(Line("MAX banner", ads.MaxBannerADLoaded, shown.maxBanner));
  console.Print(Line("MAX medium rectangle", ads.MaxMRecADLoaded, shown.maxMRec));
}

}  // namespace

void RegisterAdsCommands(engine::Console& console) {
  console.Register("ads", "", [&console](const engine::CommandArgs& args) {
    if (args.count() != 0) return engine::CommandOutcome::Fail("usage: ads");
    // Looked up on each call, so the command can be registered before a manager exists.
    const AdsManager* ads = AdsManager::Instance();
    if (!ads) return engine::CommandOutcome::Fail("this run has no ads manager");
    PrintNetworks(console, *ads);
    // The lock-out is off only when the flag is true and no timers run: true with a count of 2
    // still prints "on".
    console.Print(fmt::format("app-open lock-out: {} (AllowedToShowAppOpenAd = {}, AppOpenCalls = {})",
                              ads->AppOpenUnlocked() ? "off" : "on", ads->AllowedToShowAppOpenAd, ads->AppOpenCalls));
    console.Print(fmt::format(
        "impressions: banner {}, medium rectangle {}, interstitial {}, rewarded {}, app-open {}", ads->BannerImpCount,
        ads->MRECImpCount, ads->InterstitialImpCount, ads->RewardedImpCount, ads->AppOpenImpCount));
    console.Print(fmt::format("lastInterstitialTime = {:.3f}", ads->lastInterstitialTime));
    console.Print(fmt::format("ads removed: {}", ads->AreAdsRemoved() ? "yes" : "no"));
    return engine::CommandOutcome::Done();
  });
}

}  // namespace game
