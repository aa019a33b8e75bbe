#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::test {

// The laid-out texts whose lines run past their rectangle (a pixel of slack for rounding).
inline std::string TextsOutsideTheirRectangles(engine::World& world) {
  std::string names;
  for (const engine::Text* text : world.FindObjectsOfType<engine::Text>()) {
    const engine::RectTransform& rect = *engine::FindRectTransform(text->gameObject());
    if (!rect.isLaidOut() || text->text.empty()) continue;
    const float width = text->wrapping ? 0 : text->preferredWidth();
    if (width > rect.rect().width + 1 || text->preferredHeight() > rect.rect().height + 1) {
      names += " " + text->gameObject().name();
    }
  }
  return names;
}

}  // namespace scenes::test
