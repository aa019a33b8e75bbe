/*
 * Builds the remote configuration service and lends it, with the HTTP client and a probe address,
 * to the game's outside services.
 */
#include "app/RemoteServices.h"

#include "sdk/remoteconfig/SandboxRemoteConfig.h"

namespace app {

RemoteServices::RemoteServices(const Settings& settings, engine::HttpClient& http, engine::PlayerPrefs& prefs)
    : http_(http),
      remoteConfig_(std::make_unique<sdk::SandboxRemoteConfig>(sdk::SandboxRemoteConfig::Settings{settings.url}, http,
                                                               prefs, [this] { return clock_.Seconds(); })),
      reachabilityUrl_(settings.probeUrl.empty() ? ReachabilityUrlFor(settings.url) : settings.probeUrl) {}

// Defined here because the unique_ptr's deleter needs the complete SandboxRemoteConfig, which the
// header only declares.
RemoteServices::~RemoteServices() = default;

void RemoteServices::AddTo(game::OutsideServices& outside) const {
  outside.http = &http_;
  outside.remoteConfig = remoteConfig_.get();
  outside.reachabilityUrl = reachabilityUrl_;
}

std::string ReachabilityUrlFor(std::string_view documentUrl) {
  const std::size_t scheme = documentUrl.find("://");
  if (scheme == std::string_view::npos) return {};
  if (documentUrl.substr(0, scheme) == "file") return std::string(documentUrl);
  // For "http" `scheme` is 4, so the search starts at 7, past "://"; with no match, npos keeps the
  // whole address.
  const std::size_t path = documentUrl.find_first_of("/?#", scheme + 3);
  return std::string(documentUrl.substr(0, path)) + "/";
}

}  // namespace app
