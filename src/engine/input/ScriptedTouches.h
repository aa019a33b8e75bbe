#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Input;
class World;

// Plays touch gestures that span frames, such as the console's drags, as reports to the
// input, frame by frame on the frame's own clock (real time, so a paused game can still
// be dragged across).
class ScriptedTouches {
 public:
  static ScriptedTouches& Of(World& world);
  explicit ScriptedTouches(World& world);
  ~ScriptedTouches();
  ScriptedTouches(const ScriptedTouches&) = delete;
  ScriptedTouches& operator=(const ScriptedTouches&) = delete;

  // The finger goes down at `from` now (seen next frame), moves along the line every frame
  // after, reaches `to` a frame before `seconds` have passed, and lifts there in the frame
  // they have: a look that turns on moves sees the whole line, and a script that waits
  // `seconds` finds the finger lifted. A drag of two frames or less has no moves; one of
  // a frame or less still lifts only in the frame after its press.
  void Drag(int fingerId, Vector2 from, Vector2 to, double seconds);
  bool IsPlaying(int fingerId) const;
  bool idle() const { return drags_.empty(); }

 private:
  struct PlayingDrag {
    int fingerId;
    Vector2 from;
    Vector2 to;
    double seconds;
    int frames = 0;             // frames played, the press frame included
    double pressFrameTime = 0;  // the length of the press frame
    double elapsed = 0;         // since the start of the press frame
  };

  void PlayFrame();
  // False once the drag has lifted its finger.
  bool Advance(PlayingDrag& drag, double frameSeconds);

  World& world_;
  Input& input_;
  SubscriptionToken hook_ = 0;
  std::vector<PlayingDrag> drags_;
};

}  // namespace engine
