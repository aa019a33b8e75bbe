#pragma once

#include <memory>
#include <string>

#include "app/ActionKeys.h"
#include "app/PauseMenu.h"
#include "app/PointerCapture.h"
#include "platform/render/Picture.h"
#include "platform/window/EventPump.h"
#include "platform/window/Window.h"

namespace platform {
class DeveloperOverlay;
class GlRenderDevice;
}  // namespace platform

namespace app {

class GameSession;

// The game on a screen: the window with its OpenGL renderer, the real font, the sound card
// and the input of mouse, keyboard and touch screen, around one GameSession. Built after
// the session and gone before it, so the devices it plugs into the world are unplugged
// while their window still stands.
class FrontEnd {
 public:
  struct Opened {
    std::unique_ptr<FrontEnd> frontEnd;
    std::string error;  // why there is no window
  };
  // A visible window with sound, or with `offscreen` SDL's offscreen driver and no sound.
  static Opened Open(GameSession& session, bool offscreen);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // The game in real time until it quits; a script given runs first, a frame per frame
  // step, shown as it goes. Returns the exit code.
  int Play();
  // A headless run with every frame drawn; the last one is saved to --screenshot.
  int RunForScreenshot();

  // Draws the world as it stands now and saves the picture.
  bool SaveScreenshot(const std::string& path);

 private:
  // Saves the frame the last step drew, as it was drawn.
  bool SaveLastFrame(const std::string& path);
  FrontEnd(GameSession& session, std::unique_ptr<platform::Window> window);
  void PlugDevices(bool sound);
  bool AdCoversTheGame() const;
  bool RatingAsked() const;
  void RegisterCommands();
  bool PlayFrame(double seconds);
  void RunConsoleLine(const std::string& line);
  void StepFrames(long frames);
  void SaveScreenshotInDataFolder();

  GameSession& session_;
  std::unique_ptr<platform::Window> window_;
  platform::GlRenderDevice* renderer_ = nullptr;  // owned by the world's render system
  std::unique_ptr<platform::DeveloperOverlay> overlay_;
  std::unique_ptr<platform::EventPump> events_;
  std::unique_ptr<ControlKeys> controlKeys_;  // the menu and the action keys read it
  std::unique_ptr<PauseMenu> pauseMenu_;
  std::unique_ptr<PointerCapture> pointerCapture_;  // asks the pause menu, so it goes first
  std::unique_ptr<ActionKeys> actionKeys_;  // asks the pause menu, so it goes first
};

}  // namespace app
