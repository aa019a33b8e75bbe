#include "autoplay/AutoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "controls/MobileFPSLook.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/CenterItemRaycast.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/SelectableItem.h"
#include "customers/CustomerNPC.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "autoplay/AdsOnScreen.h"
#include "autoplay/ShopWalks.h"
#include "scenes/RatingPrompt.h"

namespace autoplay {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace shop = scenes::shop;

// A quick, steady thumb: this many pixels of drag a frame at most.
constexpr float kMostPixelsPerFrame = 24;
// A drag stays this far inside the look area; nearer its edge the thumb lifts and starts
// again from its resting place.
constexpr float kLookMargin = 30;
// Where the thumb rests on the look area: the middle across, above the action buttons.
constexpr Vector2 kLookRest{0.5f, 0.75f};
// The crosshair is on its target when the view points this close to it.
constexpr float kAimDegrees = 0.4f;
constexpr int kMostAimFrames = 600;
// How long the game may take to show what the player expects: the highlight, a button.
constexpr float kPatienceSeconds = 1.5f;
// A full-screen ad runs for seconds; one that is still up after this never ends.
constexpr float kLongestAd = 120;
// Walking: done this close to the goal, slowing down within the last stretch, steering for
// a point this far ahead on the way.
constexpr float kArrivedWithin = 0.08f;
constexpr float kSlowDownWithin = 0.6f;
constexpr float kSlowestWalk = 0.3f;
constexpr float kLookAhead = 0.45f;
constexpr float kStuckSeconds = 2;
constexpr int kMostReplans = 3;
// Spots to stand at tried in turn before an object counts as out of reach.
constexpr int kMostSpots = 3;
// Looking away from an item: at least this much upwards, out of the kitchen's way.
constexpr float kLookAwayDegrees = 45;
constexpr float kLookAwayAtLeast = -20;
// The oven takes its time; a demo that waits longer than this has gone wrong.
constexpr float kLongestBake = 600;
constexpr float kLongestPacking = 6;

float Flat(const Vector3& v) { return std::hypot(v.x, v.z); }

bool IsShown(const engine::GameObject& object) {
  const engine::RectTransform* rect = engine::FindRectTransform(object);
  return object.activeInHierarchy() && rect && rect->isLaidOut() && !rect->screenRect().IsEmpty();
}

std::string Seconds(float seconds) { return fmt::format("{:.1f} s", seconds); }

}  // namespace

// The thumb on the joystick: it presses the middle of the stick, then holds it at the
// deflection asked for each frame, and lifts when asked for none.
class AutoPlayer::Stick {
 public:
  Stick(engine::World& world, engine::Ref<engine::Joystick> joystick) : world_(world), joystick_(joystick) {}

  void Push(Vector2 deflection) {
    if (!joystick_) return;
    engine::Input& input = engine::Input::Of(world_);
    const engine::Rect base = joystick_->rectTransform().screenRect();
    if (glm::length(deflection) < 0.01f) {
      if (down_) input.FingerUp(kStickFinger, at_);
      down_ = false;
      return;
    }
    if (!down_) {
      at_ = base.center();
      input.FingerDown(kStickFinger, at_);
      down_ = true;
      return;
    }
    const Vector2 next = base.center() + deflection * base.size() * 0.5f * joystick_->handleRange;
    if (next != at_) input.FingerMove(kStickFinger, next);
    at_ = next;
  }

 private:
  engine::World& world_;
  engine::Ref<engine::Joystick> joystick_;
  bool down_ = false;
  Vector2 at_{0, 0};
};

// The thumb on the look area. Each frame it may drag by up to kMostPixelsPerFrame; near
// the area's edge it lifts, and a frame later it presses again at its resting place.
class AutoPlayer::Look {
 public:
  Look(engine::World& world, engine::Ref<engine::RectTransform> area, float sensitivity)
      : world_(world), area_(area), sensitivity_(sensitivity) {}

