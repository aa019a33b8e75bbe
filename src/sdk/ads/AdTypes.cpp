/*
 * Converts ad formats to their names and back through one shared table, so the two directions
 * cannot disagree, and renders an ad error as text.
 */
#include "sdk/ads/AdTypes.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace sdk {

namespace {

constexpr std::array<std::pair<AdFormat, const char*>, 6> kFormatNames{{
    {AdFormat::Banner, "banner"},
    {AdFormat::MediumRectangle, "mrec"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::RewardedInterstitial, "rewarded_interstitial"},
    {AdFormat::AppOpen, "app_open"},
}};

}  // namespace

std::string AdError::ToString() const { return fmt::format("AdError(Code: {}, Message: {})", code, message); }

const char* AdFormatName(AdFormat format) {
  for (const auto& [known, name] : kFormatNames) {
    if (known == format) return name;
  }
  // Each of the six formats has a row, so only a value outside the enumeration gets here.
  return "banner";
}

// The match is exact, case included; on failure `format` keeps its earlier value.
bool ParseAdFormat(const std::string& name, AdFormat& format) {
  for (const auto& [known, knownName] : kFormatNames) {
    if (name == knownName) {
      format = known;
      return true;
    }
  }
  return false;
}

}  // namespace sdk
