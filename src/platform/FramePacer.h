#pragma once

#include <chrono>

namespace platform {

// The real time of a frame loop: how long each frame lasted, and a wait that fills a frame
// up to its length where nothing else (vsync) holds the loop back.
class FramePacer {
 public:
  FramePacer();
  // Seconds since the previous frame began (the first: since the pacer was made), at most
  // `longest`, so a stall does not make the game leap.
  double BeginFrame(double longest);
  // Sleeps until `frameSeconds` have passed since this frame began.
  void FillFrame(double frameSeconds) const;

 private:
  std::chrono::steady_clock::time_point frameStart_;
};

// Gives the processor away for a while, as a minimised window does.
void Pause(double seconds);

}  // namespace platform