  // Turns the view towards `heading` degrees more to the right and `pitch` degrees more
  // downwards, as far as one frame's drag goes.
  void Turn(float heading, float pitch) {
    if (!area_ || sensitivity_ <= 0) return;
    engine::Input& input = engine::Input::Of(world_);
    const engine::Rect area = area_->screenRect();
    switch (state_) {
      case State::Lifted:
        state_ = State::Up;
        return;
      case State::Up:
        at_ = area.min() + area.size() * kLookRest;
        input.FingerDown(kLookFinger, at_);
        state_ = State::Down;
        return;
      case State::Down: break;
    }
    Vector2 drag{heading / sensitivity_, -pitch / sensitivity_};
    const float length = glm::length(drag);
    if (length > kMostPixelsPerFrame) drag *= kMostPixelsPerFrame / length;
    if (glm::length(drag) < 1e-4f) return;
    const Vector2 next = at_ + drag;
    const bool inside = next.x > area.xMin() + kLookMargin && next.x < area.xMax() - kLookMargin &&
                        next.y > area.yMin() + kLookMargin && next.y < area.yMax() - kLookMargin;
    if (!inside) {
      Lift();
      return;
    }
    input.FingerMove(kLookFinger, next);
    at_ = next;
  }

  void Lift() {
    if (state_ != State::Down) return;
    engine::Input::Of(world_).FingerUp(kLookFinger, at_);
    state_ = State::Lifted;
  }

 private:
  enum class State { Up, Down, Lifted };
  engine::World& world_;
  engine::Ref<engine::RectTransform> area_;
  float sensitivity_;
  State state_ = State::Up;
  Vector2 at_{0, 0};
};

void AutoPlayer::Start() {
  player_ = FindPlayer(world());
  auto buttonFor = [this](Action action) -> engine::Ref<engine::Button> {
    engine::GameObject* object = world().Find(shop::ButtonName(action), true);
    return object ? object->GetComponent<engine::Button>() : nullptr;
  };
  taskButton_ = buttonFor(Action::Task);
  pickButton_ = buttonFor(Action::Pick);
  dropButton_ = buttonFor(Action::Drop);
  tutorial_ = world().FindObjectOfType<game::TutorialArrow>();
  hands_ = game::Services::Hands();
  kitchen_.emplace(world());
  coinsAtStart_ = Coins();
  engine::GameObject* lookArea = world().Find(shop::kLookArea, true);
  const float sensitivity = player_ && player_->look ? player_->look->sensitivity : 0;
  stick_ = std::make_shared<Stick>(world(), world().FindObjectOfType<engine::Joystick>(true));
  look_ = std::make_shared<Look>(world(), lookArea ? engine::FindRectTransform(*lookArea) : nullptr, sensitivity);
  startedAt_ = world().time().timeExact();
  startFrame_ = world().time().frameCount();
  if (!player_ || !player_->aim || !player_->look || !tutorial_ || !taskButton_ || !pickButton_ || !dropButton_ ||
      !hands_ || !game::Services::Preferences() || !kitchen_->complete()) {
    Fail("this is not the shop: no player, tutorial or action buttons");
    finished_ = true;
    return;
  }
  StartCoroutine(Play());
}

engine::Routine AutoPlayer::Play() {
  Note("the night shift starts at the back door");
  co_await CloseUpTheShop();
  co_await CheckTheCameras();
  co_await BuildAPizza();
  co_await BakeIt();
  co_await CutAndBoxIt();
  co_await ServeTheFirstCustomer();
  co_await WorkTheShift();
  finished_ = true;
}

engine::Routine AutoPlayer::CloseUpTheShop() {
  co_await Use(std::string(shop::kShopDoor), Action::Task, 0.8f);
  Note("opened the back door");
  co_await Use(std::string(shop::kShopDoor), Action::Task, 0.8f);
  ExpectTutorialPast(0, "shutting the back door");
  Note("shut the back door");
  co_await Use(std::string(shop::kShutterSwitch), Action::Task, 0.8f);
  ExpectTutorialPast(1, "rolling up the shutter");
  Note("rolled the shutter up: the shop is open");
}

