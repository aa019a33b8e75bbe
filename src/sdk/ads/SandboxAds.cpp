#include "sdk/ads/SandboxAds.h"

#include <fmt/format.h>

#include "engine/console/Console.h"

namespace sdk {

SandboxAds::SandboxAds(engine::World& world, SandboxAdSettings settings)
    : settings_(std::move(settings)),
      clock_(world),
      dice_(settings_.seed),
      overlay_(world, settings_.close == AdCloseRule::AtEnd),
      banners_(world),
      consentDialog_(world, clock_, settings_.consent),
      runtime_{world, clock_, settings_, dice_, overlay_, banners_, consentDialog_},
      adMob_(runtime_),
      max_(runtime_),
      consent_(runtime_) {}

namespace {

// The word at `index` after the command's name, or empty text.
std::string_view Word(const engine::CommandArgs& args, int index) {
  return index < args.count() ? std::string_view(args[index]) : std::string_view();
}

engine::CommandOutcome CloseAd(SandboxAds& ads, bool watched) {
  if (!ads.overlay().isUp()) return engine::CommandOutcome::Fail("no full-screen ad is up");
  if (watched) ads.overlay().WatchToEnd();
  else ads.overlay().Close();
  return engine::CommandOutcome::Done();
}

engine::CommandOutcome SetFill(engine::Console& console, SandboxAds& ads, const engine::CommandArgs& args) {
  const std::string format(Word(args, 1));
  const std::string rate(Word(args, 2));
  if (!IsPerFormatAdKey("ads.fill", "ads.fill." + format)) {
    return engine::CommandOutcome::Fail(
        "ad fill needs a format: banner, mrec, interstitial, rewarded, rewarded_interstitial or app_open");
  }
  std::string why;
  if (!ads.settings().Apply("ads.fill." + format, rate, &why)) {
    return engine::CommandOutcome::Fail("ad fill needs a rate from 0 to 1");
  }
  console.Print(fmt::format("{} ads fill {}", format, rate));
  return engine::CommandOutcome::Done();
}

engine::CommandOutcome AnswerConsent(SandboxAds& ads, std::string_view answer) {
  if (!ads.consentDialog().isUp()) return engine::CommandOutcome::Fail("no consent dialog is up");
  if (answer != "yes" && answer != "no") return engine::CommandOutcome::Fail("ad consent needs yes or no");
  ads.consentDialog().AnswerWith(answer == "yes");
  return engine::CommandOutcome::Done();
}

}  // namespace

void RegisterAdCommands(engine::Console& console, SandboxAds& ads) {
  console.Register("ad", "close|watch|fill FORMAT RATE|consent yes|no",
                   [&console, &ads](const engine::CommandArgs& args) {
                     const std::string_view what = Word(args, 0);
                     if (what == "close") return CloseAd(ads, false);
                     if (what == "watch") return CloseAd(ads, true);
                     if (what == "fill") return SetFill(console, ads, args);
                     if (what == "consent") return AnswerConsent(ads, Word(args, 1));
                     return engine::CommandOutcome::Fail("ad needs close, watch, fill FORMAT RATE or consent yes|no");
                   });
}

}  // namespace sdk
