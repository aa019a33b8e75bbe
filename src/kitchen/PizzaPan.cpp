/*
 * Steps a pan through its stage visuals and runs the cutter over a sale pan as a tween sequence.
 * GetPizza advances pizzaState and swaps the visuals; on a making pan the last stage sets
 * pickPizza, while a sale pan goes back to 0 after each step and may start CutPizza. The cut
 * reveals its marks through callbacks on the way and ends in OnCutFinished, which packs the pizza
 * if a box is held at that moment.
 */
#include "kitchen/PizzaPan.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/KitchenSupport.h"
#include "kitchen/PizzaHolder.h"

namespace game {
namespace {

constexpr int kTutorialPackStep = 16;

void SetShown(const engine::Ref<engine::GameObject>& visual, bool shown) {
  if (visual) visual->SetActive(shown);
}

}  // namespace

// SalePan picks the list the pan joins, so it must be set before Start runs. Without hands the pan
// joins neither.
void PizzaPan::Start() {
  PizzaHolder* hands = Services::Hands();
  if (!hands) return;
  (SalePan ? hands->SalePan : hands->MakingPan).push_back(this);
}

void PizzaPan::GetPizza() {
  const int stages = int(placedPizzas.size());
  if (stages == 0) return;
  // With three visuals and pizzaState 1, this hides index 0, shows index 1 and leaves the state at
  // 2; the next step shows index 2 and reaches 3, which marks a making pan's pizza as complete.
  const int shown = pizzaState;
  isPlaced = true;
  if (shown > 0) SetShown(placedPizzas[std::size_t(shown - 1)], false);
  if (shown < stages) SetShown(placedPizzas[std::size_t(shown)], true);
  pizzaState = shown + 1;

  if (!SalePan) {
    if (pizzaState >= stages) pickPizza = true;
    return;
  }
  ShowCutLines(0);
  // The first baked pizza a sale pan ever gets only arms its cutter.
  if (cutPizza) {
    CutPizza();
  } else {
    cutPizza = true;
  }
  // The next step then shows index 0 again, and OnCutFinished finds the baked pizza at that index
  // when the cutter is done.
  pizzaState = 0;
}

void PizzaPan::AddPizza(engine::GameObject& pizza) {
  pizza.SetActive(false);
  placedPizzas.push_back(&pizza);
  // Later additions stay hidden until GetPizza reaches them. isPlaced is not touched, so adding
  // visuals does not make the pan count as holding a pizza.
  if (placedPizzas.size() == 1) {
    pizza.SetActive(true);
    pizzaState = 0;
  }
}

void PizzaPan::CutPizza() {
  if (!Cutter || cutterPositions.empty() || cutterRotations.empty()) return;
  if (cutterPositions.size() != cutterRotations.size()) {
    engine::Log::Warning("Positions and Rotations count must match!");
    return;
  }
  engine::Transform& cutter = Cutter->transform();
  // A cut started while another runs returns to where the first one started, so the cutter
  // never comes to rest in the middle of its path.
  if (!cutSequence_.IsActive()) {
    cutterRestPosition_ = cutter.localPosition();
    cutterRestAngles_ = cutter.localEulerAngles();
  }
  engine::TweenManager& tweens = world().tweens();

  engine::Sequence path = tweens.NewSequence();
  // Append starts a new leg after the last one; Join runs the turn alongside that move.
  const auto appendLeg = [&](const engine::Vector3& position, const engine::Vector3& angles) {
    path.Append(tweens.LocalMove(cutter, position, moveDuration).SetEase(engine::Ease::InOutSine));
    path.Join(tweens.LocalRotate(cutter, angles, moveDuration).SetEase(engine::Ease::InOutSine));
  };
  for (std::size_t i = 0; i < cutterPositions.size(); ++i) {
    appendLeg(cutterPositions[i], cutterRotations[i]);
    // Every second point ends a stroke: i = 1 shows one mark, i = 3 shows two. The count is
    // captured by value because the callback runs after the loop is over.
    if (i % 2 == 1) path.AppendCallback([this, strokes = i / 2 + 1] { ShowCutLines(strokes); });
    path.AppendInterval(pauseDuration);
  }
  appendLeg(cutterRestPosition_, cutterRestAngles_);
  path.SetTarget(*this).OnComplete([this] { OnCutFinished(); });
  cutSequence_ = path;
}

void PizzaPan::ShowCutLines(std::size_t strokes) {
  for (std::size_t i = 0; i < cutLines.size(); ++i) SetShown(cutLines[i], i < strokes);
}

void PizzaPan::OnCutFinished() {
  engine::Log::Info("Cutter finished manual path with rotation!");
  cutPizza = true;
  PizzaHolder* hands = Services::Hands();
  // The box is looked for when the path ends, not when the cut starts.
  if (!hands || !hands->HasPizzaBox()) return;
  if (pizzaState < 0 || std::size_t(pizzaState) >= placedPizzas.size()) return;
  // A cut that ends after another one packed the pizza finds the pan empty.
  if (!isPlaced) return;
  const engine::Ref<engine::GameObject>& visual = placedPizzas[std::size_t(pizzaState)];
  if (visual) hands->PackPizzaFromPan(*visual, transform());
  if (kitchen::TutorialAt(kTutorialPackStep) || (kitchen::TutorialInactive() && SalePan)) {
    kitchen::LogTutorialAdvanced();
    Services::Tutorial()->NextTarget(kTutorialPackStep);
  }
}

void PizzaPan::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("placedPizzas", placedPizzas);
  inspector.Field("pizzaState", pizzaState);
  inspector.Field("isPlaced", isPlaced);
  inspector.Field("SalePan", SalePan);
  inspector.Field("Cutter", Cutter);
  inspector.Field("cutPizza", cutPizza);
  inspector.Field("pickPizza", pickPizza);
  inspector.Field("cutterPositions", cutterPositions);
  inspector.Field("cutterRotations", cutterRotations);
  inspector.Field("cutLines", cutLines);
  inspector.Field("moveDuration", moveDuration);
  inspector.Field("pauseDuration", pauseDuration);
}

}  // namespace game
