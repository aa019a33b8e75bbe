/*
 * Serves configuration values that move through three steps. Fetch puts the server's document in
 * fetched_, Activate moves it to activated_ and saves it in the preferences, and GetValue looks
 * there first and in the defaults second. A fetched document therefore changes no value until
 * Activate is called. The constructor loads the values saved by an earlier activation, so they are
 * there before any fetch.
 */
#include "sdk/remoteconfig/SandboxRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/prefs/PlayerPrefs.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

// Numbers and booleans keep their JSON spelling, so 5 becomes "5" and true becomes "true". Null,
// arrays and objects give nothing, and ReadRemoteDocument then leaves out that key alone.
std::optional<std::string> TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean() || value.is_number()) return value.dump();
  return std::nullopt;
}

// Cut to the first 60 bytes, so a long key cannot fill the log.
std::string Quoted(std::string_view text) { return "'" + std::string(text.substr(0, 60)) + "'"; }

}  // namespace

std::optional<std::map<std::string, std::string, std::less<>>> ReadRemoteDocument(std::string_view document) {
  const Json parsed = Json::parse(document, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    engine::Log::Warning("Remote values: the document is not JSON; the values stay as they were");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    engine::Log::Warning("Remote values: the document is not a JSON object; the values stay as they were");
    return std::nullopt;
  }
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : parsed.items()) {
    if (std::optional<std::string> text = TextOf(value)) {
      values.emplace(key, std::move(*text));
    } else {
      engine::Log::Warning("Remote values: " + Quoted(key) + " is not a boolean, number or string; it is left out");
    }
  }
  return values;
}

SandboxRemoteConfig::SandboxRemoteConfig(Settings settings, engine::HttpClient& http, engine::PlayerPrefs& prefs,
                                         std::function<double()> now)
    : settings_(std::move(settings)), http_(http), prefs_(prefs), now_(std::move(now)) {
  LoadActivated();
}

SandboxRemoteConfig::~SandboxRemoteConfig() {
  // A std::thread destroyed while still joinable ends the program, so each check is joined here,
  // which waits for its callback to return.
  for (std::thread& check : checks_) check.join();
}

void SandboxRemoteConfig::LoadActivated() {
  if (!prefs_.HasKey(kActivatedKey)) return;
  const Json stored = Json::parse(prefs_.GetString(kActivatedKey), nullptr, false);
  // Damaged text leaves activated_ empty, so keys fall back to their defaults; the text itself
  // stays stored until the next activation overwrites it.
  if (stored.is_discarded() || !stored.is_object()) {
    engine::Log::Warning("Remote values: the kept values are damaged; they are dropped");
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) activated_.emplace(key, value.get<std::string>());
  }
}

void SandboxRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
  checks_.emplace_back([done = std::move(done)] { done(DependencyStatus::Available); });
}

void SandboxRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(bool)> done) {
  // With a fetch at 100 s and an expiration of 60, a call at 130 succeeds at once and one at 160
  // asks the server again. An expiration of 0 asks every time.
  if (lastFetchAt_ && now_() - *lastFetchAt_ < cacheExpirationSeconds) {
    done(true);
    return;
  }
  if (settings_.url.empty()) {
    done(false);
    return;
  }
  engine::HttpRequest request;
  request.url = settings_.url;
  request.connectTimeoutSeconds = settings_.connectTimeoutSeconds;
  request.timeoutSeconds = settings_.timeoutSeconds;
  // The handler works through `this`, so this object must still exist when the reply arrives.
  http_.Send(std::move(request), [this, done = std::move(done)](engine::HttpResponse response) {
    if (!response.ok()) {
      engine::Log::Warning("Remote values: the fetch failed: " + response.error);
      done(false);
      return;
    }
    fetched_ = ReadRemoteDocument(response.body);
    // The time moves only for a document that could be read, so a bad reply does not count as a
    // fresh fetch.
    if (fetched_) lastFetchAt_ = now_();
    done(fetched_.has_value());
  });
}

void SandboxRemoteConfig::Activate(std::function<void(bool)> done) {
  if (!fetched_) {
    done(false);
    return;
  }
  // Compared before the move below takes the fetched values away.
  const bool changed = *fetched_ != activated_;
  // The new document replaces the old one whole: a key it no longer has goes back to its default.
  activated_ = std::move(*fetched_);
  fetched_.reset();
  prefs_.SetString(kActivatedKey, Json(activated_).dump());
  prefs_.Save();
  done(changed);
}

ConfigValue SandboxRemoteConfig::GetValue(std::string_view key) const {
  // A key the server set to empty text still counts as Remote and hides the default.
  if (const auto found = activated_.find(key); found != activated_.end()) return {ValueSource::Remote, found->second};
  if (const auto found = defaults_.find(key); found != defaults_.end()) return {ValueSource::Default, found->second};
  return {ValueSource::Static, ""};
}

void SandboxRemoteConfig::SetDefaults(std::map<std::string, std::string, std::less<>> defaults) {
  defaults_ = std::move(defaults);
}

}  // namespace sdk
