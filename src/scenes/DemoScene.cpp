/*
 * Builds a small scene around a spinning tray and ends the run by itself. BuildDemoScene creates
 * the objects and hands the tray to the director; Update turns it while the routine begun in Start
 * logs its angle, then quits the world.
 */
#include "scenes/DemoScene.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "remote/FireBase_Event.h"

namespace scenes {

using namespace engine;

void DemoDirector::Start() { StartCoroutine(Report()); }

void DemoDirector::Update() {
  // Scaling by the frame time keeps the speed independent of the frame rate: at 90 degrees per
  // second, a frame of 0.02 s turns the tray 1.8 degrees.
  if (tray) tray->Rotate(Vectors::up, spinDegreesPerSecond * world().time().deltaTime());
}

Routine DemoDirector::Report() {
  Log::Info("Demo: the oven light is on, the tray starts turning");
  // The cast drops the fraction: 3.9 gives three reports, and anything from 0 up to 1 goes
  // straight to the end.
  for (int second = 1; second <= int(runSeconds); ++second) {
    co_await WaitForSeconds{1};
    const float angle = tray ? tray->localEulerAngles().y : 0;
    Log::Info(fmt::format("Demo: {} s of game time, frame {}, tray at {:.0f} degrees", second,
                          world().time().frameCount(), angle));
  }
  Log::Info("Demo: done");
  world().Quit();
}

void DemoDirector::Describe(FieldVisitor& inspector) {
  inspector.Field("runSeconds", runSeconds);
  inspector.Field("spinDegreesPerSecond", spinDegreesPerSecond);
  inspector.Field("tray", tray);
}

void BuildDemoScene(World& world) {
  GameObject& shop = world.CreateGameObject("Shop");
  GameObject& turntable = world.CreateGameObject("Turntable", &shop.transform());
  turntable.transform().SetLocalPosition({0, 1, 2});
  GameObject& tray = world.CreateGameObject("PizzaTray", &turntable.transform());
  DemoDirector& director = world.CreateGameObject("DemoDirector").AddComponent<DemoDirector>();
  director.runSeconds = 3;
  director.spinDegreesPerSecond = 90;
  director.tray = tray.transform();
  // The analytics front lives from the first scene of a run on.
  if (!game::FireBase_Event::instance()) world.CreateGameObject("FireBase_Event").AddComponent<game::FireBase_Event>();
}

}  // namespace scenes
