#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// What the service knows of how the game was installed: text keys, each value in its text
// form ("channel_id" holds an integer's text, -1 for an install that came by itself).
using AttributionRecord = std::map<std::string, std::string, std::less<>>;

// The codes the service hands its notifications.
namespace AttributionCode {
inline constexpr int kSuccess = 0;
// Initialisation with no application key: the service stays off.
inline constexpr int kNoAppKey = 101;
// The service is on but holds no attribution for this install.
inline constexpr int kNoAttribution = 102;
}  // namespace AttributionCode

// How the game starts the service. Whatever is not set stays off, 0 or empty.
struct AttributionOptions {
  // The service's own log lines; they never carry the application key.
  bool enableLog = false;
  // Once the service is started, with a code: kSuccess or why it could not start.
  std::function<void(int code)> initCallback;
  // When the attribution request is answered: kSuccess and the record, or an error code and
  // no record.
  std::function<void(int errorCode, const std::optional<AttributionRecord>& record)> attributionCallback;
};

// The service's remote-configuration feature, started with it.
struct AttributionRemoteConfigOptions {
  bool enable = false;
  std::map<std::string, std::string, std::less<>> customProperties;
};

// One paid ad impression, in the fields and order of the service's record.
struct AdImpressionRecord {
  std::string adPlatform;
  std::string mediationPlatform;
  std::string adAppId;
  std::string adUnitId;
  // App-open 0, rewarded 1, interstitial 3, banner 5, medium rectangle 10.
  int adType = 0;
  // What a thousand impressions like this one pay.
  double ecpm = 0;
  std::string currency;
  bool rendered = false;
  std::map<std::string, std::string, std::less<>> customProperties;
  std::string checkId;
};

// The install-attribution service as the game uses it.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void PreInitialize(std::string_view appKey) = 0;
  virtual void Initialize(std::string_view appKey, const AttributionOptions& options,
                          const AttributionRemoteConfigOptions& remoteConfigOptions) = 0;
  // The attribution the service holds at this moment, if any.
  virtual std::optional<AttributionRecord> GetAttribution() const = 0;
  // Reports one paid ad impression.
  virtual void TrackAdImpression(const AdImpressionRecord& impression) = 0;
};

// Reads an attribution record: a JSON object, each value kept as its text (strings as they
// are, numbers and booleans as written, null as empty text, arrays and objects as JSON).
// Anything that is not a JSON object is refused with one warning (nullopt).
std::optional<AttributionRecord> ReadAttributionRecord(std::string_view document);

// The record as one line of JSON text, its values as strings.
std::string AttributionRecordText(const AttributionRecord& record);

}  // namespace sdk
