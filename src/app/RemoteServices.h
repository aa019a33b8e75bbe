#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Services.h"
#include "platform/Stopwatch.h"

namespace engine {
class HttpClient;
class PlayerPrefs;
}  // namespace engine

namespace sdk {
class SandboxRemoteConfig;
}  // namespace sdk

namespace app {

// The run's remote configuration service, from the settings remote.url (the remote
// document: http://, https:// or file://) and remote.probe_url (where the start-up asks
// whether the network is there; the document's host unless told).
class RemoteServices {
 public:
  struct Settings {
    std::string url;
    std::string probeUrl;
  };

  // The document comes through `http`; the preferences keep the activated values. Both must
  // outlive this.
  RemoteServices(const Settings& settings, engine::HttpClient& http, engine::PlayerPrefs& prefs);
  ~RemoteServices();
  RemoteServices(const RemoteServices&) = delete;
  RemoteServices& operator=(const RemoteServices&) = delete;

  // Hands them to the game beside the run's other outside services.
  void AddTo(game::OutsideServices& outside) const;

 private:
  engine::HttpClient& http_;
  std::unique_ptr<sdk::SandboxRemoteConfig> remoteConfig_;
  platform::Stopwatch clock_;
  std::string reachabilityUrl_;
};

// The probe's address for a document: the root of its web site, or for a file the file
// itself; empty for no document.
std::string ReachabilityUrlFor(std::string_view documentUrl);

}  // namespace app
