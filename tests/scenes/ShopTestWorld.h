#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/console/Console.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PlayerPreferenceManager.h"

namespace engine {
class Transform;
}  // namespace engine

namespace scenes::test {

// The world box around the shapes drawn for an item, its own and its children's: what the
// player sees of it, whatever its scale.
struct VisibleBounds {
  explicit VisibleBounds(const engine::Transform& item);
  engine::Vector3 size() const { return max - min; }

  engine::Vector3 min{0};
  engine::Vector3 max{0};
};

// The shop scene loaded in a world of its own, as the game runs it headless: stored
// preferences in memory (of a player who has rated), sounds recorded, and the console with the engine's, the input
// and the shop's commands.
class ShopWorld {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Started: the frame after the load, when every object has started. JustLoaded: the
  // moment the load completes, before any object has, as a script's first line sees it.
  enum class Begin { Started, JustLoaded };

  // `beforeLoad` sets up what the shop must find as it loads (stored values, services).
  explicit ShopWorld(Begin begin = Begin::Started, const std::function<void(ShopWorld&)>& beforeLoad = {});
  ~ShopWorld();
  ShopWorld(const ShopWorld&) = delete;
  ShopWorld& operator=(const ShopWorld&) = delete;

  void Frames(int count);
  void Seconds(double seconds);
  // The active object of that name; throws (failing the test) when there is none.
  engine::GameObject& Object(const std::string& name);
  // Runs one console line and lets the frames it asks for pass. Returns the error, or ""
  // when the command ran.
  std::string Run(const std::string& line);
  // The lines printed since the last call.
  std::vector<std::string> TakePrinted();

  // A player who has rated the game already: the rating prompt would stop the kitchen's
  // tests half a minute in.
  engine::MemoryPrefsStore store{{{"RateUsStatus", std::int32_t{5}}}};
  engine::PlayerPrefs prefs{store};
  engine::World world;
  game::PlayerPreferenceManager& preferences;
  engine::RecordingAudioDevice& device;
  engine::Console console;

 private:
  std::vector<std::string> printed_;
};

}  // namespace scenes::test
