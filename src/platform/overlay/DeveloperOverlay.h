#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/debug/OverlayModel.h"

union SDL_Event;

namespace engine {
class World;
}  // namespace engine

namespace platform {

class Window;

// What the overlay shows of the running game and how it talks back to it.
struct OverlayFeed {
  double frameSeconds = 0;
  // Runs one console line; its output arrives through DeveloperOverlay::AddConsoleLine.
  std::function<void(const std::string&)> execute;
};

// The developer's window over the game (F1), drawn with Dear ImGui straight onto the
// window after the frame, so screenshots never show it: frame times, the scene's objects
// with the fields `inspect` prints, the routines and tweens running, the log, and the
// console. What it shows comes from its OverlayModel; this class only draws it. While it
// is shown, the pointer and keys it is using do not reach the game.
class DeveloperOverlay final {
 public:
  explicit DeveloperOverlay(Window& window);
  ~DeveloperOverlay();
  DeveloperOverlay(const DeveloperOverlay&) = delete;
  DeveloperOverlay& operator=(const DeveloperOverlay&) = delete;

  bool visible() const { return visible_; }
  void Toggle() { visible_ = !visible_; }
  // True when the overlay is shown and takes the event.
  bool Take(const SDL_Event& event);
  // Take, for the event pump.
  std::function<bool(const SDL_Event&)> EventFilter() {
    return [this](const SDL_Event& event) { return Take(event); };
  }
  // Counts the frame time, and draws when shown.
  void Draw(engine::World& world, const OverlayFeed& feed);

  void AddConsoleLine(std::string_view text);
  const engine::OverlayModel& model() const { return model_; }

 private:
  void DrawFrameTimes(const engine::FrameSummary& frames);
  void DrawObjects(const engine::OverlayReport& report);
  void DrawObjectTree(const engine::ObjectNode& node);
  void DrawInspector(const engine::OverlayReport& report);
  void DrawRunning(const engine::OverlayReport& report);
  void DrawLog(const engine::OverlayReport& report, const OverlayFeed& feed);

  Window& window_;
  engine::OverlayModel model_;
  bool visible_ = false;
  char command_[256] = {};
};

}  // namespace platform
