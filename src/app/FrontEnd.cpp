#include "app/FrontEnd.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "app/GameSession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiSystem.h"
#include "platform/FramePacer.h"
#include "platform/ScreenshotPath.h"
#include "platform/SystemWallClock.h"
#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/overlay/DeveloperOverlay.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/InterfaceFont.h"
#include "sdk/ads/SandboxAds.h"
#include "shell/rateUsManager.h"

namespace app {
namespace {

// A frame longer than this (a stall, a debugger) counts as this long, so the game does
// not leap.
constexpr double kLongestFrame = 0.25;
// Without vsync the loop waits out the rest of a sixtieth of a second.
constexpr double kFrameWithoutVsync = 1.0 / 60;
constexpr double kMinimisedWait = 0.05;

// The player's keys live beside the preferences; a run without a data folder keeps none.
std::string KeyFile(const GameSession& session) {
  if (session.dataFolder().empty()) return {};
  return session.dataFolder() + "/" + ControlKeys::kFileName;
}

}  // namespace

FrontEnd::Opened FrontEnd::Open(GameSession& session, bool offscreen) {
  platform::WindowSettings settings;
  settings.width = session.options().windowWidth;
  settings.height = session.options().windowHeight;
  settings.offscreen = offscreen;
  auto opened = platform::Window::Open(settings);
  if (!opened.window) return {nullptr, opened.error};
  engine::Log::Info(opened.window->Describe());
  std::unique_ptr<FrontEnd> frontEnd(new FrontEnd(session, std::move(opened.window)));
  return {std::move(frontEnd), {}};
}

FrontEnd::FrontEnd(GameSession& session, std::unique_ptr<platform::Window> window)
    : session_(session), window_(std::move(window)) {
  PlugDevices(!window_->offscreen());
  RegisterCommands();
  events_ = std::make_unique<platform::EventPump>(*window_, session_.world());
  if (!window_->offscreen()) {
    overlay_ = std::make_unique<platform::DeveloperOverlay>(*window_);
    events_->SetFilter(overlay_->EventFilter());
    session_.SetConsoleListener([this](std::string_view text) { overlay_->AddConsoleLine(text); });
    controlKeys_ = std::make_unique<ControlKeys>(engine::Input::Of(session_.world()), KeyFile(session_));
    pauseMenu_ = std::make_unique<PauseMenu>(session_.world(), &session_.prefs(), controlKeys_.get());
    // The developer overlay, like the menu and an ad over the game, needs the cursor.
    pointerCapture_ = std::make_unique<PointerCapture>(
        session_.world(), events_->mouse(),
        [this] { return pauseMenu_->isOpen() || overlay_->visible() || AdCoversTheGame() || RatingAsked(); },
        &session_.prefs());
    // A desktop window is worked with keys and mouse until a finger touches it.
    engine::Input::Of(session_.world()).DeviceUsed(engine::InputDevice::KeyboardMouse);
    actionKeys_ = std::make_unique<ActionKeys>(
        session_.world(), [this] { return pauseMenu_->isOpen() || AdCoversTheGame() || RatingAsked(); },
        &controlKeys_->bindings());
  }
}

// The rating panel is up: the player picks its stars with the cursor.
bool FrontEnd::RatingAsked() const {
  const game::rateUsManager* rating = game::rateUsManager::instance();
  return rating && rating->rateUsObject && rating->rateUsObject->activeInHierarchy();
}

// A full-screen ad or a consent dialog is up: the player answers it, not the game.
bool FrontEnd::AdCoversTheGame() const {
  auto* ads = session_.world().GetService<sdk::SandboxAds>();
  return ads && (ads->overlay().isUp() || ads->consentDialog().isUp());
}

FrontEnd::~FrontEnd() {
  session_.SetConsoleListener({});
  // The renderer's GL objects die with the context, and the sound card goes with the
  // front end: unplug both first.
  engine::RenderSystem::Of(session_.world()).SetDevice(nullptr);
  engine::AudioSystem::Of(session_.world()).SetDevice(std::make_unique<engine::NullAudioDevice>());
}

void FrontEnd::PlugDevices(bool sound) {
  engine::World& world = session_.world();
  engine::UiSystem::Of(world).SetFont(platform::LoadInterfaceFont());
  if (sound) engine::AudioSystem::Of(world).SetDevice(platform::OpenAudioDevice());
  platform::Window& window = *window_;
  auto renderer =
      std::make_unique<platform::GlRenderDevice>([&window] { return window.drawableSize(); });
  if (!renderer->valid()) engine::Log::Error("The renderer could not be built: frames show only the background");
  renderer->ReadPreferencesFrom(&session_.prefs());
  renderer_ = renderer.get();
  engine::RenderSystem::Of(world).SetDevice(std::move(renderer));
}

void FrontEnd::RegisterCommands() {
  session_.console().Register("screenshot", "FILE", [this](const engine::CommandArgs& args) {
    if (args.count() != 1) return engine::CommandOutcome::Fail("screenshot needs a file name");
    if (!SaveScreenshot(args[0])) return engine::CommandOutcome::Fail("no screenshot was saved");
    return engine::CommandOutcome::Done();
  });
}

bool FrontEnd::SaveScreenshot(const std::string& path) {
  engine::RenderSystem::Of(session_.world()).RenderNow();
  return SaveLastFrame(path);
}

bool FrontEnd::SaveLastFrame(const std::string& path) {
  std::string error;
  if (!platform::SavePng(renderer_->ReadLastFrame(), path, error)) {
    engine::Log::Warning(fmt::format("The screenshot was not saved: {}", error));
    return false;
  }
  engine::Log::Info(fmt::format("Screenshot saved to {}", path));
  return true;
}

void FrontEnd::SaveScreenshotInDataFolder() {
  if (session_.dataFolder().empty()) {
    engine::Log::Warning("There is no data folder to keep a screenshot in");
    return;
  }
  // Named by the machine's clock, not the game's, which `clock +HOURS` may have moved.
  SaveScreenshot(platform::ScreenshotPath(session_.dataFolder(), platform::SystemWallClock().Now()));
}

int FrontEnd::RunForScreenshot() {
  if (!session_.LoadStartScene(GameSession::kFirstScene)) return 2;
  engine::World& world = session_.world();
  const double step = session_.options().frameSeconds;
  const std::string& path = *session_.options().screenshotPath;
  if (session_.hasScript()) {
    const int code = session_.RunScript([&world, step] { world.Step(step); });
    if (code != 0) return code;
    // The script's last lines may have changed the scene after its last frame.
    return SaveScreenshot(path) ? 0 : 1;
  }
  if (world.hasQuit()) return SaveScreenshot(path) ? 0 : 1;
  // The step draws the first frame: it is saved as drawn, not drawn a second time.
  world.Step(step);
  return SaveLastFrame(path) ? 0 : 1;
}

int FrontEnd::Play() {
  if (!session_.LoadStartScene(GameSession::kFirstScene)) return 2;
  if (session_.hasScript()) {
    const double step = session_.options().frameSeconds;
    const int code = session_.RunScript([this, step] { PlayFrame(step); });
    if (code != 0) return code;
  }
  platform::FramePacer pacer;
  while (!session_.world().hasQuit()) {
    if (!PlayFrame(pacer.BeginFrame(kLongestFrame))) break;
    if (!window_->vsync()) pacer.FillFrame(kFrameWithoutVsync);
  }
  return 0;
}

// One frame of the window: its events, the world's step (which draws), the picture shown.
// False once the window asked to close.
bool FrontEnd::PlayFrame(double seconds) {
  const platform::WindowRequests requests = events_->Poll();
  if (requests.quit) {
    session_.world().Quit();
    return false;
  }
  if (requests.toggleFullscreen) window_->ToggleFullscreen();
  if (requests.toggleOverlay && overlay_) overlay_->Toggle();
  events_->SyncScreenSize();
  session_.world().Step(seconds);
  if (requests.screenshot) SaveScreenshotInDataFolder();
  if (window_->IsMinimized() || window_->drawableSize().IsEmpty()) {
    platform::Pause(kMinimisedWait);
    return true;
  }
  renderer_->Present();
  if (overlay_) overlay_->Draw(session_.world(), {seconds, [this](const std::string& line) { RunConsoleLine(line); }});
  window_->SwapBuffers();
  return true;
}

void FrontEnd::StepFrames(long frames) {
  for (long frame = 0; frame < frames && !session_.world().hasQuit(); ++frame) {
    session_.world().Step(session_.options().frameSeconds);
  }
}

// A line typed in the overlay's console. Commands that let time pass are played out as
// frames of the fixed step, shown as they go.
void FrontEnd::RunConsoleLine(const std::string& line) {
  const engine::CommandOutcome outcome = session_.console().Execute(line);
  const double step = session_.options().frameSeconds;
  switch (outcome.kind) {
    case engine::CommandOutcome::Kind::Error: session_.console().PrintError(outcome.error); break;
    case engine::CommandOutcome::Kind::Quit: session_.world().Quit(); break;
    case engine::CommandOutcome::Kind::AdvanceFrames: StepFrames(outcome.frames); break;
    case engine::CommandOutcome::Kind::AdvanceSeconds:
      // A hair under a whole frame still counts as one, as in scripts.
      StepFrames(long(std::ceil(outcome.seconds / step - 1e-6)));
      break;
    case engine::CommandOutcome::Kind::Done: break;
  }
}

}  // namespace app