engine::Routine AutoPlayer::CheckTheCameras() {
  co_await Use(std::string(shop::kCameraMonitor), Action::Task, 0.6f);
  engine::GameObject* label = Find(shop::kCameraText);
  const auto watching = [label] {
    const engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
  };
  Note("watched " + watching() + " on the monitor");
  co_await TapOnScreen(std::string(shop::kCameraNextButton), 1.0f);
  Note("watched " + watching());
  co_await TapOnScreen(std::string(shop::kCameraNextButton), 1.0f);
  Note("watched " + watching());
  co_await TapOnScreen(std::string(shop::kCameraExitButton), 0.5f);
  ExpectTutorialPast(2, "leaving the security cameras");
  Note("back in the kitchen");
}

engine::Routine AutoPlayer::BuildAPizza() {
  co_await Use(shop::Numbered(shop::kDough, 1), Action::Pick, 0.5f);
  ExpectTutorialPast(3, "taking a dough ball");
  Note("took a dough ball");
  co_await Use(shop::Numbered(shop::kMakingPan, 1), Action::Drop, 0.7f);
  ExpectTutorialPast(4, "putting the dough on the making pan");
  Note("put the dough on making pan 1");
  struct Layer {
    std::string_view ingredient;
    const char* said;
    int step;
  };
  for (const Layer& layer : {Layer{shop::kSauce, "spread the sauce", 5},
                             Layer{shop::kCheese, "sprinkled the cheese", 7},
                             Layer{shop::kToppings, "laid on the toppings", 9}}) {
    const std::string ingredient(layer.ingredient);
    co_await Use(ingredient, Action::Pick, 0.4f);
    ExpectTutorialPast(layer.step, "taking the " + ingredient);
    co_await Use(shop::Numbered(shop::kMakingPan, 1), Action::Task, 0.8f);
    ExpectTutorialPast(layer.step + 1, "adding the " + ingredient);
    Note(layer.said);
  }
  co_await Use(shop::Numbered(shop::kMakingPan, 1), Action::Pick, 0.6f);
  ExpectTutorialPast(11, "lifting the pizza off the pan");
  Note("lifted the pizza off the pan");
}

engine::Routine AutoPlayer::BakeIt() {
  co_await Use(std::string(shop::kOven), Action::Drop, 0.5f);
  ExpectTutorialPast(12, "putting the pizza in the oven");
  Note("slid the pizza into the oven");
  const float putIn = world().time().time();
  co_await WaitForOven();
  if (!failure_.empty()) co_return;
  Note("the timer ran out after " + Seconds(world().time().time() - putIn) + " and the door opened");
  co_await Use(std::string(shop::kOven), Action::Pick, 0.5f);
  ExpectTutorialPast(13, "taking the pizza out of the oven");
  Note("took the baked pizza out");
}

engine::Routine AutoPlayer::CutAndBoxIt() {
  co_await Use(shop::Numbered(shop::kSalePan, 1), Action::Drop, 0.6f);
  ExpectTutorialPast(14, "putting the pizza on the sale pan");
  Note("put the pizza on sale pan 1");
  co_await Use(shop::Numbered(shop::kPizzaBox, 1), Action::Pick, 0.5f);
  ExpectTutorialPast(15, "taking a pizza box");
  Note("took a pizza box, lid open");
  co_await Use(shop::Numbered(shop::kSalePan, 1), Action::Drop, 0.2f);
  co_await WaitForPackedBox();
  ExpectTutorialPast(16, "the cutter packing the pizza");
  Note("the cutter sliced the pizza into the box and the lid closed");
}

engine::Routine AutoPlayer::Use(std::string name, Action action, float settle) {
  if (!failure_.empty()) co_return;
  engine::GameObject* found = Find(name);
  if (!found) co_return;
  const engine::Ref<engine::GameObject> target(found);
  co_await TendToTheScreen();
  co_await WalkWithinReach(target);
  if (!failure_.empty() || !target) co_return;
  // The item chooses its button as the aim comes to it, so an item still aimed at from
  // the last tap is looked away from and back at.
  if (IsAimedAt(*target)) co_await LookAway();
  co_await AimAt(target);
  if (!failure_.empty()) co_return;
  co_await Tap(ButtonFor(action));
  if (!failure_.empty()) co_return;
  co_await engine::WaitForSeconds{settle};
}

