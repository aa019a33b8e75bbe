/*
 * Runs a panel in which one item is chosen: start restores the stored index and wires the buttons,
 * a click stores the new index, and both end by refreshing the highlights from selectedIndex.
 * Without preferences the panel still works but keeps the choice in memory alone.
 */
#include "progress/SelectionManager.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

void SelectionManager::Start() {
  const int count = int(items.size());
  if (const PlayerPreferenceManager* preferences = Services::Preferences(); preferences && count > 0) {
    // The stored index may not fit the list: 7 with five items gives 4. An empty list is skipped
    // because std::clamp needs an upper bound not below the lower.
    selectedIndex = std::clamp(preferences->GetSelection(selectionType), 0, count - 1);
  }
  for (int i = 0; i < count; ++i) {
    if (engine::Button* button = items[std::size_t(i)].itemButton.Get()) {
      button->onClick.RemoveAllListeners();
      // The reference empties when the panel is destroyed, so a late click does nothing.
      button->onClick.AddListener([manager = engine::Ref<SelectionManager>(*this), i] {
        if (manager) manager->SelectItem(i);
      });
    }
  }
  UpdateSelection();
}

void SelectionManager::SelectItem(int index) {
  selectedIndex = index;
  if (PlayerPreferenceManager* preferences = Services::Preferences()) {
    preferences->SetSelection(selectionType, index);
  }
  UpdateSelection();
}

void SelectionManager::UpdateSelection() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].highlightImage) items[i].highlightImage->gameObject().SetActive(int(i) == selectedIndex);
  }
}

std::string SelectionManager::GetSelectedName() const {
  if (selectedIndex < 0 || std::size_t(selectedIndex) >= items.size()) return {};
  return items[std::size_t(selectedIndex)].itemName;
}

void SelectionManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("selectionType", selectionType);
  inspector.Field("selectedIndex", selectedIndex);
}

}  // namespace game
