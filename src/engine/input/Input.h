#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What the player last worked the game with, so prompts can speak of taps or of keys.
enum class InputDevice { Touch, KeyboardMouse, Gamepad };

// The game controller's two sticks.
enum class Stick { Left, Right };

// The keys that walk. The arrows always walk as well.
struct WalkKeys {
  Key forward = Key::W;
  Key back = Key::S;
  Key left = Key::A;
  Key right = Key::D;
};

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};       // screen pixels, origin bottom left
  Vector2 deltaPosition{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// Touches, the mouse and the keyboard as the game reads them in a frame. The platform (or
// the console) reports what happens between frames; at the start of each frame the world
// turns those reports into this frame's state. Each finger moves one phase per frame, so
// a press and release that fall between the same two frames are seen as Began, then Ended
// a frame later. Keys follow the same rule: each key changes at most once per frame, so a
// quick press and release give GetKeyDown in one frame and GetKeyUp in the next, and a
// report that changes nothing is dropped. The mouse's left button is finger 0.
//
// In the input phase of each frame, in this order: the sources that report on the frame's
// own clock (`beforeFrame`), then this frame's state, then every touch handed to the
// interface's event system as the pointer of the same id, so interface clicks land in the
// input phase. A world without an interface skips the last step.
class Input {
 public:
  static constexpr int kMouseFinger = 0;

  explicit Input(World& world);
  static Input& Of(World& world);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // This frame.
  int touchCount() const { return int(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_[std::size_t(index)]; }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool GetKey(Key key) const { return keys_[std::size_t(key)]; }
  bool GetKeyDown(Key key) const { return keys_[std::size_t(key)] && !keysBefore_[std::size_t(key)]; }
  bool GetKeyUp(Key key) const { return !keys_[std::size_t(key)] && keysBefore_[std::size_t(key)]; }
  // Screen pixels the captured mouse moved since the last frame, y up, as a finger
  // dragging across the look area would have moved.
  Vector2 lookMotion() const { return lookMotion_; }
  bool aimClicked() const { return aimClicked_; }
  InputDevice lastDevice() const { return lastDevice_; }
  // Where the controller's stick stands this frame, inside the unit circle, y up; a stick
  // within the dead zone reads 0 (a resting stick is never quite centred).
  Vector2 GetStick(Stick stick) const { return sticks_[std::size_t(stick)]; }
  const WalkKeys& walkKeys() const { return walkKeys_; }
  void SetWalkKeys(const WalkKeys& keys) { walkKeys_ = keys; }

  static constexpr float kStickDeadZone = 0.2f;
  // Screen pixels a right stick pushed all the way turns the view in a second of game time,
  // so it stands still while time does.
  float stickLookSpeed = 900;

  // Whether the finger is down once the reports still waiting have been read.
  bool IsFingerReportedDown(int fingerId) const;
  // The lowest finger id that is neither down nor reported down.
  int FreeFingerId() const;

  // Reports, applied at the next frame. A position that is not a number is refused with a
  // warning, except by a lift, which then lifts the finger where it was.
  void FingerDown(int fingerId, Vector2 position);
  void FingerMove(int fingerId, Vector2 position);
  void FingerUp(int fingerId, Vector2 position);
  void FingerCancel(int fingerId);
  void KeyChanged(Key key, bool down);
  void LookMoved(Vector2 pixels);
  void AimClick();
  // A stick's position, x right and y up, each -1..1; the latest report of a frame counts.
  void StickMoved(Stick stick, Vector2 position);
  // The controller went away: its sticks centre and its buttons lift, as if let go.
  void PadUnplugged();
  // Takes effect at once; touches are the device until told otherwise.
  void DeviceUsed(InputDevice device) { lastDevice_ = device; }

  // Raised at the start of each frame's input phase, before the reports are read: what
  // reports here is seen in this very frame, with this frame's clock already set.
  Event<>& beforeFrame() { return beforeFrame_; }

  // Turns the reports into this frame's state; the world calls it first thing each frame.
  void BeginFrame();

 private:
  enum class Report { Down, Move, Up, Cancel };
  struct FingerReport {
    int fingerId;
    Report report;
    Vector2 position;
  };
  struct KeyReport {
    Key key;
    bool down;
  };
  struct Finger {
    int id;
    Vector2 position;
    Vector2 previous;
    TouchPhase phase;
  };

  void RunInputPhase();
  void DeliverTouchesToInterface() const;
  Finger* FindFinger(int fingerId);
  const Finger* FindFinger(int fingerId) const;
  // False when the report must wait for a later frame.
  bool Apply(const FingerReport& report);
  void ApplyKeyReports();
  void ApplyPointerLookReports();

  World& world_;
  FrameHook frameHook_;
  Event<> beforeFrame_;
  std::deque<FingerReport> reports_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::array<bool, std::size_t(Key::kCount)> keys_{};
  std::array<bool, std::size_t(Key::kCount)> keysBefore_{};
  // Where each key stands once the waiting key reports are read.
  std::array<bool, std::size_t(Key::kCount)> keysReported_{};
  std::deque<KeyReport> keyReports_;
  Vector2 lookMotion_{0, 0};
  Vector2 lookMotionReported_{0, 0};
  bool aimClicked_ = false;
  int aimClicksReported_ = 0;
  std::array<Vector2, 2> sticks_{};
  std::array<Vector2, 2> sticksReported_{};
  WalkKeys walkKeys_;
  InputDevice lastDevice_ = InputDevice::Touch;
};

}  // namespace engine