// A spot found while a door swings may be taken by the door once it is open: a walk that
// is blocked looks for another spot from where it stopped. Something put back in its place
// this frame is where it was to the ray casts until the next physics step, so a search that
// finds no spot looks again a frame later.
engine::Routine AutoPlayer::WalkWithinReach(engine::Ref<engine::GameObject> target) {
  const PlayerRig& player = *player_;
  bool spotFound = false;
  for (int tries = 0; tries < kMostSpots && failure_.empty() && target; ++tries) {
    if (sight_.VisiblePointOn(world(), *target, player.eyePosition(), player.reach())) co_return;
    const auto spot = StandingSpotFor(world(), player, *target, Feet());
    spotFound = spot.has_value();
    if (!spot) {
      co_await engine::WaitForFixedUpdate{};
      co_await engine::NextFrame{};
      continue;
    }
    co_await WalkTo(*spot);
    if (arrived_) co_return;
  }
  if (!failure_.empty() || !target) co_return;
  if (!spotFound) {
    Fail("found nowhere to stand within reach of " + target->name());
    co_return;
  }
  const Vector3 feet = Feet();
  Fail(fmt::format("could not walk within reach of {} from ({:.2f}, {:.2f})", target->name(), feet.x, feet.z));
}

engine::Routine AutoPlayer::WalkTo(Vector3 goal) {
  arrived_ = false;
  if (!failure_.empty()) co_return;
  const PlayerRig& player = *player_;
  for (int plans = 0; plans <= kMostReplans; ++plans) {
    const std::vector<Vector3> way = PlanWalk(world(), Feet(), goal);
    if (way.empty()) break;
    std::size_t next = 0;
    float closest = Flat(goal - Feet());
    float lastProgress = world().time().time();
    while (true) {
      const Vector3 feet = Feet();
      const float left = Flat(goal - feet);
      if (left < kArrivedWithin) {
        stick_->Push({0, 0});
        look_->Lift();
        co_await engine::NextFrame{};
        arrived_ = true;
        co_return;
      }
      if (left < closest - 0.05f) {
        closest = left;
        lastProgress = world().time().time();
      } else if (world().time().time() - lastProgress > kStuckSeconds) {
        break;  // walked into something the plan did not know: plan again from here
      }
      while (next + 1 < way.size() && Flat(way[next] - feet) < kLookAhead) ++next;
      Vector3 towards = way[next] - feet;
      towards.y = 0;
      towards /= std::max(Flat(towards), 1e-4f);
      // The stick walks the way in the body's own frame; the view turns to face it.
      const Vector3 local = glm::inverse(player.body->transform().rotation()) * towards;
      const float pace = std::clamp(left / kSlowDownWithin, kSlowestWalk, 1.0f);
      stick_->Push(Vector2{local.x, local.z} * pace);
      const float heading = TurnTowards(feet, feet + towards).heading;
      look_->Turn(HeadingDifference(player.heading(), heading), -player.pitch());
      co_await engine::NextFrame{};
    }
  }
  stick_->Push({0, 0});
  look_->Lift();
}

engine::Routine AutoPlayer::AimAt(engine::Ref<engine::GameObject> target) {
  if (!failure_.empty() || !target) co_return;
  const PlayerRig& player = *player_;
  for (int frame = 0; frame < kMostAimFrames; ++frame) {
    const Vector3 eye = player.eyePosition();
    const auto point = sight_.VisiblePointOn(world(), *target, eye, player.reach());
    if (!point) {
      Fail(target->name() + " went out of sight");
      co_return;
    }
    const Turn wanted = TurnTowards(eye, *point);
    const float heading = HeadingDifference(player.heading(), wanted.heading);
    const float pitch = wanted.pitch - player.pitch();
    if (std::abs(heading) < kAimDegrees && std::abs(pitch) < kAimDegrees) break;
    look_->Turn(heading, pitch);
    co_await engine::NextFrame{};
  }
  look_->Lift();
  const float since = world().time().time();
  while (target && !IsAimedAt(*target) && world().time().time() - since <= kPatienceSeconds) {
    co_await engine::NextFrame{};
  }
  if (!target || !IsAimedAt(*target)) Fail("could not get the crosshair on " + (target ? target->name() : "it"));
}

