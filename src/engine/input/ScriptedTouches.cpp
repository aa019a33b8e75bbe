/*
 * Plays queued drags by reporting finger events to the input just before each of its frames. Drag
 * presses at once and queues the rest; PlayFrame then advances each queued drag and keeps those
 * whose finger is still down.
 */
#include "engine/input/ScriptedTouches.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

ScriptedTouches& ScriptedTouches::Of(World& world) {
  if (auto* touches = world.GetService<ScriptedTouches>()) return *touches;
  return world.AddService(std::make_unique<ScriptedTouches>(world));
}

ScriptedTouches::ScriptedTouches(World& world) : world_(world), input_(Input::Of(world)) {
  // The callback captures this, so the destructor has to unsubscribe it.
  hook_ = input_.beforeFrame().Subscribe([this] { PlayFrame(); });
}

ScriptedTouches::~ScriptedTouches() { input_.beforeFrame().Unsubscribe(hook_); }

void ScriptedTouches::Drag(int fingerId, Vector2 from, Vector2 to, double seconds) {
  input_.FingerDown(fingerId, from);
  drags_.push_back({fingerId, from, to, seconds});
}

bool ScriptedTouches::IsPlaying(int fingerId) const {
  return std::any_of(drags_.begin(), drags_.end(),
                     [fingerId](const PlayingDrag& drag) { return drag.fingerId == fingerId; });
}

void ScriptedTouches::PlayFrame() {
  const double frameSeconds = world_.time().unscaledDeltaTime();
  std::vector<PlayingDrag> playing;
  for (PlayingDrag& drag : drags_) {
    if (Advance(drag, frameSeconds)) playing.push_back(drag);
  }
  drags_ = std::move(playing);
}

// The moves share out the time between the press frame and the last frame, which the
// lift takes, so with frames of one length they are evenly spaced.
bool ScriptedTouches::Advance(PlayingDrag& drag, double frameSeconds) {
  ++drag.frames;
  drag.elapsed += frameSeconds;
  // Returns before the due check, so even a drag of 0 seconds keeps its finger down for this
  // frame.
  if (drag.frames == 1) {
    drag.pressFrameTime = frameSeconds;
    return true;
  }
  if (Time::IsDue(drag.elapsed, drag.seconds)) {
    input_.FingerUp(drag.fingerId, drag.to);
    return false;
  }
  const double sinceThePress = drag.elapsed - drag.pressFrameTime;
  // With 0.5 seconds and frames of 0.1, movingTime is 0.3: frames two to four move to 1/3, 2/3 and
  // the end, and the fifth lifts. Uneven frames could overshoot, hence the cap at 1.
  const double movingTime = drag.seconds - drag.pressFrameTime - frameSeconds;
  const double fraction = movingTime > 0 ? std::min(1.0, sinceThePress / movingTime) : 1.0;
  input_.FingerMove(drag.fingerId, drag.from + (drag.to - drag.from) * float(fraction));
  return true;
}

}  // namespace engine
