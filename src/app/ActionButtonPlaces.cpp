/*
 * Appends the screen rectangles of the action buttons to the caller's list. The object holding the
 * buttons is remembered between calls, and a button not yet laid out has its place computed from
 * its parent.
 */
#include "app/ActionButtonPlaces.h"

#include "controls/ActionButtons.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace app {

ActionButtonPlaces::ActionButtonPlaces(engine::World& world)
    : world_(world),
      sceneToken_(world.scenes().sceneLoaded.Subscribe([this](engine::Scene&) { lookedFor_ = false; })) {}

// The handler captures this, so it must come off here, and the world must outlive this object.
ActionButtonPlaces::~ActionButtonPlaces() { world_.scenes().sceneLoaded.Unsubscribe(sceneToken_); }

void ActionButtonPlaces::AddTo(std::vector<engine::Rect>& places) {
  if (!buttons_ && !lookedFor_) {
    // Set before the search, so a scene without the buttons is searched once, not on every call;
    // the next scene load allows another try.
    lookedFor_ = true;
    buttons_ = world_.FindObjectOfType<game::ActionButtons>(true);
  }
  if (!buttons_) return;
  for (const engine::Ref<engine::Button>& button : buttons_->buttons) {
    if (!button) continue;
    const engine::RectTransform* rect = engine::FindRectTransform(button->gameObject());
    if (!rect) continue;
    const engine::Rect placed = PlacedOnScreen(*rect);
    if (!placed.IsEmpty()) places.push_back(placed);
  }
}

engine::Rect PlacedOnScreen(const engine::RectTransform& rect) {
  if (rect.isLaidOut()) return rect.screenRect();
  const engine::Transform* above = rect.transform().parent();
  const engine::RectTransform* parent = above ? engine::FindRectTransform(above->gameObject()) : nullptr;
  // An empty result makes AddTo skip the button; the size checks also keep the division below from
  // dividing by zero.
  if (!parent || !parent->isLaidOut() || parent->rect().width <= 0 || parent->rect().height <= 0) return {};
  const engine::Rect& screen = parent->screenRect();
  const engine::Vector2 parentSize = parent->rect().size();
  const engine::Vector2 scale = screen.size() / parentSize;
  const engine::Vector2 size = (rect.anchorMax - rect.anchorMin) * parentSize + rect.sizeDelta;
  const engine::Vector2 reference = (rect.anchorMin + (rect.anchorMax - rect.anchorMin) * rect.pivot) * parentSize;
  // A 200x100 parent shown at 400x200 from (0, 0) has scale 2. With anchors and pivot (1, 0),
  // sizeDelta 50x50 and position (-10, 10), the corner is (140, 10), giving a 100x100 rectangle at
  // (280, 20).
  const engine::Vector2 corner = reference + rect.anchoredPosition - rect.pivot * size;
  return {screen.x + corner.x * scale.x, screen.y + corner.y * scale.y, size.x * scale.x, size.y * scale.y};
}

}  // namespace app
