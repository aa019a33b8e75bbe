#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PlayerPreferenceManager;

// One pizza of the row, in display order.
struct PizzaData {
  std::string pizzaName;
  engine::Ref<engine::Button> pizzaButton;
  engine::Ref<engine::Image> highlightImage;  // shown on the selected pizza
  std::string pizzaSprite;                    // for the large preview
  engine::Ref<engine::GameObject> lockObject;  // shown while the pizza is locked
};

// The menu's row of pizzas. The first is always unlocked; the others are unlocked for good
// by watching a rewarded ad. The choice is stored and read back when the row opens,
// clamped to the pizzas there are.
class PizzaSelectionManager final : public engine::Behaviour {
 public:
  std::vector<PizzaData> pizzas;
  engine::Ref<engine::Image> mainPizzaImage;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> previousButton;
  int selectedIndex = 0;

  // The stored key that unlocks pizza `index`.
  static std::string UnlockKey(int index);
  // Pizza `index` unlocked in these preferences: the first always is.
  static bool IsUnlocked(const PlayerPreferenceManager& preferences, int index);
  static void StoreUnlocked(PlayerPreferenceManager& preferences, int index);

  void Start() override;

  void SelectPizza(int index);
  void NextPizza();
  void PreviousPizza();
  void UpdateSelection();
  bool IsPizzaUnlocked(int index) const;
  void UnlockPizza(int index);
  void UnlockPizzaByIndex();
  // Unlocks the pizza on show for a rewarded ad.
  void SelectedPizza();
  int GetSelectedPizzaIndex() const { return selectedIndex; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  PlayerPreferenceManager* Preferences() const;
  void Select(int index);
  int Count() const { return int(pizzas.size()); }
};

}  // namespace game
