#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/debug/FrameTimes.h"
#include "engine/debug/LogHistory.h"
#include "engine/debug/OverlayReport.h"

namespace engine {

class World;

// What the developer overlay keeps between frames: the frame times, the log lines with the
// console's output among them, and the object picked for inspection. Report gathers the
// rest from the world when the overlay is drawn.
class OverlayModel {
 public:
  static constexpr std::size_t kFramesKept = 240;
  static constexpr std::size_t kLinesKept = 500;

  explicit OverlayModel(std::size_t framesKept = kFramesKept, std::size_t linesKept = kLinesKept);

  void AddFrame(double seconds) { frames_.Add(seconds); }
  void AddConsoleLine(std::string_view text) { log_.Add(LogLevel::Info, text); }
  // By path, as `inspect` takes it; an empty path picks nothing.
  void Select(std::string path) { selectedPath_ = std::move(path); }
  const std::string& selectedPath() const { return selectedPath_; }

  OverlayReport Report(World& world) const;

 private:
  FrameTimes frames_;
  LogHistory log_;
  std::string selectedPath_;
};

}  // namespace engine
