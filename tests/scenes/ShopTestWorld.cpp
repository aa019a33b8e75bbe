/*
 * Builds a headless shop for the tests and drives it by fixed frames or console lines. The
 * constructor installs services and commands first and loads the scene last, so loading finds them
 * ready. Run turns the time a command asks for into steps of the same world, and VisibleBounds
 * measures what is drawn there.
 */
#include "scenes/ShopTestWorld.h"

#include <cmath>
#include <stdexcept>

#include "autoplay/ShopCommands.h"
#include "engine/audio/AudioSystem.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/InputCommands.h"
#include "engine/render/MeshRenderer.h"
#include "game/Services.h"
#include "scenes/Scenes.h"
#include "shell/SoundsLoader.h"

namespace scenes::test {

// Members are built in the order the class declares them, so prefs and world exist before this
// list uses them. printed_ comes after console, so nothing may print before the body runs.
ShopWorld::ShopWorld(Begin begin, const std::function<void(ShopWorld&)>& beforeLoad)
    : preferences(world.AddService(std::make_unique<game::PlayerPreferenceManager>(prefs, world.wallClock()))),
      device(engine::AudioSystem::Of(world).SetDevice(std::make_unique<engine::RecordingAudioDevice>())),
      console([this](std::string_view line) { printed_.emplace_back(line); }) {
  // Loader and services keep state outside the world, so an earlier shop's must go before this
  // one's preferences are installed.
  game::SoundsLoader::ResetForTests();
  game::Services::ResetForTests();
  game::Services::Install(preferences);
  RegisterScenes(world.scenes());
  engine::RegisterEngineCommands(console, world);
  engine::RegisterInputCommands(console, world);
  autoplay::RegisterShopCommands(console, world);
  if (beforeLoad) beforeLoad(*this);
  world.scenes().LoadScene("Game");
  world.Step(0);  // the load completes at the end of the first frame
  if (begin == Begin::Started) Frames(1);  // and everything starts at the next
}

ShopWorld::~ShopWorld() { game::SoundsLoader::ResetForTests(); }

void ShopWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(kFrame);
}

// Rounds up to whole frames: 0.11 seconds is 6.6 frames and gives 7. The small subtraction stops a
// rounding error from turning an exact 6 into 7.
void ShopWorld::Seconds(double seconds) { Frames(int(std::ceil(seconds / kFrame - 1e-6))); }

engine::GameObject& ShopWorld::Object(const std::string& name) {
  engine::GameObject* object = world.Find(name);
  if (!object) throw std::invalid_argument("no active object " + name);
  return *object;
}

std::string ShopWorld::Run(const std::string& line) {
  const engine::CommandOutcome outcome = console.Execute(line);
  switch (outcome.kind) {
    case engine::CommandOutcome::Kind::Error: return outcome.error;
    case engine::CommandOutcome::Kind::AdvanceFrames: Frames(outcome.frames); break;
    case engine::CommandOutcome::Kind::AdvanceSeconds: Seconds(outcome.seconds); break;
    default: break;
  }
  return "";
}

std::vector<std::string> ShopWorld::TakePrinted() { return std::exchange(printed_, {}); }

namespace {

// Every shape the shop draws fits its object's unit box; its corners bound the shape.
void Enclose(const engine::Transform& part, VisibleBounds& bounds, bool& empty) {
  if (!part.gameObject().activeInHierarchy()) return;
  if (part.gameObject().GetComponent<engine::MeshRenderer>()) {
    for (float x : {-0.5f, 0.5f}) {
      for (float y : {-0.5f, 0.5f}) {
        for (float z : {-0.5f, 0.5f}) {
          const engine::Vector3 corner = part.TransformPoint({x, y, z});
          // The first corner replaces the initial zero; otherwise an item spanning x 3 to 4 would
          // measure from 0 to 4.
          bounds.min = empty ? corner : glm::min(bounds.min, corner);
          bounds.max = empty ? corner : glm::max(bounds.max, corner);
          empty = false;
        }
      }
    }
  }
  for (int i = 0; i < part.childCount(); ++i) Enclose(*part.GetChild(i), bounds, empty);
}

}  // namespace

// When nothing is drawn, both corners stay at zero.
VisibleBounds::VisibleBounds(const engine::Transform& item) {
  bool empty = true;
  Enclose(item, *this, empty);
}

}  // namespace scenes::test
