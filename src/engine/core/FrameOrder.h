#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class World;

// Points in the frame where engine services do their share of the work.
enum class FramePhase {
  Input,            // first: touches, keys, interface clicks
  AfterFixedStep,   // after each fixed step's FixedUpdate: physics
  AfterLateUpdate,  // navigation and animation
  Audio,
  Render,
  kCount,
};

// The engine systems that do a share of every frame.
enum class FrameSystem {
  Deliveries,
  InterfaceLayout,
  PhysicsFrameStart,
  Input,
  PhysicsFixedStep,
  Navigation,
  Audio,
  Render,
  kCount,
};

struct FrameSlot {
  FrameSystem system;
  FramePhase phase;
  const char* name;
};

// The order the systems run in, phase by phase. A system runs in its slot whatever order
// the systems were first asked for; handlers subscribed to a phase run after its systems.
inline constexpr FrameSlot kFrameOrder[] = {
    // Work handed over by other threads (network replies, services' callbacks) runs first,
    // so the whole frame sees its effects.
    {FrameSystem::Deliveries, FramePhase::Input, "deliveries from other threads"},
    // The interface is laid out and physics reads the poses moved since the last frame
    // before input is handled, so clicks and the rays they cast see the frame as it begins.
    {FrameSystem::InterfaceLayout, FramePhase::Input, "interface layout"},
    {FrameSystem::PhysicsFrameStart, FramePhase::Input, "physics at frame start"},
    // Touches and keys, then interface clicks.
    {FrameSystem::Input, FramePhase::Input, "input"},
    {FrameSystem::PhysicsFixedStep, FramePhase::AfterFixedStep, "physics after a fixed step"},
    {FrameSystem::Navigation, FramePhase::AfterLateUpdate, "navigation"},
    {FrameSystem::Audio, FramePhase::Audio, "audio"},
    {FrameSystem::Render, FramePhase::Render, "render"},
};
inline constexpr std::size_t kFrameSlotCount = std::size(kFrameOrder);

// Where the system stands in kFrameOrder.
constexpr std::size_t FrameSlotOf(FrameSystem system) {
  std::size_t slot = 0;
  while (slot < kFrameSlotCount && kFrameOrder[slot].system != system) ++slot;
  return slot;
}

constexpr bool PhasesRunInOrder() {
  for (std::size_t slot = 1; slot < kFrameSlotCount; ++slot) {
    if (kFrameOrder[slot].phase < kFrameOrder[slot - 1].phase) return false;
  }
  return true;
}
constexpr bool EverySystemHasOneSlot() {
  if (kFrameSlotCount != std::size_t(FrameSystem::kCount)) return false;
  for (int system = 0; system < int(FrameSystem::kCount); ++system) {
    if (FrameSlotOf(FrameSystem(system)) == kFrameSlotCount) return false;
  }
  return true;
}
static_assert(PhasesRunInOrder(), "the frame order lists the phases in the order they run");
static_assert(EverySystemHasOneSlot(), "the frame order lists every system once");

// A system's place in the frame: `work` runs in the system's slot until the hook goes. A
// world has one hook per system; a second one for the same system is refused with an
// error and never runs.
class FrameHook {
 public:
  FrameHook(World& world, FrameSystem system, std::function<void()> work);
  ~FrameHook();
  FrameHook(const FrameHook&) = delete;
  FrameHook& operator=(const FrameHook&) = delete;

  void Run() const { work_(); }

 private:
  World& world_;
  std::size_t slot_;
  std::function<void()> work_;
};

}  // namespace engine
