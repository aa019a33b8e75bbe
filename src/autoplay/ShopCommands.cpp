#include "autoplay/ShopCommands.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/console/Console.h"
#include "engine/console/FieldPrinter.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "autoplay/ShopReach.h"
#include "customers/CustomerCommands.h"
#include "scenes/shop/ShopNames.h"

namespace autoplay {
namespace {

using engine::CommandArgs;
using Outcome = engine::CommandOutcome;
using autoplay::PlayerRig;

std::string Point(const engine::Vector3& at) {
  return engine::Format(engine::Culture::Get("en-US"), "({0:F2}, {1:F2}, {2:F2})", at.x, at.y, at.z);
}

// The object a command names, which must be out in the shop.
engine::GameObject* FindActive(engine::World& world, const std::string& name, std::string& why) {
  engine::GameObject* object = world.Find(name, true);
  if (!object) {
    why = "no object '" + name + "'";
  } else if (!object->activeInHierarchy()) {
    why = "'" + name + "' is not active";
    object = nullptr;
  }
  return object;
}

Outcome Goto(engine::World& world, const CommandArgs& args) {
  const std::string name = args.Rest(0);
  if (name.empty()) return Outcome::Fail("usage: goto NAME");
  std::string why;
  engine::GameObject* target = FindActive(world, name, why);
  if (!target) return Outcome::Fail(why);
  const std::optional<PlayerRig> player = autoplay::FindPlayer(world);
  if (!player) return Outcome::Fail("no player in the scene");

  const engine::Vector3 from = player->body->transform().position();
  const auto spot = autoplay::StandingSpotFor(world, *player, *target, from);
  if (!spot) return Outcome::Fail("nowhere to stand within reach of '" + name + "'");
  player->body->transform().SetPosition(*spot);
  const engine::Vector3 eye = *spot + engine::Vector3{0, player->eyeHeight(), 0};
  if (const auto point = autoplay::VisiblePointOn(world, *target, eye, player->reach())) {
    autoplay::TurnPlayer(*player, autoplay::TurnTowards(eye, *point));
  }
  return Outcome::Done();
}

Outcome Aim(engine::World& world, const CommandArgs& args) {
  const std::string name = args.Rest(0);
  if (name.empty()) return Outcome::Fail("usage: aim NAME");
  std::string why;
  engine::GameObject* target = FindActive(world, name, why);
  if (!target) return Outcome::Fail(why);
  const std::optional<PlayerRig> player = autoplay::FindPlayer(world);
  if (!player) return Outcome::Fail("no player in the scene");
  const float timeScale = world.time().timeScale();
  if (timeScale <= 0) return Outcome::Fail("the time scale is 0, so no fixed step can run");

  const engine::Vector3 eye = player->eyePosition();
  const auto point = autoplay::VisiblePointOn(world, *target, eye, player->reach());
  if (!point) return Outcome::Fail("'" + name + "' is out of reach or out of sight");
  autoplay::TurnPlayer(*player, autoplay::TurnTowards(eye, *point));
  // Enough frames for one fixed step of game time to pass.
  return Outcome::Advance(world.time().fixedDeltaTime() / timeScale);
}

using scenes::shop::ActionButton;

// What `press` calls each action button.
constexpr std::array<std::pair<std::string_view, ActionButton>, 3> kPressWords = {
    std::pair{"task", ActionButton::Task}, std::pair{"pick", ActionButton::Pick},
    std::pair{"drop", ActionButton::Drop}};

bool IsWithin(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* at = &object.transform(); at; at = at->parent()) {
    if (&at->gameObject() == &root) return true;
  }
  return false;
}

Outcome Press(engine::World& world, const CommandArgs& args) {
  std::string_view buttonName;
  for (const auto& [word, action] : kPressWords) {
    if (args.count() == 1 && args[0] == word) buttonName = scenes::shop::ButtonName(action);
  }
  if (buttonName.empty()) return Outcome::Fail("usage: press task|pick|drop");
  const std::string which = "the " + args[0] + " button";
  engine::GameObject* button = world.Find(buttonName, true);
  if (!button) return Outcome::Fail("no " + std::string(buttonName) + " in the scene");

  engine::UiSystem& ui = engine::UiSystem::Of(world);
  ui.LayoutNow();
  engine::RectTransform* rect = engine::FindRectTransform(*button);
  if (!button->activeInHierarchy() || !rect || !rect->isLaidOut() || rect->screenRect().IsEmpty()) {
    return Outcome::Fail(which + " is hidden");
  }
  const engine::Vector2 centre = rect->screenRect().center();
  const engine::GameObject* top = ui.Raycast(centre);
  if (!top || !IsWithin(*top, *button)) {
    return Outcome::Fail(which + " is covered by '" + (top ? top->Path() : std::string("nothing")) + "'");
  }
  const int finger = engine::Input::Of(world).FreeFingerId();
  ui.eventSystem().Process({finger, centre, engine::PointerPhase::Began});
  ui.eventSystem().Process({finger, centre, engine::PointerPhase::Ended});
  return Outcome::Done();
}

std::string StageName(game::Pizza::pizzaState stage) {
  using Stage = game::Pizza::pizzaState;
  switch (stage) {
    case Stage::None: return "None";
    case Stage::Dough: return "Dough";
    case Stage::Sauce: return "Sauce";
    case Stage::Cheese: return "Cheese";
    case Stage::Toppings: return "Toppings";
    case Stage::Baked: return "Baked";
  }
  return "None";
}

std::string Held(const engine::Ref<engine::GameObject>& object) { return object ? object->name() : "nothing"; }

Outcome Hands(engine::Console& console, engine::World& world) {
  game::PizzaHolder* hands = world.FindObjectOfType<game::PizzaHolder>();
  if (!hands) return Outcome::Fail("no hands in the scene");
  std::string pizza = Held(hands->heldPizza);
  if (hands->heldPizza && hands->_pizza) pizza += " (" + StageName(hands->_pizza->state) + ")";
  std::string box = Held(hands->heldPizzaBox);
  const auto* heldBox = hands->heldPizzaBox ? hands->heldPizzaBox->GetComponent<game::PizzaBox>() : nullptr;
  if (heldBox && !heldBox->PackedPizzas().empty()) box += " (packed)";
  console.Print("pizza = " + pizza);
  console.Print("box = " + box);
  console.Print("drink = " + Held(hands->heldColdDrink));
  console.Print("ingredient = " + Held(hands->heldIngredient));
  return Outcome::Done();
}

Outcome Sounds(engine::Console& console, engine::World& world) {
  auto* recorder = dynamic_cast<engine::RecordingAudioDevice*>(&engine::AudioSystem::Of(world).device());
  if (!recorder) return Outcome::Fail("sounds are not recorded here (no recording audio device)");
  for (const engine::AudioPlayRecord& play : recorder->plays()) {
    const std::string where = play.positional() ? "at " + Point(play.position) : "flat";
    console.Print(play.clip + " " + where + " " + engine::FieldPrinter::Number(play.volume));
  }
  recorder->ClearPlays();
  return Outcome::Done();
}

Outcome AppNotice(engine::World& world, const CommandArgs& args) {
  const std::string notice = args.count() == 1 ? args[0] : "";
  if (notice == "pause") world.SendApplicationPause(true);
  else if (notice == "resume") world.SendApplicationPause(false);
  else if (notice == "focus") world.SendApplicationFocus(true);
  else if (notice == "blur") world.SendApplicationFocus(false);
  else return Outcome::Fail("usage: app pause|resume|focus|blur");
  return Outcome::Done();
}

}  // namespace

void RegisterShopCommands(engine::Console& console, engine::World& world) {
  auto bind = [&world](Outcome (*command)(engine::World&, const CommandArgs&)) {
    return [&world, command](const CommandArgs& args) { return command(world, args); };
  };
  console.Register("goto", "NAME", bind(Goto));
  console.Register("aim", "NAME", bind(Aim));
  console.Register("press", "task|pick|drop", bind(Press));
  console.Register("hands", "", [&console, &world](const CommandArgs& args) {
    return args.count() == 0 ? Hands(console, world) : Outcome::Fail("usage: hands");
  });
  console.Register("sounds", "", [&console, &world](const CommandArgs& args) {
    return args.count() == 0 ? Sounds(console, world) : Outcome::Fail("usage: sounds");
  });
  console.Register("app", "pause|resume|focus|blur", bind(AppNotice));
  game::RegisterCustomerCommands(console, world);
}

}  // namespace autoplay
