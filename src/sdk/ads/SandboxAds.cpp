/*
 * Puts together the sandbox ad services of one world and gives the console an `ad` command to act
 * on them. The constructor builds the shared parts first, then the networks and the consent
 * service on top of them. A command's first word picks a handler, which checks its other words
 * and, where it matters, the state of the screen, and answers a wrong request with a failure text.
 * The handlers work on the same overlay, banner layer, dialog and settings as the networks do.
 */
#include "sdk/ads/SandboxAds.h"

#include <fmt/format.h>

#include "engine/console/Console.h"

#include <memory>
#include <vector>

namespace sdk {

// Members are initialised in the order the class declares them. settings_ comes first, and the
// later initialisers read it, not the parameter, which has been moved from. runtime_ keeps
// references to the parts before it, and the three services take runtime_ as they are built, so
// moving a declaration can break the start-up.
SandboxAds::SandboxAds(engine::World& world, SandboxAdSettings settings, engine::PlayerPrefs* deviceStore)
    : settings_(std::move(settings)),
      clock_(world),
      dice_(settings_.seed),
      overlay_(world, settings_.close == AdCloseRule::AtEnd),
      banners_(world),
      consentDialog_(world, clock_, settings_.consent),
      runtime_{world, clock_, settings_, dice_, overlay_, banners_, consentDialog_, deviceStore},
      adMob_(runtime_),
      max_(runtime_),
      consent_(runtime_) {}

namespace {

// The word at `index` after the command's name, or empty text.
std::string_view Word(const engine::CommandArgs& args, int index) {
  // A missing word is handled as a wrong one: `ad fill banner` gives an empty rate, which Apply
  // refuses.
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
  // An empty format makes the key "ads.fill.", which is refused, so the command cannot set all
  // formats at once.
  if (!IsPerFormatAdKey("ads.fill", "ads.fill." + format)) {
    return engine::CommandOutcome::Fail(
        "ad fill needs a format: banner, mrec, interstitial, rewarded, rewarded_interstitial or app_open");
  }
  std::string why;
  // The key has passed already, so only the rate can be at fault here.
  if (!ads.settings().Apply("ads.fill." + format, rate, &why)) {
    return engine::CommandOutcome::Fail("ad fill needs a rate from 0 to 1");
  }
  console.Print(fmt::format("{} ads fill {}", format, rate));
  return engine::CommandOutcome::Done();
}

// Cards the console put up to look at, until `ad preview off`.
struct Previews {
  std::vector<BannerLayer::BannerId> cards;
};

void Preview(SandboxAds& ads, Previews& previews, AdFormat format, const char* network) {
  switch (format) {
    case AdFormat::Banner:
      for (engine::Vector2 corner : {engine::Vector2(0, 1), engine::Vector2(1, 1)}) {
        previews.cards.push_back(ads.banners().Add(network, AdFormat::Banner, kBannerSize, corner));
      }
      break;
    case AdFormat::MediumRectangle:
      previews.cards.push_back(ads.banners().Add(network, format, kMediumRectangleSize, {0, 0}));
      break;
    default:
      ads.overlay().Show({network, "", format, ads.settings().CountdownOf(format)}, {});
      return;
  }
  for (BannerLayer::BannerId card : previews.cards) ads.banners().Draw(card, true);
}

void EndPreviews(SandboxAds& ads, Previews& previews) {
  for (BannerLayer::BannerId card : previews.cards) ads.banners().Remove(card);
  // Cleared so that a second `off` does not remove the same ids again.
  previews.cards.clear();
  ads.overlay().Close();
}

// `ad preview FORMAT [admob|max]`: the format as the player would see it, without any
// network or its events, to look at; `ad preview consent`: the consent dialog.
engine::CommandOutcome PreviewAd(SandboxAds& ads, Previews& previews, const engine::CommandArgs& args) {
  const std::string format(Word(args, 1));
  if (format == "off") {
    EndPreviews(ads, previews);
    return engine::CommandOutcome::Done();
  }
  if (format == "consent") {
    ads.consentDialog().Ask({"Midnight Slice", "A preview of the consent dialog: nothing is decided by it."}, {});
    return engine::CommandOutcome::Done();
  }
  AdFormat chosen = AdFormat::Banner;
  if (!ParseAdFormat(format, chosen)) return engine::CommandOutcome::Fail("ad preview needs a format or off");
  const std::string_view network = Word(args, 2);
  if (!network.empty() && network != "admob" && network != "max") {
    return engine::CommandOutcome::Fail("ad preview takes admob or max");
  }
  // Only the full-screen formats need the overlay; banner cards can be previewed while an ad is
  // up.
  if (ads.overlay().isUp() && chosen != AdFormat::Banner && chosen != AdFormat::MediumRectangle) {
    return engine::CommandOutcome::Fail("a full-screen ad is up already");
  }
  Preview(ads, previews, chosen, network == "max" ? SandboxMax::kName : SandboxAdMob::kName);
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
  // Shared with the registered command, so the list of cards outlives this call and carries over
  // from one command to the next. The console and the ads are held by reference and must live as
  // long as the command can run.
  auto previews = std::make_shared<Previews>();
  const char* usage = "close|watch|fill FORMAT RATE|consent yes|no|preview FORMAT [admob|max]|preview consent|off";
  console.Register("ad", usage, [&console, &ads, previews](const engine::CommandArgs& args) {
    const std::string_view what = Word(args, 0);
    if (what == "close") return CloseAd(ads, false);
    if (what == "watch") return CloseAd(ads, true);
    if (what == "fill") return SetFill(console, ads, args);
    if (what == "consent") return AnswerConsent(ads, Word(args, 1));
    if (what == "preview") return PreviewAd(ads, *previews, args);
    return engine::CommandOutcome::Fail(
        "ad needs close, watch, fill FORMAT RATE, consent yes|no or preview FORMAT|consent|off");
  });
}

}  // namespace sdk
