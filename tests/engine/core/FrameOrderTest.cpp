/*
 * Checks that a frame runs its systems in the order declared in kFrameOrder, however they were
 * created or hooked. Probes are placed in the slots with FrameHook and in the phases with
 * Subscribe; one World::Step then drives them, and what they recorded is compared. The tests rely
 * on a slot having one owner at a time: a hook holds it for its lifetime, a second hook is
 * refused, and destroying the owner frees it. Step lengths are chosen to control whether a fixed
 * step happens.
 */
#include "engine/core/FrameOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiSystem.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// Long enough for exactly one fixed step.
constexpr double kFrameWithOneFixedStep = 0.025;

struct PhaseName {
  FramePhase phase;
  const char* name;
};
constexpr PhaseName kPhases[] = {{FramePhase::Input, "Input"},
                                 {FramePhase::AfterFixedStep, "AfterFixedStep"},
                                 {FramePhase::AfterLateUpdate, "AfterLateUpdate"},
                                 {FramePhase::Audio, "Audio"},
                                 {FramePhase::Render, "Render"}};

TEST(FrameOrderTest, SystemsRunInTheirDeclaredSlotsWhateverOrderTheyWereHooked) {
  World world;
  std::vector<std::string> ran;
  std::vector<SubscriptionToken> handlers;
  for (const PhaseName& phase : kPhases) {
    handlers.push_back(world.phase(phase.phase).Subscribe(
        [&ran, name = phase.name] { ran.push_back(std::string("handlers of ") + name); }));
  }
  std::vector<std::unique_ptr<FrameHook>> hooks;
  // Hooks are made from the last slot to the first, so running them in creation order would give
  // the reverse of the expected list. The index is unsigned, so it is compared before it is
  // decremented and the loop ends after slot 0.
  for (std::size_t slot = kFrameSlotCount; slot-- > 0;) {
    const FrameSlot& declared = kFrameOrder[slot];
    hooks.push_back(std::make_unique<FrameHook>(world, declared.system,
                                                [&ran, &declared] { ran.push_back(declared.name); }));
  }

  world.Step(kFrameWithOneFixedStep);

  // The handlers of a phase follow the system slot that belongs to it, as with "audio" and then
  // "handlers of Audio".
  EXPECT_EQ(ran, (std::vector<std::string>{
                     "deliveries from other threads", "interface layout", "physics at frame start", "input", "handlers of Input",
                     "physics after a fixed step", "handlers of AfterFixedStep", "navigation",
                     "handlers of AfterLateUpdate", "audio", "handlers of Audio", "render",
                     "handlers of Render"}));
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    // Tokens were pushed in the order of kPhases, so the same index pairs each token with its
    // phase.
    world.phase(kPhases[i].phase).Unsubscribe(handlers[i]);
  }
}

// The input phase is where the order used to depend on which system was asked for first:
// asked for last, the interface and physics still get ready before input is handled.
TEST(FrameOrderTest, InputIsHandledOnAFreshLayoutAndFreshPhysics) {
  World world;
  Input& input = Input::Of(world);
  PhysicsWorld::Of(world);
  UiSystem& ui = UiSystem::Of(world);
  GameObject& wall = world.CreateGameObject("Wall");
  wall.AddComponent<BoxCollider>();
  // A step of 0.001 s is too short for a fixed step, so physics can only read the wall in its
  // frame-start slot.
  world.Step(0.001);
  EXPECT_TRUE(Physics::Raycast(world, {0, 0, -5}, {0, 0, 1})) << "the wall is read where it stands";
  wall.transform().SetPosition({10, 0, 0});  // moved after the last read

  int layoutPassesSeen = -1;
  bool rayMetTheMovedWall = false;
  // Runs inside the input slot and records what input code would see then. The ray is cast along x
  // = 10, where the wall stands only if this frame's move has been read; a stale pose would still
  // have it at x = 0.
  const SubscriptionToken look = input.beforeFrame().Subscribe([&] {
    layoutPassesSeen = ui.layoutPassCount();
    rayMetTheMovedWall = Physics::Raycast(world, {10, 0, -5}, {0, 0, 1});
  });
  // Taken after the first Step, so the expected difference of 1 counts this frame's layout alone.
  const int passesBefore = ui.layoutPassCount();
  world.Step(0.001);
  input.beforeFrame().Unsubscribe(look);

  EXPECT_EQ(layoutPassesSeen, passesBefore + 1) << "this frame's layout came first";
  EXPECT_TRUE(rayMetTheMovedWall) << "physics read the move before input was handled";
}

struct SystemCase {
  const char* name;
  std::vector<FrameSystem> slots;
  // shared_ptr<void> hides the system's type from the case table yet still runs the right
  // destructor, because make_shared fixed the deleter when the type was known.
  std::function<std::shared_ptr<void>(World&)> make;
};

template <class System>
SystemCase Case(const char* name, std::vector<FrameSystem> slots) {
  return {name, std::move(slots), [](World& world) { return std::make_shared<System>(world); }};
}

class SystemHookTest : public testing::TestWithParam<SystemCase> {};

// A system that goes takes its hook with it: nothing calls into it afterwards, and its slot
// is free for the next one.
TEST_P(SystemHookTest, ASystemThatGoesFreesItsSlots) {
  World world;
  // Built directly and not through Of, so the test owns the system and reset() destroys it at
  // once.
  GetParam().make(world).reset();
  std::vector<std::unique_ptr<FrameHook>> probes;
  int probesRun = 0;
  // A slot still held would refuse its probe and the count would fall short. Physics has two
  // slots, so both its probes have to run, which is why the frame needs one fixed step.
  for (FrameSystem slot : GetParam().slots) {
    probes.push_back(std::make_unique<FrameHook>(world, slot, [&] { ++probesRun; }));
  }
  world.Step(kFrameWithOneFixedStep);
  EXPECT_EQ(probesRun, int(GetParam().slots.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemHookTest,
    testing::Values(Case<UiSystem>("Interface", {FrameSystem::InterfaceLayout}),
                    Case<PhysicsWorld>("Physics", {FrameSystem::PhysicsFrameStart,
                                                   FrameSystem::PhysicsFixedStep}),
                    Case<Input>("Input", {FrameSystem::Input}),
                    Case<Navigation>("Navigation", {FrameSystem::Navigation}),
                    Case<AudioSystem>("Audio", {FrameSystem::Audio}),
                    Case<RenderSystem>("Render", {FrameSystem::Render})),
    [](const testing::TestParamInfo<SystemCase>& info) { return std::string(info.param.name); });

TEST(FrameHookTest, ASecondHookForASystemIsRefusedAndTheFirstKeepsItsSlot) {
  test::LogCapture log;
  World world;
  std::string ran;
  FrameHook first(world, FrameSystem::Audio, [&] { ran += "first "; });
  {
    FrameHook second(world, FrameSystem::Audio, [&] { ran += "second "; });
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "The frame has a hook for audio already; a second one was refused."));
    world.Step(0.001);
  }
  world.Step(0.001);
  // One "first " comes from each Step. Had the second hook cleared the slot in its destructor, the
  // later Step would have added nothing.
  EXPECT_EQ(ran, "first first ") << "the refused hook neither ran nor freed the slot as it went";
}

}  // namespace
}  // namespace engine
