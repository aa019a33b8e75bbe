/*
 * Turns objects, routines and tweens into plain values and text for the overlay. ObjectTree copies
 * the hierarchy by recursion from its roots, while DescribeRoutine and DescribeTween each join one
 * line out of helpers that word a single part of it.
 */
#include "engine/debug/OverlayReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

ObjectNode NodeOf(const GameObject& object) {
  ObjectNode node{object.name(), object.Path(), object.activeInHierarchy(), {}};
  for (const Transform* child : object.transform().children()) {
    node.children.push_back(NodeOf(child->gameObject()));
  }
  return node;
}

// The routine's number in start order, as the log and the overlay show it.
std::uint64_t Serial(RoutineHandle handle) { return handle.id >> 32; }

std::string WaitText(const RoutineInfo& routine) {
  switch (routine.waitsFor) {
    case WaitKind::Running: return "running";
    case WaitKind::NextFrame: return "waits for the next frame";
    case WaitKind::Seconds: return fmt::format("waits {:.2f} s", routine.secondsLeft);
    case WaitKind::SecondsRealtime:
      return fmt::format("waits {:.2f} s of real time", routine.secondsLeft);
    case WaitKind::Until: return "waits until a condition holds";
    case WaitKind::While: return "waits while a condition holds";
    case WaitKind::FixedUpdate: return "waits for the next fixed step";
    case WaitKind::EndOfFrame: return "waits for the end of the frame";
    case WaitKind::Routine: return fmt::format("waits for routine #{}", Serial(routine.awaited));
    case WaitKind::Operation: return "waits for a background operation";
  }
  return "waits";
}

std::string TargetText(const TweenInfo& tween) {
  if (tween.target.empty()) return "no target";
  return fmt::format("{} ({})", tween.target, tween.targetType);
}

std::string TimeText(const TweenInfo& tween) {
  // Elapsed time below zero is a delay still running: -0.5 reads as "delay 0.50 s left".
  if (tween.elapsed < 0) return fmt::format("delay {:.2f} s left", -tween.elapsed);
  // An endless duration has no total to show, so only the time played is given.
  if (std::isinf(tween.duration)) return fmt::format("{:.2f} s played", tween.elapsed);
  return fmt::format("{:.2f} of {:.2f} s", tween.elapsed, tween.duration);
}

std::string LoopText(const TweenInfo& tween) {
  // Playing once is the plain case and adds nothing to the line; a negative count means endless.
  if (tween.loops == 1) return "";
  const char* yoyo = tween.loopType == LoopType::Yoyo ? ", yoyo" : "";
  if (tween.loops < 0) return fmt::format(", loop {}, endless{}", tween.completedLoops + 1, yoyo);
  // One is added to name the loop now playing. The cap matters once the last loop is done: 3
  // completed of 3 reads "loop 3 of 3", not "loop 4 of 3".
  return fmt::format(", loop {} of {}{}", std::min(tween.completedLoops + 1, tween.loops),
                     tween.loops, yoyo);
}

}  // namespace

std::vector<ObjectNode> ObjectTree(const World& world) {
  std::vector<ObjectNode> roots;
  for (const GameObject* object : world.AllObjects()) {
    // AllObjects lists children too, and NodeOf already brings them in under their parent, so
    // adding them here would show them twice.
    if (!object->transform().parent()) roots.push_back(NodeOf(*object));
  }
  return roots;
}

std::string DescribeRoutine(const RoutineInfo& routine) {
  return fmt::format("#{} {} ({}): {}", Serial(routine.handle), routine.owner, routine.ownerType,
                     WaitText(routine));
}

std::string DescribeTween(const TweenInfo& tween) {
  std::string text = fmt::format("{} {}: {}, {}{}", tween.animates, TargetText(tween),
                                 TimeText(tween), EaseName(tween.ease), LoopText(tween));
  // Generation 0 marks a tween that is in no sequence.
  if (tween.sequence.generation != 0) text += ", in a sequence";
  if (tween.paused) text += ", paused";
  if (tween.finished) text += ", finished";
  return text;
}

}  // namespace engine
