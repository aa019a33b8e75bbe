#include "guidance/ClearOfPanels.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return !a.IsEmpty() && !b.IsEmpty() && a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() &&
         b.yMin() < a.yMax();
}

// A laid-out element with a picture of its own; anything else covers nothing by itself.
bool Shows(engine::RectTransform& rect) { return rect.isLaidOut() && rect.parts().graphic; }

bool PanelOverlaps(engine::RectTransform& panel, const engine::Rect& area) {
  if (!panel.isLaidOut()) return false;
  if (Shows(panel)) return Overlap(panel.screenRect(), area);
  for (engine::Transform* child : panel.transform().children()) {
    engine::RectTransform* rect = engine::FindRectTransform(child->gameObject());
    if (rect && Shows(*rect) && Overlap(rect->screenRect(), area)) return true;
  }
  return false;
}

}  // namespace

void ClearOfPanels::Awake() {
  if (sprite) shownAlpha_ = sprite->color.a;
}

// An arrow its owner has hidden costs nothing.
void ClearOfPanels::LateUpdate() {
  if (!sprite || !sprite->isActiveAndEnabled()) return;
  blocked_ = CrossesAPanel();
  sprite->color.a = blocked_ ? 0.0f : shownAlpha_;
}

bool ClearOfPanels::CrossesAPanel() {
  engine::Rect onScreen;
  if (!view || !view->isActiveAndEnabled() || !ScreenRect(*view, onScreen)) return false;
  // The layout as the frame began: laying the screen out again here would double its cost
  // on every frame a button comes or goes, and a panel shown this frame counts from the next.
  return std::any_of(panels.begin(), panels.end(), [&](const engine::Ref<engine::RectTransform>& panel) {
    return panel && PanelOverlaps(*panel, onScreen);
  });
}

// The picture is turned to the camera, so its corners lie along the camera's own right and
// up from the arrow's position.
bool ClearOfPanels::ScreenRect(const engine::Camera& camera, engine::Rect& onScreen) const {
  const engine::Transform& view = camera.transform();
  const engine::Vector3 scale = sprite->transform().lossyScale();
  const engine::Vector3 across = view.right() * (sprite->size.x * scale.x / 2);
  const engine::Vector3 along = view.up() * (sprite->size.y * scale.y / 2);
  const engine::Vector3 centre = sprite->transform().position();
  engine::Vector2 low{0, 0};
  engine::Vector2 high{0, 0};
  bool first = true;
  for (float x : {-1.0f, 1.0f}) {
    for (float y : {-1.0f, 1.0f}) {
      const engine::Vector3 point = camera.WorldToScreenPoint(centre + across * x + along * y);
      if (!(point.z > camera.nearClipPlane)) return false;
      const engine::Vector2 flat{point.x, point.y};
      low = first ? flat : glm::min(low, flat);
      high = first ? flat : glm::max(high, flat);
      first = false;
    }
  }
  onScreen = {low.x, low.y, high.x - low.x, high.y - low.y};
  return onScreen.IsFinite();
}

void ClearOfPanels::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("sprite", sprite);
  inspector.Field("view", view);
  inspector.Field("panels", panels);
  inspector.Field("blocked", blocked_);
}

}  // namespace game
