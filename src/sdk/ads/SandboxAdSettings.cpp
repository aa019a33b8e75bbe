/*
 * Reads the sandbox ads' settings from key and value text, and holds the defaults they start from.
 * Apply matches the key, has the value's check judge it and writes the field only after that, so a
 * refused pair changes nothing. The checks and Apply parse with the same two helpers, so a value
 * that was checked early is read the same way here. Pairs take effect in the order they come: a
 * bare key overwrites what a suffixed key set before it.
 */
#include "sdk/ads/SandboxAdSettings.h"

#include <charconv>
#include <cmath>

namespace sdk {

namespace {

// ForFormats changes only the formats listed here, for a suffixed key too, so a format added to
// AdFormat has to join this list and the formats array.
constexpr AdFormat kFormats[] = {AdFormat::Banner,   AdFormat::MediumRectangle,      AdFormat::Interstitial,
                                 AdFormat::Rewarded, AdFormat::RewardedInterstitial, AdFormat::AppOpen};

// Roughly what each format pays per impression, in US dollars.
constexpr double kDefaultRevenue[] = {0.0004, 0.0012, 0.008, 0.015, 0.012, 0.005};

// The longest latency or countdown a setting may ask for: ten minutes.
constexpr double kLongestSeconds = 600;

// The whole text must be one finite number: "0.5" passes, while "5s" leaves a rest, "1e999" is out
// of range and "inf" parses but is not finite.
std::optional<double> ReadNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Like ReadNumber, but for whole numbers: "1.5" stops at the point and is refused, as is a value
// too big for long long.
std::optional<long long> ReadWhole(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The formats a per-format key names: all of them for the bare key, one for a suffix.
bool FormatsOf(std::string_view base, std::string_view key, AdFormat& only, bool& all) {
  if (key == base) {
    all = true;
    return true;
  }
  // With base "ads.fill", the key "ads.fill." is too short, "ads.fillrate" has no dot at index 8,
  // and "ads.fill.rewarded" passes "rewarded" on to ParseAdFormat.
  if (key.size() <= base.size() + 1 || key.substr(0, base.size()) != base || key[base.size()] != '.') return false;
  all = false;
  return ParseAdFormat(std::string(key.substr(base.size() + 1)), only);
}

template <class Change>
bool ForFormats(SandboxAdSettings& settings, std::string_view base, std::string_view key, Change change) {
  AdFormat only = AdFormat::Banner;
  bool all = false;
  if (!FormatsOf(base, key, only, all)) return false;
  for (AdFormat format : kFormats) {
    if (all || format == only) change(settings[format]);
  }
  return true;
}

bool Refuse(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

}  // namespace

SandboxAdSettings::SandboxAdSettings() {
  // operator[] indexes by the enum's value, so kDefaultRevenue has to follow the order of
  // AdFormat.
  for (std::size_t i = 0; i < formats.size(); ++i) formats[i].revenue = kDefaultRevenue[i];
}

double SandboxAdSettings::CountdownOf(AdFormat format) const {
  const bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
  return rewarded ? rewardedSeconds : showSeconds;
}

bool IsPerFormatAdKey(std::string_view base, std::string_view key) {
  AdFormat only = AdFormat::Banner;
  bool all = false;
  return FormatsOf(base, key, only, all);
}

bool IsAdRate(std::string_view value) {
  const auto rate = ReadNumber(value);
  return rate && *rate >= 0 && *rate <= 1;
}

bool IsAdSeconds(std::string_view value) {
  const auto seconds = ReadNumber(value);
  return seconds && *seconds >= 0 && *seconds <= kLongestSeconds;
}

// The bounds fit an int, so Apply's cast loses nothing.
bool IsAdErrorCode(std::string_view value) {
  const auto code = ReadWhole(value);
  return code && *code >= -1'000'000 && *code <= 1'000'000;
}

bool IsAdRevenue(std::string_view value) { return ReadNumber(value).has_value(); }

// The top value is 4294967295, the largest a std::uint32_t holds; one more would wrap to 0 in
// Apply's cast.
bool IsAdSeed(std::string_view value) {
  const auto seed = ReadWhole(value);
  return seed && *seed >= 0 && *seed <= 0xFFFFFFFFLL;
}

bool IsAdCloseRule(std::string_view value) { return value == "player" || value == "end"; }

bool IsConsentAnswer(std::string_view value) { return value == "ask" || value == "accept" || value == "decline"; }

bool IsAdRegion(std::string_view value) { return value == "eea" || value == "other"; }

bool SandboxAdSettings::Apply(std::string_view key, std::string_view value, std::string* why) {
  const std::string refusal = std::string(key) + " does not take '" + std::string(value) + "'";
  if (IsPerFormatAdKey("ads.fill", key)) {
    if (!IsAdRate(value)) return Refuse(why, refusal);
    // The reader is dereferenced without a test because the check above has already parsed the
    // same text; the branches below rely on this too.
    return ForFormats(*this, "ads.fill", key, [&](AdFormatSettings& f) { f.fillRate = *ReadNumber(value); });
  }
  if (IsPerFormatAdKey("ads.latency", key)) {
    if (!IsAdSeconds(value)) return Refuse(why, refusal);
    return ForFormats(*this, "ads.latency", key, [&](AdFormatSettings& f) { f.latencySeconds = *ReadNumber(value); });
  }
  if (IsPerFormatAdKey("ads.error", key)) {
    if (!IsAdErrorCode(value)) return Refuse(why, refusal);
    return ForFormats(*this, "ads.error", key, [&](AdFormatSettings& f) { f.errorCode = int(*ReadWhole(value)); });
  }
  if (IsPerFormatAdKey("ads.revenue", key)) {
    if (!IsAdRevenue(value)) return Refuse(why, refusal);
    return ForFormats(*this, "ads.revenue", key, [&](AdFormatSettings& f) { f.revenue = *ReadNumber(value); });
  }
  if (key == "ads.rewarded_seconds" || key == "ads.show_seconds") {
    if (!IsAdSeconds(value)) return Refuse(why, refusal);
    (key == "ads.rewarded_seconds" ? rewardedSeconds : showSeconds) = *ReadNumber(value);
    return true;
  }
  if (key == "ads.seed") {
    if (!IsAdSeed(value)) return Refuse(why, refusal);
    // SandboxAds hands the seed, the close rule and the consent answer to its parts as it is
    // built, so these belong in the settings before that.
    seed = std::uint32_t(*ReadWhole(value));
    return true;
  }
  if (key == "ads.close") {
    if (!IsAdCloseRule(value)) return Refuse(why, refusal);
    close = value == "end" ? AdCloseRule::AtEnd : AdCloseRule::Player;
    return true;
  }
  if (key == "ads.consent") {
    if (!IsConsentAnswer(value)) return Refuse(why, refusal);
    consent = value == "accept"    ? ConsentAnswer::Accept
              : value == "decline" ? ConsentAnswer::Decline
                                   : ConsentAnswer::Ask;
    return true;
  }
  if (key == "ads.region") {
    if (!IsAdRegion(value)) return Refuse(why, refusal);
    inEea = value == "eea";
    return true;
  }
  return Refuse(why, "unknown ad setting '" + std::string(key) + "'");
}

}  // namespace sdk
