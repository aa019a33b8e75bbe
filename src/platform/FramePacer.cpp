/*
 * Times a frame loop on the steady clock, which a change of the system time does not move.
 * BeginFrame stamps the `frameStart_` that FillFrame counts from, so it has to run first in a
 * frame.
 */
#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

double FramePacer::BeginFrame(double longest) {
  const Clock::time_point now = Clock::now();
  const double elapsed = Seconds(frameStart_, now);
  frameStart_ = now;
  // With `longest` at 0.1, a stall of 3 seconds counts as 0.1; the stamp has already moved on, so
  // the rest is dropped.
  return std::min(elapsed, longest);
}

void FramePacer::FillFrame(double frameSeconds) const {
  const double left = frameSeconds - Seconds(frameStart_, Clock::now());
  if (left > 0) Pause(left);
}

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace platform
