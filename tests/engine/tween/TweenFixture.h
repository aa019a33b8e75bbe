#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A world to tween in. Frames are 1/8 s by default, a binary fraction, so times add up
// exactly and a tween of 1 s ends on its eighth frame.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.125;

  Transform& NewTransform(std::string name = "Target") {
    return world.CreateGameObject(std::move(name)).transform();
  }

  void Run(double seconds, double frame = kFrame) {
    for (double done = 0; done + 1e-9 < seconds; done += frame) world.Step(frame);
  }

  // Appends "<name>.update", "<name>.step", "<name>.complete" and "<name>.kill" to `events`.
  template <class Handle>
  void Record(Handle& tween, const std::string& name) {
    tween.OnUpdate([this, name] { events += name + ".update "; })
        .OnStepComplete([this, name] { events += name + ".step "; })
        .OnComplete([this, name] { events += name + ".complete "; })
        .OnKill([this, name] { events += name + ".kill "; });
  }

  World world;
  TweenManager& tweens = world.tweens();
  std::string events;
};

}  // namespace engine
