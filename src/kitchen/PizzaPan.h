#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace game {

// A making pan, where a pizza is built stage by stage, or a sale pan, where a baked pizza is
// cut and packed. The pan shows its own stage visuals; carried pizzas are only carriers.
class PizzaPan : public engine::Behaviour {
 public:
  // Making pan: index i shows stage i + 1. Sale pan: index 0 shows the baked pizza.
  std::vector<engine::Ref<engine::GameObject>> placedPizzas;
  // Stages shown so far on a making pan; 0 on a sale pan between actions.
  int pizzaState = 0;
  bool isPlaced = false;
  bool SalePan = false;
  engine::Ref<engine::GameObject> Cutter;
  // The cutter runs at the next stage step of a sale pan.
  bool cutPizza = false;
  // The making pan's pizza is complete: the next use lifts it off.
  bool pickPizza = false;
  std::vector<engine::Vector3> cutterPositions;  // local
  std::vector<engine::Vector3> cutterRotations;  // local Euler degrees
  // Sale pan: the marks the cutter leaves, one per stroke (a pair of path points), drawn on
  // the pizza as each stroke ends and wiped when the next pizza is shown.
  std::vector<engine::Ref<engine::GameObject>> cutLines;
  float moveDuration = 0.3f;   // per path leg
  float pauseDuration = 0.1f;  // after each path point

  void Start() override;

  // One stage step.
  void GetPizza();
  void AddPizza(engine::GameObject& pizza);
  // Runs the cutter along its path; packs into a held box when it is done.
  void CutPizza();

  // A pizza put down on the pan takes its place there a moment later. Until then the pan
  // counts as holding it, so a second pizza cannot land on it meanwhile.
  bool HoldsPizza() const { return isPlaced || pizzaArriving_; }
  void ExpectPizza() { pizzaArriving_ = true; }
  // Whether a pizza was on its way; it has arrived now.
  bool TakeArrivingPizza() { return std::exchange(pizzaArriving_, false); }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void OnCutFinished();
  void ShowCutLines(std::size_t strokes);

  bool pizzaArriving_ = false;
  engine::Sequence cutSequence_;  // the cut last started
  engine::Vector3 cutterRestPosition_{0, 0, 0};
  engine::Vector3 cutterRestAngles_{0, 0, 0};
};

}  // namespace game