engine::Routine AutoPlayer::LookAway() {
  const PlayerRig& player = *player_;
  const float wanted = std::min(player.pitch() - kLookAwayDegrees, kLookAwayAtLeast);
  for (int frame = 0; frame < kMostAimFrames && std::abs(wanted - player.pitch()) > 1; ++frame) {
    look_->Turn(0, wanted - player.pitch());
    co_await engine::NextFrame{};
  }
  look_->Lift();
  co_await engine::WaitForFixedUpdate{};
  co_await engine::NextFrame{};
}

engine::Routine AutoPlayer::Tap(engine::Ref<engine::Button> button) {
  if (!failure_.empty()) co_return;
  const float since = world().time().time();
  while (button && !IsShown(button->gameObject()) && world().time().time() - since <= kPatienceSeconds) {
    co_await engine::NextFrame{};
  }
  if (!button || !IsShown(button->gameObject())) {
    Fail("the " + (button ? button->name() : std::string("button")) + " did not come up");
    co_return;
  }
  // Lift the look thumb first: a finger that lands in the look area would otherwise wait.
  look_->Lift();
  co_await engine::NextFrame{};
  const Vector2 centre = engine::FindRectTransform(button->gameObject())->screenRect().center();
  engine::Input& input = engine::Input::Of(world());
  input.FingerDown(kTapFinger, centre);
  co_await engine::NextFrame{};
  input.FingerUp(kTapFinger, centre);
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};  // the click lands as the lift is read
}

// What covers the shop comes first, as it would for a player: a full-screen ad is waited
// out, the offer card closed, which takes its medium rectangle off the stick, and the
// rating prompt put off.
engine::Routine AutoPlayer::TendToTheScreen() {
  co_await WhileAFullScreenAdIsUp(world(), kLongestAd);
  if (AFullScreenAdIsUp()) {
    Fail("the ad on the screen did not end");
    co_return;
  }
  engine::GameObject* offerClose = world().Find(shop::kOfferClose);
  if (offerClose && offerClose->activeInHierarchy()) co_await Tap(offerClose->GetComponent<engine::Button>());
  // The rating prompt comes in the shop's first minute; the cook answers it later.
  engine::GameObject* rateLater = world().Find(scenes::kRateLater);
  if (rateLater && rateLater->activeInHierarchy()) co_await Tap(rateLater->GetComponent<engine::Button>());
}

engine::Routine AutoPlayer::TapOnScreen(std::string name, float settle) {
  if (!failure_.empty()) co_return;
  co_await TendToTheScreen();
  engine::GameObject* object = Find(name);
  if (!object) co_return;
  co_await Tap(object->GetComponent<engine::Button>());
  co_await engine::WaitForSeconds{settle};
}

engine::Routine AutoPlayer::WaitForOven() {
  if (!failure_.empty()) co_return;
  engine::GameObject* label = Find(shop::kOvenTimerText);
  engine::GameObject* baked = world().Find(shop::kOvenBakedPizza, true);
  if (!label || !baked) {
    Fail("could not see the oven's timer or its inside");
    co_return;
  }
  const engine::Ref<engine::Text> timer(label->GetComponent<engine::Text>());
  const engine::Ref<engine::GameObject> inside(baked);
  const float since = world().time().time();
  // The label counts down from the first frame of the bake; the baked pizza shows inside
  // once the door opens.
  while (timer && timer->text == "00:00" && world().time().time() - since <= kPatienceSeconds) {
    co_await engine::NextFrame{};
  }
  while (inside && !inside->activeSelf() && world().time().time() - since <= kLongestBake) {
    co_await engine::NextFrame{};
  }
  if (!inside || !inside->activeSelf()) Fail("the oven never finished");
}

