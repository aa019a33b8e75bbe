#include "app/RemoteServices.h"

#include "platform/net/HttplibClient.h"
#include "sdk/remoteconfig/SandboxRemoteConfig.h"

namespace app {

RemoteServices::RemoteServices(const Settings& settings, std::shared_ptr<engine::Mailbox> mailbox,
                               engine::PlayerPrefs& prefs)
    : http_(std::make_unique<platform::HttplibClient>(std::move(mailbox))),
      reachabilityUrl_(settings.probeUrl.empty() ? ReachabilityUrlFor(settings.url) : settings.probeUrl) {
  remoteConfig_ = std::make_unique<sdk::SandboxRemoteConfig>(sdk::SandboxRemoteConfig::Settings{settings.url}, *http_,
                                                            prefs, [this] { return clock_.Seconds(); });
}

// The service first: its requests go through the client.
RemoteServices::~RemoteServices() {
  remoteConfig_.reset();
  http_.reset();
}

void RemoteServices::AddTo(game::OutsideServices& outside) const {
  outside.http = http_.get();
  outside.remoteConfig = remoteConfig_.get();
  outside.reachabilityUrl = reachabilityUrl_;
}

std::string ReachabilityUrlFor(std::string_view documentUrl) {
  const std::size_t scheme = documentUrl.find("://");
  if (scheme == std::string_view::npos) return {};
  if (documentUrl.substr(0, scheme) == "file") return std::string(documentUrl);
  const std::size_t path = documentUrl.find_first_of("/?#", scheme + 3);
  return std::string(documentUrl.substr(0, path)) + "/";
}

}  // namespace app
