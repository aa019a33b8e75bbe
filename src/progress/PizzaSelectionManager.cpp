/*
 * Runs the menu's pizza row: which pizza is selected, which are unlocked, and what the row and the
 * large picture show. Start restores the stored choice and wires the buttons. Choices end in
 * Select, which stores the index and redraws through UpdateSelection. A tap on a locked pizza
 * takes a detour through a rewarded ad, whose callback unlocks it before selecting it. Unlocks
 * live in the preferences, not in this object, so lock states are read from there at each redraw.
 */
#include "progress/PizzaSelectionManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/AdsManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

std::string PizzaSelectionManager::UnlockKey(int index) { return "PizzaUnlocked_" + std::to_string(index); }

bool PizzaSelectionManager::IsUnlocked(const PlayerPreferenceManager& preferences, int index) {
  // A missing key reads as 0, so a pizza is locked until StoreUnlocked has written 1 under its
  // key.
  return index == 0 || preferences.prefs().GetInt(UnlockKey(index), 0) == 1;
}

void PizzaSelectionManager::StoreUnlocked(PlayerPreferenceManager& preferences, int index) {
  preferences.prefs().SetInt(UnlockKey(index), 1);
  preferences.prefs().Save();
}

void PizzaSelectionManager::Start() {
  // An empty row must skip this block: std::clamp needs its low bound to be no greater than its
  // high one, and Count() - 1 would be -1.
  if (const PlayerPreferenceManager* preferences = Preferences(); preferences && Count() > 0) {
    const int stored = preferences->SelectedPizza();
    // With four pizzas, a stored 7 becomes 3 and a stored -2 becomes 0. The corrected index is not
    // written back here; that waits for the next Select.
    selectedIndex = std::clamp(stored, 0, Count() - 1);
    if (selectedIndex != stored) {
      engine::Log::Warning(fmt::format(
          "PizzaSelectionManager: the stored pizza {} is not in the row of {}; showing pizza {}",
          stored, Count(), selectedIndex));
    }
  }
  for (int i = 0; i < Count(); ++i) {
    if (engine::Button* button = pizzas[std::size_t(i)].pizzaButton.Get()) {
      button->onClick.RemoveAllListeners();
      // The index is captured by value, so each button keeps its own pizza after the loop has
      // moved on.
      button->onClick.AddListener([manager = engine::Ref<PizzaSelectionManager>(*this), i] {
        if (manager) manager->SelectPizza(i);
      });
    }
  }
  if (nextButton) {
    nextButton->onClick.RemoveAllListeners();
    nextButton->onClick.AddListener(*this, &PizzaSelectionManager::NextPizza);
  }
  if (previousButton) {
    previousButton->onClick.RemoveAllListeners();
    previousButton->onClick.AddListener(*this, &PizzaSelectionManager::PreviousPizza);
  }
  UpdateSelection();
}

void PizzaSelectionManager::SelectPizza(int index) {
  // For a locked pizza the selection stays as it is until the ad reports its reward; without an
  // ads manager the tap does nothing.
  if (index != 0 && !IsPizzaUnlocked(index)) {
    if (AdsManager* ads = AdsManager::Instance()) {
      ads->ShowRewardedWithMediation([manager = engine::Ref<PizzaSelectionManager>(*this), index] {
        if (!manager) return;
        // Unlocking comes first because Select redraws at once, and the large picture changes only
        // for an unlocked pizza.
        manager->UnlockPizza(index);
        manager->Select(index);
      });
    }
    return;
  }
  Select(index);
}

void PizzaSelectionManager::NextPizza() {
  if (Count() == 0) return;
  // Wraps round the row: with four pizzas, 3 is followed by 0. No lock is checked, so the arrows
  // can also stop on a locked pizza.
  Select(selectedIndex + 1 >= Count() ? 0 : selectedIndex + 1);
}

void PizzaSelectionManager::PreviousPizza() {
  if (Count() == 0) return;
  // The same wrap backwards: from 0 to the last pizza.
  Select(selectedIndex - 1 < 0 ? Count() - 1 : selectedIndex - 1);
}

void PizzaSelectionManager::UpdateSelection() {
  for (int i = 0; i < Count(); ++i) {
    const PizzaData& pizza = pizzas[std::size_t(i)];
    if (pizza.highlightImage) pizza.highlightImage->gameObject().SetActive(i == selectedIndex);
    if (pizza.lockObject) pizza.lockObject->SetActive(!IsPizzaUnlocked(i));
  }
  // Guards the list access below, since selectedIndex is a public field and the row may be empty.
  const bool shown = selectedIndex >= 0 && selectedIndex < Count();
  // On a locked pizza the highlight moves but the large picture keeps its previous sprite.
  if (mainPizzaImage && shown && IsPizzaUnlocked(selectedIndex)) {
    mainPizzaImage->sprite = pizzas[std::size_t(selectedIndex)].pizzaSprite;
  }
}

bool PizzaSelectionManager::IsPizzaUnlocked(int index) const {
  // Asks Services directly rather than Preferences(), which would log a warning for each pizza on
  // each redraw. Without preferences only the first pizza counts as unlocked.
  const PlayerPreferenceManager* preferences = Services::Preferences();
  return index == 0 || (preferences && IsUnlocked(*preferences, index));
}

void PizzaSelectionManager::UnlockPizza(int index) {
  if (PlayerPreferenceManager* preferences = Preferences()) StoreUnlocked(*preferences, index);
}

void PizzaSelectionManager::UnlockPizzaByIndex() {
  // Pizza 0 needs no unlocking, and an index outside the row must not leave a stray key in the
  // preferences.
  if (selectedIndex <= 0 || selectedIndex >= Count()) return;
  UnlockPizza(selectedIndex);
  // UnlockPizza only stores the key; this redraw removes the lock and brings in the large picture.
  UpdateSelection();
}

void PizzaSelectionManager::SelectedPizza() {
  if (selectedIndex == 0) return;
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowRewardedWithMediation([manager = engine::Ref<PizzaSelectionManager>(*this)] {
      if (manager) manager->UnlockPizzaByIndex();
    });
  }
}

void PizzaSelectionManager::Select(int index) {
  selectedIndex = index;
  // Without preferences the choice still takes effect on screen, but is not remembered.
  if (PlayerPreferenceManager* preferences = Preferences()) preferences->SetSelectedPizza(index);
  UpdateSelection();
}

PlayerPreferenceManager* PizzaSelectionManager::Preferences() const {
  PlayerPreferenceManager* preferences = Services::Preferences();
  if (!preferences) {
    engine::Log::Warning(fmt::format(
        "PizzaSelectionManager on \"{}\": no player preferences; the choice is not stored",
        gameObject().Path()));
  }
  return preferences;
}

void PizzaSelectionManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("mainPizzaImage", mainPizzaImage);
  inspector.Field("nextButton", nextButton);
  inspector.Field("previousButton", previousButton);
  inspector.Field("selectedIndex", selectedIndex);
}

}  // namespace game
