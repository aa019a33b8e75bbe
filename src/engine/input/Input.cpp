/*
 * Collects reports of fingers, keys, look motion and sticks as they come in, and turns them into
 * one steady state at the start of a frame. Finger and key reports wait in queues, and one that
 * would hide a change the game has yet to see stays queued for a later frame. Look motion is
 * summed, and for sticks the latest position counts. The resulting touches then go to the
 * interface's event system, if there is one.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

PointerPhase PointerPhaseOf(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return PointerPhase::Began;
    case TouchPhase::Moved: return PointerPhase::Moved;
    case TouchPhase::Stationary: return PointerPhase::Stationary;
    case TouchPhase::Ended: return PointerPhase::Ended;
    case TouchPhase::Canceled: return PointerPhase::Cancelled;
  }
  return PointerPhase::Cancelled;
}

bool IsFinite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void WarnNotANumber(int fingerId, std::string_view what, std::string_view instead) {
  Log::Warning(fmt::format("Finger {} {} at a position that is not a number; {}.", fingerId, what,
                           instead));
}

bool IsLifted(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

Input::Input(World& world)
    : world_(world), frameHook_(world, FrameSystem::Input, [this] { RunInputPhase(); }) {}

// The first call for a world creates the service, and with it the frame hook that runs the input
// phase; later calls find the same one.
Input& Input::Of(World& world) {
  if (Input* input = world.GetService<Input>()) return *input;
  return world.AddService(std::make_unique<Input>(world));
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& touch : touches_) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

// Starts from the finger's state this frame and replays the waiting reports in order, so the last
// down or lift decides.
bool Input::IsFingerReportedDown(int fingerId) const {
  const Finger* finger = FindFinger(fingerId);
  bool down = finger && !IsLifted(finger->phase);
  for (const FingerReport& report : reports_) {
    if (report.fingerId != fingerId) continue;
    if (report.report == Report::Down) down = true;
    if (report.report == Report::Up || report.report == Report::Cancel) down = false;
  }
  return down;
}

// With fingers 0 and 1 down this gives 2. A finger that lifted this frame already counts as free.
int Input::FreeFingerId() const {
  int id = 0;
  while (IsFingerReportedDown(id)) ++id;
  return id;
}

void Input::FingerDown(int fingerId, Vector2 position) {
  if (!IsFinite(position)) {
    WarnNotANumber(fingerId, "went down", "it stays up");
    return;
  }
  reports_.push_back({fingerId, Report::Down, position});
}

void Input::FingerMove(int fingerId, Vector2 position) {
  if (!IsFinite(position)) {
    WarnNotANumber(fingerId, "moved", "it stays where it was");
    return;
  }
  reports_.push_back({fingerId, Report::Move, position});
}

// A lift is never lost, or the finger would stay down for good.
void Input::FingerUp(int fingerId, Vector2 position) {
  // The bad position is queued all the same; Apply checks it again and keeps the finger's last
  // one.
  if (!IsFinite(position)) WarnNotANumber(fingerId, "lifted", "it lifts where it was");
  reports_.push_back({fingerId, Report::Up, position});
}

void Input::FingerCancel(int fingerId) { reports_.push_back({fingerId, Report::Cancel, {0, 0}}); }

// Reports that change nothing are dropped here, so those waiting alternate for each key.
void Input::KeyChanged(Key key, bool down) {
  // Compared with the last report, not with keys_: for a press and release between two frames
  // keys_ is still up, so the release would be dropped and the key would stay down.
  bool& reported = keysReported_[std::size_t(key)];
  if (reported == down) return;
  reported = down;
  keyReports_.push_back({key, down});
}

void Input::LookMoved(Vector2 pixels) {
  if (!IsFinite(pixels)) {
    Log::Warning("A look motion that is not a number was ignored.");
    return;
  }
  lookMotionReported_ += pixels;
}

void Input::AimClick() { ++aimClicksReported_; }

void Input::StickMoved(Stick stick, Vector2 position) {
  if (!IsFinite(position)) {
    Log::Warning("A stick position that is not a number was ignored.");
    return;
  }
  // Each axis is clamped first, then the whole is drawn into the unit circle: (1, 1) becomes about
  // (0.71, 0.71).
  const Vector2 kept(std::clamp(position.x, -1.0f, 1.0f), std::clamp(position.y, -1.0f, 1.0f));
  const float length = glm::length(kept);
  sticksReported_[std::size_t(stick)] = length > 1 ? kept / length : kept;
}

void Input::PadUnplugged() {
  sticksReported_ = {};
  // Going through KeyChanged queues a release just for the buttons last reported down, so the game
  // sees GetKeyUp for them.
  for (int key = int(kFirstPadButton); key < int(Key::kCount); ++key) KeyChanged(Key(key), false);
}

void Input::RunInputPhase() {
  // Raised before BeginFrame so that what its handlers report is read in this frame.
  beforeFrame_.Raise();
  BeginFrame();
  DeliverTouchesToInterface();
}

// The event system lays the interface out before it looks for what lies under a pointer.
void Input::DeliverTouchesToInterface() const {
  UiSystem* ui = world_.GetService<UiSystem>();
  if (!ui) return;
  EventSystem& events = ui->eventSystem();
  for (const Touch& touch : touches_) {
    events.Process({touch.fingerId, touch.position, PointerPhaseOf(touch.phase)});
  }
}

void Input::BeginFrame() {
  ApplyKeyReports();
  ApplyPointerLookReports();

  // Lifted fingers were shown for one frame and go before the reports are read, so a waiting press
  // with the same id can start anew.
  std::erase_if(fingers_, [](const Finger& finger) { return IsLifted(finger.phase); });
  for (Finger& finger : fingers_) {
    finger.previous = finger.position;
    // Stationary until a report says otherwise; this also settles a finger that began last frame,
    // so Apply will take its moves and lifts.
    finger.phase = TouchPhase::Stationary;
  }

  // A finger whose report has to wait holds back its later reports too, so their order
  // is kept.
  std::deque<FingerReport> waiting;
  // Down, Up, Down between two frames shows Began, then Ended, then Began again over three frames,
  // as each report waits for the one before it to be seen.
  std::vector<int> heldBack;
  for (const FingerReport& report : reports_) {
    const bool held = std::find(heldBack.begin(), heldBack.end(), report.fingerId) != heldBack.end();
    if (held || !Apply(report)) {
      waiting.push_back(report);
      if (!held) heldBack.push_back(report.fingerId);
    }
  }
  reports_ = std::move(waiting);

  // The list is rebuilt here, so a pointer from FindTouch must not be kept past the frame.
  touches_.clear();
  for (const Finger& finger : fingers_) {
    touches_.push_back({finger.id, finger.position, finger.position - finger.previous, finger.phase});
  }
}

// A key that has changed this frame holds its later reports for the frames after.
void Input::ApplyKeyReports() {
  // Copied before any report is read, since GetKeyDown and GetKeyUp compare the two arrays.
  keysBefore_ = keys_;
  std::array<bool, std::size_t(Key::kCount)> changed{};
  std::deque<KeyReport> waiting;
  for (const KeyReport& report : keyReports_) {
    const std::size_t key = std::size_t(report.key);
    if (changed[key]) {
      waiting.push_back(report);
      continue;
    }
    keys_[key] = report.down;
    changed[key] = true;
  }
  keyReports_ = std::move(waiting);
}

// The motion is summed over the frame, the right stick's turn included; clicks count one a
// frame, as key presses do.
void Input::ApplyPointerLookReports() {
  for (std::size_t stick = 0; stick < sticks_.size(); ++stick) {
    const Vector2 reported = sticksReported_[stick];
    // Past the dead zone the position is used as it is, not rescaled. The reported position is
    // kept, so a stick held still needs no new report.
    sticks_[stick] = glm::length(reported) > kStickDeadZone ? reported : Vector2(0, 0);
  }
  // Needs the sticks updated above. At 900 pixels a second, a stick fully right adds 18 pixels in
  // a frame of 0.02 s.
  lookMotion_ = lookMotionReported_ + GetStick(Stick::Right) * stickLookSpeed * world_.time().deltaTime();
  lookMotionReported_ = {0, 0};
  aimClicked_ = aimClicksReported_ > 0;
  // Clicks left over carry on: three in one gap make aimClicked true for three frames running.
  if (aimClicked_) --aimClicksReported_;
}

Input::Finger* Input::FindFinger(int fingerId) {
  for (Finger& finger : fingers_) {
    if (finger.id == fingerId) return &finger;
  }
  return nullptr;
}

const Input::Finger* Input::FindFinger(int fingerId) const {
  // The cast is sound because the other overload only searches and changes nothing.
  return const_cast<Input*>(this)->FindFinger(fingerId);
}

bool Input::Apply(const FingerReport& report) {
  Finger* finger = FindFinger(report.fingerId);
  // A finger that began or lifted this frame is not settled: changing its phase now would hide
  // that step from the game.
  const bool settled = finger && finger->phase != TouchPhase::Began && !IsLifted(finger->phase);
  switch (report.report) {
    case Report::Down:
      // A second press on a settled finger is used up without moving it; on one that has just
      // begun or lifted it waits.
      if (finger) return settled;  // already down: nothing new, once it has settled
      fingers_.push_back({report.fingerId, report.position, report.position, TouchPhase::Began});
      return true;
    case Report::Move:
      if (!finger) return true;  // a finger that is not down has nothing to move
      if (!settled) return false;
      // Several moves in one frame all apply, so the last position counts and the delta spans them
      // all. A move to the same place leaves the phase as it is.
      if (report.position != finger->position) {
        finger->position = report.position;
        finger->phase = TouchPhase::Moved;
      }
      return true;
    case Report::Up:
    case Report::Cancel:
      if (!finger) return true;
      if (!settled) return false;
      if (report.report == Report::Up) {
        if (IsFinite(report.position)) finger->position = report.position;
        finger->phase = TouchPhase::Ended;
      } else {
        // A cancel carries no real position, so the finger ends where it last was.
        finger->phase = TouchPhase::Canceled;
      }
      return true;
  }
  return true;
}

}  // namespace engine
