#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "autoplay/ShopReach.h"
#include "scenes/shop/ShopNames.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class World;
}  // namespace engine

namespace game {
class TutorialArrow;
}

namespace autoplay {

// One thing the automatic player did, at the game time it was done.
struct DemoEvent {
  float gameSeconds;
  std::string what;
};

// Plays the first night of the shop the way a person would: walks with the joystick,
// turns with drags across the look area, looks at each thing until the crosshair is on
// it and taps the button that comes up. It goes through every step of the tutorial that
// needs no customer: the back door, the shutter, the security cameras, a pizza built,
// baked through the oven's whole countdown, cut and boxed. It reads only what a player
// sees: where things are, the highlighted item, the buttons shown, the labels and the
// tutorial's messages.
class AutoPlayer : public engine::Behaviour {
 public:
  // Fingers of its own, apart from the mouse's.
  static constexpr int kStickFinger = 1;
  static constexpr int kLookFinger = 2;
  static constexpr int kTapFinger = 3;

  // The night takes about a minute of game time; one that takes this long has gone wrong.
  static constexpr double kLongestNight = 900;

  void Start() override;
  void Describe(engine::FieldVisitor& inspector) override;

  bool finished() const { return finished_; }
  bool succeeded() const { return finished_ && failure_.empty(); }
  const std::string& failure() const { return failure_; }
  const std::vector<DemoEvent>& events() const { return events_; }
  // The report: each event with its game time, then one line that sums the run up.
  std::vector<std::string> Report() const;

 private:
  class Stick;
  class Look;
  using Action = scenes::shop::ActionButton;

  engine::Routine Play();
  engine::Routine CloseUpTheShop();
  engine::Routine CheckTheCameras();
  engine::Routine BuildAPizza();
  engine::Routine BakeIt();
  engine::Routine CutAndBoxIt();

  // Walks up to the object if it is out of reach, looks at it and taps the action's button,
  // then waits `settle` seconds while the kitchen does its part.
  engine::Routine Use(std::string name, Action action, float settle);
  engine::Routine WalkWithinReach(engine::Ref<engine::GameObject> target);
  engine::Routine WalkTo(engine::Vector3 goal);
  engine::Routine AimAt(engine::Ref<engine::GameObject> target);
  engine::Routine LookAway();
  engine::Routine Tap(engine::Ref<engine::Button> button);
  engine::Routine TapOnScreen(std::string name, float settle);
  engine::Routine WaitForOven();
  engine::Routine WaitForPackedBox();

  void Note(std::string what);
  void Fail(std::string why);
  // The tutorial moved past `step`, or the run fails saying what was expected.
  void ExpectTutorialPast(int step, const std::string& after);
  engine::GameObject* Find(std::string_view name);
  engine::Button* ButtonFor(Action action) const;
  bool IsAimedAt(const engine::GameObject& target) const;
  engine::Vector3 Feet() const;

  std::optional<PlayerRig> player_;
  engine::Ref<engine::Button> taskButton_;
  engine::Ref<engine::Button> pickButton_;
  engine::Ref<engine::Button> dropButton_;
  engine::Ref<game::TutorialArrow> tutorial_;
  // Shared, since every component must stay copyable.
  std::shared_ptr<Stick> stick_;
  std::shared_ptr<Look> look_;
  std::vector<DemoEvent> events_;
  std::string failure_;
  bool finished_ = false;
  float startedAt_ = 0;
  int startFrame_ = 0;
};

}  // namespace autoplay
