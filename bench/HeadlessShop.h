#pragma once

#include <memory>

#include "autoplay/AutoPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "scenes/Scenes.h"

namespace bench {

// The shop as the headless game runs it: preferences in memory, sounds recorded, the scene
// loaded and started.
struct HeadlessShop {
  static constexpr double kFrame = 1.0 / 60;

  HeadlessShop() {
    game::Services::Install(
        world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock())));
    engine::AudioSystem::Of(world).SetDevice(std::make_unique<engine::RecordingAudioDevice>());
    scenes::RegisterScenes(world.scenes());
    world.scenes().LoadScene("Game");
    world.Step(0);
    world.Step(kFrame);
  }

  void Seconds(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) world.Step(kFrame);
  }

  autoplay::AutoPlayer& AddAutoPlayer() {
    using autoplay::AutoPlayer;
    return *engine::ObjectBuilder(world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();
  }

  // A player who has rated already, so the rating prompt does not stop the shift.
  engine::MemoryPrefsStore store{{{"RateUsStatus", std::int32_t{5}}}};
  engine::PlayerPrefs prefs{store};
  engine::World world;
};

}  // namespace bench
