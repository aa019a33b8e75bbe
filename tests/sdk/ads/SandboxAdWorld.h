#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/net/NetworkStatus.h"
#include "sdk/ads/SandboxAds.h"

namespace test {

// The device's network as a test sets it.
class SwitchedNetwork final : public engine::NetworkStatus {
 public:
  bool online = true;
  engine::NetworkReachability Reachability() const override {
    return online ? engine::NetworkReachability::Reachable : engine::NetworkReachability::NotReachable;
  }
};

// What a test heard, in order: the game's application notices and the networks' events.
struct AdJournal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  int Count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
};

// Notes the application notices the game's behaviours receive.
class NoticeListener final : public engine::Behaviour {
 public:
  AdJournal* journal = nullptr;
  void OnApplicationPause(bool paused) override { journal->Add(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { journal->Add(focused ? "focus" : "focus lost"); }
};

// A world with the sandbox networks in it, stepped a frame of 1/60 s at a time.
class SandboxAdWorld {
 public:
  explicit SandboxAdWorld(sdk::SandboxAdSettings settings = {}, engine::PlayerPrefs* deviceStore = nullptr) {
    auto switched = std::make_unique<SwitchedNetwork>();
    network = switched.get();
    world.AddService<engine::NetworkStatus>(std::move(switched));
    ads = &world.AddService(std::make_unique<sdk::SandboxAds>(world, std::move(settings), deviceStore));
    world.CreateGameObject("Listener").AddComponent<NoticeListener>().journal = &journal;
  }

  // Frames until `seconds` of unscaled time have passed.
  void Run(double seconds) {
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
  }

  engine::World world;
  SwitchedNetwork* network = nullptr;
  sdk::SandboxAds* ads = nullptr;
  AdJournal journal;
};

}  // namespace test
