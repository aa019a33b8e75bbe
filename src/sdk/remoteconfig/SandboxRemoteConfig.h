#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/remoteconfig/RemoteConfig.h"

namespace engine {
class HttpClient;
class PlayerPrefs;
}  // namespace engine

namespace sdk {

// The remote configuration service, standing in for the real one: it fetches a JSON object
// of keys and values from `url` (http://, https:// or file://) and keeps the activated
// values in the preferences, so later launches read them with source Remote until another
// activation replaces them. Without a url every fetch fails.
class SandboxRemoteConfig final : public RemoteConfig {
 public:
  struct Settings {
    std::string url;
    double connectTimeoutSeconds = 5;
    double timeoutSeconds = 10;
  };
  // Where the activated values are kept between launches.
  static constexpr std::string_view kActivatedKey = "RemoteConfig.activated";

  // `now` gives seconds on any steady clock, for the fetch's cache expiration.
  SandboxRemoteConfig(Settings settings, engine::HttpClient& http, engine::PlayerPrefs& prefs,
                      std::function<double()> now);
  ~SandboxRemoteConfig() override;
  SandboxRemoteConfig(const SandboxRemoteConfig&) = delete;
  SandboxRemoteConfig& operator=(const SandboxRemoteConfig&) = delete;

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void Fetch(double cacheExpirationSeconds, std::function<void(bool succeeded)> done) override;
  void Activate(std::function<void(bool changed)> done) override;
  ConfigValue GetValue(std::string_view key) const override;
  // The app's own values, reported with source Default for keys the server did not set.
  void SetDefaults(std::map<std::string, std::string, std::less<>> defaults);

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  void LoadActivated();

  Settings settings_;
  engine::HttpClient& http_;
  engine::PlayerPrefs& prefs_;
  std::function<double()> now_;
  std::optional<double> lastFetchAt_;
  std::optional<Values> fetched_;
  Values activated_;
  Values defaults_;
  std::vector<std::thread> checks_;
};

// Reads a remote document: a JSON object whose values are booleans, numbers or strings,
// each kept as the text the service reads it from. Other values are left out with a
// warning; anything that is not such an object is refused with one (nullopt).
std::optional<std::map<std::string, std::string, std::less<>>> ReadRemoteDocument(std::string_view document);

}  // namespace sdk
