/*
 * Builds the boot, splash and loading screens on one shared night backdrop, each with a bar and
 * one object that moves the run on. The scene builders only lay out the pieces and hand references
 * and durations to the components, which do the work once the scene runs. The boot's bar is filled
 * by BootProgress here, while the splash and the loader receive their bar and percentage text
 * directly.
 */
#include "scenes/StartUpScenes.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/LongLivedServices.h"
#include "scenes/ScreenPieces.h"
#include "shell/GameInitializer.h"
#include "shell/SceneLoader.h"
#include "shell/SplashScene.h"

namespace scenes {
namespace {

// Scene values. The splash takes 6 s rather than 15, and the boot and the loader a moment
// each: a desktop player should not wait.
constexpr float kBootSeconds = 2;
constexpr float kSplashSeconds = 6;
constexpr float kLoaderSeconds = 1;

// Measured from the screen's centre: the bar spans -157 to -183 and the percentage below it -195
// to -235, which leaves 12 units between them.
constexpr ScreenPlacement kBarPlace{{0.5f, 0.5f}, {0, -170}, {560, 26}};
constexpr ScreenPlacement kPercentPlace{{0.5f, 0.5f}, {0, -215}, {200, 40}};

// Fills a bar over the boot's wait, so the first screen is never still.
class BootProgress final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bar;
  float seconds = 1;

  void Update() override {
    elapsed_ += world().time().deltaTime();
    // After 1 s of a 2 s boot the bar stands at 0.5. `seconds` is the divisor, so it must be above
    // zero.
    if (bar) bar->SetFillAmount(elapsed_ / seconds);
  }
  // Shows the two values the scene sets; the running time is left out.
  void Describe(engine::FieldVisitor& inspector) override {
    inspector.Field("bar", bar);
    inspector.Field("seconds", seconds);
  }

 private:
  float elapsed_ = 0;
};

// The night sky over the whole screen, with the game's name and its sign's slice.
engine::Transform& NightScreen(engine::World& world, const char* name) {
  // Order 0 keeps these screens under the rating panel, whose order is 60.
  engine::Canvas& canvas = ScreenCanvas(world, name, 0);
  // The screen's own ears: the music and the clicks are heard before the shop's camera is.
  canvas.gameObject().AddComponent<engine::AudioListener>();
  engine::Transform& screen = canvas.transform();
  // The sky is opaque and fills the screen, so it is made first, and the slice and the words come
  // after it.
  Paint(ScreenFill(world, "Sky", screen), kNightSky);
  engine::GameObject& slice = ScreenArea(world, "Slice", screen, {kScreenCentre, {0, 120}, {150, 150}});
  Paint(slice, kWarmOrange).sprite = "circle";
  Paint(ScreenArea(world, "Cheese", slice.transform(), {kScreenCentre, {0, 0}, {120, 120}}),
        NightColour(1.0f, 0.82f, 0.3f))
      .sprite = "circle";
  Caption(ScreenArea(world, "Title", screen, {kScreenCentre, {0, -20}, {900, 110}}), "MIDNIGHT SLICE", 84,
          engine::TextAnchor::MiddleCenter, NightColour(1.0f, 0.72f, 0.3f));
  Caption(ScreenArea(world, "Tagline", screen, {kScreenCentre, {0, -90}, {900, 40}}),
          "a pizza shop that never closes", 28, engine::TextAnchor::MiddleCenter, NightColour(0.75f, 0.72f, 0.9f));
  return screen;
}

}  // namespace

void BuildBootScene(engine::World& world) {
  BuildLongLivedServices(world);
  engine::Transform& screen = NightScreen(world, "BootScreen");
  engine::Image& bar = ProgressBar(world, "BootBar", screen, kBarPlace, kWarmOrange);
  // The bar and the scene switch count separately and do not know each other. Both get
  // kBootSeconds, so that the bar is full when the wait ends; change one and the bar stops short
  // or sits full.
  engine::ObjectBuilder(world, "Boot")
      .Add<BootProgress>([&](BootProgress& progress) {
        progress.bar = bar;
        progress.seconds = kBootSeconds;
      })
      .Add<game::DataFetching>([](game::DataFetching& next) { next.delay = kBootSeconds; })
      .Finish();
}

void BuildSplashScene(engine::World& world) {
  engine::Transform& screen = NightScreen(world, "SplashScreen");
  engine::Image& bar = ProgressBar(world, "FillBar", screen, kBarPlace, kWarmOrange);
  engine::Text& percent = Caption(ScreenArea(world, "FillBarText", screen, kPercentPlace), "0%", 30);
  // No BootProgress here: the splash component is given the bar, the text and the duration
  // together, so one clock can serve all three.
  engine::ObjectBuilder(world, "SplashScene")
      .Add<game::SplashScene>([&](game::SplashScene& splash) {
        splash.fillBar = bar;
        splash.fillBarText = percent;
        splash.loadingDuration = kSplashSeconds;
        splash.NextScene = "Menu";
      })
      .Finish();
}

void BuildLoadingScene(engine::World& world) {
  engine::Transform& screen = NightScreen(world, "LoadingScreen");
  // Sits just under the percentage: its top edge is at -237, 2 units below that text's lower edge
  // at -235.
  Caption(ScreenArea(world, "Opening", screen, {kScreenCentre, {0, -255}, {600, 36}}), "Opening the shop...", 26);
  engine::Image& bar = ProgressBar(world, "LoadingBar", screen, kBarPlace, kWarmOrange);
  engine::Text& percent = Caption(ScreenArea(world, "Percentage", screen, kPercentPlace), "0%", 30);
  engine::ObjectBuilder(world, "SceneLoader")
      .Add<game::SceneLoaderWithSpecialTask>([&](game::SceneLoaderWithSpecialTask& loader) {
        loader.actionType = game::LoaderAction::LoadScene;
        loader.sceneName = "Game";
        loader.preLoadDelay = kLoaderSeconds;
        loader.loadingBar = bar;
        loader.percentageText = percent;
      })
      .Finish();
}

}  // namespace scenes
