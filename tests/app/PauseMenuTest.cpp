#include <gtest/gtest.h>

#include "app/PauseMenu.h"
#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Key;

class PauseMenuTest : public ::testing::Test {
 protected:
  void Tap(Key key) {
    engine::Input::Of(world).KeyChanged(key, true);
    world.Step(1.0 / 60);
    engine::Input::Of(world).KeyChanged(key, false);
    world.Step(1.0 / 60);
  }
  engine::Button& MenuButton(const char* name) {
    return *world.Find(name)->GetComponent<engine::Button>();
  }

  test::LogCapture log;  // the settings warn that this world stores no volumes
  engine::World world;
  app::PauseMenu menu{world};
};

TEST_F(PauseMenuTest, EscapeStopsGameTimeAndGivesBackTheScaleTheGameHad) {
  world.time().SetTimeScale(0.3f);
  Tap(Key::Escape);
  ASSERT_TRUE(menu.isOpen());
  EXPECT_EQ(world.time().timeScale(), 0);
  ASSERT_NE(world.Find("MusicSlider"), nullptr);
  EXPECT_NE(world.Find("SoundSlider")->GetComponent<engine::Slider>(), nullptr);
  Tap(Key::Escape);
  EXPECT_FALSE(menu.isOpen());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
  Tap(Key::Escape);
  MenuButton("ResumeButton").Press();
  EXPECT_FALSE(menu.isOpen());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
}

TEST_F(PauseMenuTest, QuitEndsTheGame) {
  menu.Open();
  menu.Open();
  MenuButton("QuitButton").Press();
  world.Step(1.0 / 60);
  EXPECT_TRUE(world.hasQuit());
  menu.Open();
  EXPECT_FALSE(menu.isOpen()) << "nothing to pause after the end";
}

TEST_F(PauseMenuTest, TheMenuOutlivesSceneLoads) {
  world.scenes().Register("Next", [](engine::World&) {});
  menu.Open();
  menu.Close();
  world.scenes().LoadScene("Next");
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  menu.Open();
  EXPECT_TRUE(menu.isOpen());
}

}  // namespace