engine::Routine AutoPlayer::WaitForPackedBox() {
  if (!failure_.empty()) co_return;
  const engine::Ref<game::PizzaHolder> hands(world().FindObjectOfType<game::PizzaHolder>());
  const float since = world().time().time();
  const auto packed = [hands] {
    if (!hands || !hands->heldPizzaBox) return false;
    const engine::Transform& box = hands->heldPizzaBox->transform();
    const auto* pizzaBox = box.gameObject().GetComponent<game::PizzaBox>();
    return pizzaBox && !pizzaBox->PackedPizzas().empty() && box.GetChild(0)->localEulerAngles().x > 89;
  };
  while (!packed() && world().time().time() - since <= kLongestPacking) co_await engine::NextFrame{};
  if (!packed()) Fail("no pizza arrived in the box");
}

void AutoPlayer::Note(std::string what) {
  if (!failure_.empty()) return;
  events_.push_back({float(world().time().timeExact() - startedAt_), std::move(what)});
}

void AutoPlayer::Fail(std::string why) {
  if (!failure_.empty()) return;
  failure_ = std::move(why);
  finished_ = true;
  if (stick_) stick_->Push({0, 0});
  if (look_) look_->Lift();
}

void AutoPlayer::Expect(bool holds, const std::string& why) {
  if (!holds) Fail(why);
}

void AutoPlayer::ExpectTutorialPast(int step, const std::string& after) {
  if (!failure_.empty()) return;
  if (!tutorial_ || !tutorial_->tutorialActive || tutorial_->currentIndex > step) return;
  Fail(fmt::format("the tutorial stayed at step {} after {}", tutorial_->currentIndex, after));
}

engine::GameObject* AutoPlayer::Find(std::string_view name) {
  engine::GameObject* object = world().Find(name);
  if (!object) Fail("could not find " + std::string(name) + " in the shop");
  return object;
}

engine::Button* AutoPlayer::ButtonFor(Action action) const {
  switch (action) {
    case Action::Task: return taskButton_.Get();
    case Action::Pick: return pickButton_.Get();
    case Action::Drop: return dropButton_.Get();
  }
  return nullptr;
}

bool AutoPlayer::IsAimedAt(const engine::GameObject& target) const {
  const game::SelectableItem* item = target.GetComponent<game::SelectableItem>();
  return item && player_->aim->currentItem() == item;
}

Vector3 AutoPlayer::Feet() const { return player_->body->transform().position(); }

int AutoPlayer::Coins() {
  const game::PlayerPreferenceManager* preferences = game::Services::Preferences();
  return preferences ? preferences->Coins() : 0;
}

int AutoPlayer::coinsEarned() const { return Coins() - coinsAtStart_; }

std::vector<std::string> AutoPlayer::Report() const {
  std::vector<std::string> lines = {"Demo report, in game time:"};
  for (const DemoEvent& event : events_) lines.push_back(fmt::format("{:>8}  {}", Seconds(event.gameSeconds), event.what));
  const float took = float(world().time().timeExact() - startedAt_);
  const int frames = world().time().frameCount() - startFrame_;
  const ShiftFigures figures{tally_.served(),  tally_.pizzas(), tally_.sodas(),
                             coinsEarned(),     tally_.LongestWait(world().time().timeExact()),
                             took,              frames,          tally_.objectCounts()};
  for (std::string& line : ShiftReportLines(figures)) lines.push_back(std::move(line));
  if (succeeded()) {
    lines.push_back(fmt::format("Demo: done in {} of game time ({} frames): the tutorial complete, {} customers served",
                                Seconds(took), frames, tally_.served()));
  } else {
    lines.push_back(fmt::format("Demo: stopped after {} of game time ({} frames): {}", Seconds(took), frames,
                                failure_.empty() ? std::string("it ran out of time") : failure_));
  }
  return lines;
}

void AutoPlayer::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("finished", finished_);
  inspector.Field("failure", failure_);
  inspector.Field("shiftSeconds", shiftSeconds);
}

}  // namespace autoplay
