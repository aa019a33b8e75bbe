/*
 * Builds the world that door and shutter tests run in and turns what was heard there into strings
 * they can compare. Tests advance time with Seconds, or by one frame with ClipsAfterFrame, which
 * also hands over the recorded plays. The clips are static members of GameSounds, so the fixture
 * sets them on the way in and clears them on the way out.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "guidance/RecordedSounds.h"
#include "guidance/TutorialArrow.h"
#include "scene/GamePLayManager.h"
#include "shell/GameSounds.h"

namespace test {

// The scene registry with a guided tutorial of eighteen steps, and the door and shutter
// clips on a recorded sound manager.
class DoorsTestScene : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  DoorsTestScene() : sounds(world) {
    game::GameSounds::doorOpen = SilentClip("doorOpen");
    game::GameSounds::doorClosed = SilentClip("doorClosed");
    game::GameSounds::shutter = SilentClip("shutter");
    tutorial = engine::ObjectBuilder(world, "TutorialArrow")
                   .Add<game::TutorialArrow>([](game::TutorialArrow& t) { t.targets.resize(18); })
                   .Finish()
                   .GetComponent<game::TutorialArrow>();
    // The tutorial pointer has to be set by now, as the registry is given it here.
    registry = engine::ObjectBuilder(world, "GamePLayManager")
                   .Add<game::GamePLayManager>(
                       [this](game::GamePLayManager& g) { g.tutorialArrow = tutorial; })
                   .Finish()
                   .GetComponent<game::GamePLayManager>();
  }
  ~DoorsTestScene() override {
    game::GameSounds::doorOpen = nullptr;
    game::GameSounds::doorClosed = nullptr;
    game::GameSounds::shutter = nullptr;
  }

  void Seconds(double seconds) {
    // Rounds to the nearest whole frame: 0.15 s gives 3 steps, 0.02 s gives none.
    for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) world.Step(kFrame);
  }
  // The clips played since the last call, each with where it was placed.
  std::vector<std::string> ClipsAfterFrame() {
    world.Step(kFrame);
    std::vector<std::string> clips;
    for (const engine::AudioPlayRecord& play : sounds.TakePlays()) {
      clips.push_back(play.clip + (play.positional() ? " at " + Place(play.position) : " flat"));
    }
    return clips;
  }
  static std::string Place(const engine::Vector3& p) {
    // Cuts each coordinate to a whole number, so 3.9 reads as 3.
    return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ", " +
           std::to_string(int(p.z)) + ")";
  }

  // Declared ahead of the sounds, which are built on it, and so destroyed after them.
  engine::World world;
  test::LogCapture log;
  RecordedSounds sounds;
  game::TutorialArrow* tutorial = nullptr;
  game::GamePLayManager* registry = nullptr;
};

}  // namespace test
