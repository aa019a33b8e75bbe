#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

// Why an ad did not load or show: the network's numeric code and its message.
struct AdError {
  int code = 0;
  std::string message;
  // The error in one line of text, as the network writes it to a log.
  std::string ToString() const;
};

// The codes the first network's errors carry.
namespace AdErrorCode {
inline constexpr int kInternalError = 0;
inline constexpr int kInvalidRequest = 1;
inline constexpr int kNetworkError = 2;
inline constexpr int kNoFill = 3;
// A show asked of an ad that already showed, or while another full-screen ad is up.
inline constexpr int kAdAlreadyUsed = 19;
}  // namespace AdErrorCode

// How sure the network is of a paid value.
enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

// What one impression paid: millionths of the currency unit.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode = "USD";
  AdValuePrecision precision = AdValuePrecision::Unknown;
};

// The reward a rewarded ad reports as earned; the game decides what the player gets.
struct AdReward {
  std::string type;
  double amount = 0;
};

// A banner view's size in interface points.
struct AdSize {
  int width = 0;
  int height = 0;
  bool operator==(const AdSize&) const = default;
};

// The standard banner, 320 by 50.
inline constexpr AdSize kBannerSize{320, 50};
// The medium rectangle, 300 by 250.
inline constexpr AdSize kMediumRectangleSize{300, 250};

// Where the first network puts a banner view on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What a load asks for; the game sends a plain one.
struct AdRequest {
  std::vector<std::string> keywords;
};

// The ad formats, as the sandbox's settings and its overlay name them.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// "banner", "mrec", "interstitial", "rewarded", "rewarded_interstitial" or "app_open".
const char* AdFormatName(AdFormat format);
// The format of one of those names; false for any other text.
bool ParseAdFormat(const std::string& name, AdFormat& format);

}  // namespace sdk
