#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "autoplay/ShiftTally.h"
#include "autoplay/ShopReach.h"
#include "autoplay/ShopView.h"
#include "scenes/shop/ShopNames.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class World;
}  // namespace engine

namespace game {
class CustomerNPC;
class PizzaHolder;
class TutorialArrow;
}  // namespace game

namespace autoplay {

// One thing the automatic player did, at the game time it was done.
struct DemoEvent {
  float gameSeconds;
  std::string what;
};

// Works a night shift in the shop the way a person would: walks with the joystick, turns
// with drags across the look area, looks at each thing until the crosshair is on it and taps
// the button that comes up. First it goes through every step of the tutorial: the back
// door, the shutter, the security cameras, a pizza built, baked through the oven's whole
// countdown, cut, boxed and handed to the first customer. Then it serves every customer
// that comes until the shift is over, one job at a time: it keeps the oven busy, builds the
// next pizzas on both making pans while orders wait, boxes what lies on the sale pans and
// hands pizzas and drinks over at the counters, the customer who has waited longest first.
// It reads the shop as a player sees it: where things are, the highlighted item, the buttons
// shown, the oven, the pans and the order panels.
class AutoPlayer : public engine::Behaviour {
 public:
  // Fingers of its own, apart from the mouse's.
  static constexpr int kStickFinger = 1;
  static constexpr int kLookFinger = 2;
  static constexpr int kTapFinger = 3;

  // The tutorial takes about a minute and a half of game time; one that takes this long
  // has gone wrong.
  static constexpr double kLongestTutorial = 900;

  // The shift's length in game time, the tutorial included; set before its first frame.
  // However short, the shift lasts until the tutorial is complete.
  double shiftSeconds = 600;

  void Start() override;
  // Watches the counters: who waits, since when, and who leaves served.
  void Update() override;
  void Describe(engine::FieldVisitor& inspector) override;

  // The most game time a run may take before it counts as stuck.
  double LongestRun() const { return shiftSeconds + kLongestTutorial; }

  bool finished() const { return finished_; }
  bool succeeded() const { return finished_ && failure_.empty(); }
  const std::string& failure() const { return failure_; }
  const std::vector<DemoEvent>& events() const { return events_; }
  const ShiftTally& tally() const { return tally_; }
  int coinsEarned() const;
  // The report: each event with its game time, the shift's figures, then one line that
  // sums the run up.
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
  engine::Routine ServeTheFirstCustomer();

  // The shift after the tutorial: a simple plan loop, one job a turn.
  engine::Routine WorkTheShift();
  engine::Routine DoTheNextJob();
  engine::Routine MakeAPizzaOn(int pan);
  engine::Routine BakeFrom(int pan);
  engine::Routine TakeOutOnto(int salePan);
  engine::Routine BoxAndServe(int salePan, WaitingOrder order);
  engine::Routine FetchADrinkFor(WaitingOrder order, std::string drink);
  engine::Routine HandOver(WaitingOrder order);
  // The order on show of the customer who has waited longest and can be served now.
  std::optional<WaitingOrder> NextToServe() const;
  std::vector<WaitingOrder> OrdersOnShow() const;
  bool ShiftIsOver() const;
  void WatchTheCounters();
  static int Coins();
  // A drink in the fridge that costs no ad now.
  std::optional<std::string> FreeDrink() const;

  // Walks up to the object if it is out of reach, looks at it and taps the action's button,
  // then waits `settle` seconds while the kitchen does its part.
  engine::Routine Use(std::string name, Action action, float settle);
  engine::Routine WalkWithinReach(engine::Ref<engine::GameObject> target);
  // Walks to the goal; `arrived_` says afterwards whether it got there.
  engine::Routine WalkTo(engine::Vector3 goal);
  engine::Routine AimAt(engine::Ref<engine::GameObject> target);
  engine::Routine LookAway();
  engine::Routine Tap(engine::Ref<engine::Button> button);
  engine::Routine TapOnScreen(std::string name, float settle);
  engine::Routine TendToTheScreen();
  engine::Routine WaitForOven();
  engine::Routine WaitForPackedBox();

  void Note(std::string what);
  void Fail(std::string why);
  // The run fails saying `why` unless `holds`.
  void Expect(bool holds, const std::string& why);
  // The tutorial moved past `step`, or the run fails saying what was expected.
  void ExpectTutorialPast(int step, const std::string& after);
  engine::GameObject* Find(std::string_view name);
  engine::Button* ButtonFor(Action action) const;
  bool IsAimedAt(const engine::GameObject& target) const;
  engine::Vector3 Feet() const;

  std::optional<PlayerRig> player_;
  SightLines sight_;  // the aim's points on what it looks at
  engine::Ref<engine::Button> taskButton_;
  engine::Ref<engine::Button> pickButton_;
  engine::Ref<engine::Button> dropButton_;
  engine::Ref<game::TutorialArrow> tutorial_;
  engine::Ref<game::PizzaHolder> hands_;
  std::optional<KitchenView> kitchen_;
  // The customers in the shop, looked up again now and then as the spawner adds them.
  std::vector<engine::Ref<game::CustomerNPC>> customers_;
  float customersCountedAt_ = -1;
  ShiftTally tally_;
  int coinsAtStart_ = 0;
  // Shared, since every component must stay copyable.
  std::shared_ptr<Stick> stick_;
  std::shared_ptr<Look> look_;
  std::vector<DemoEvent> events_;
  std::string failure_;
  bool finished_ = false;
  bool arrived_ = false;
  double startedAt_ = 0;
  int startFrame_ = 0;
};

}  // namespace autoplay
