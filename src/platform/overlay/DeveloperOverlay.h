#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

union SDL_Event;

namespace engine {

class GameObject;
class Window;
class World;

// What the overlay shows of the running game and how it talks back to it.
struct OverlayFeed {
  double frameSeconds = 0;
  // Runs one console line; its output arrives through DeveloperOverlay::AddConsoleLine.
  std::function<void(const std::string&)> execute;
};

// The developer's window over the game (F1), drawn with Dear ImGui straight onto the
// window after the frame, so screenshots never show it: frame times, the scene's objects
// with the fields `inspect` prints, how many routines and tweens run, the log, and the
// console. While it is shown, the pointer and keys it is using do not reach the game.
class DeveloperOverlay final : public LogSink {
 public:
  explicit DeveloperOverlay(Window& window);
  ~DeveloperOverlay() override;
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
  void Draw(World& world, const OverlayFeed& feed);

  void Write(LogLevel level, std::string_view text) override;
  void AddConsoleLine(std::string_view text);

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };
  void AddLine(LogLevel level, std::string text);
  void DrawFrameTimes(const OverlayFeed& feed);
  void DrawObjects(World& world);
  void DrawObjectTree(GameObject& object);
  void DrawInspector(World& world);
  void DrawLog(const OverlayFeed& feed);

  Window& window_;
  bool visible_ = false;
  std::vector<float> frameMilliseconds_;
  std::size_t nextFrame_ = 0;
  std::deque<Line> lines_;
  std::string selectedPath_;
  char command_[256] = {};
  bool scrollToEnd_ = false;
};

}  // namespace engine
