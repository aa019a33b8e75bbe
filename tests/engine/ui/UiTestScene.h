#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace test {

// A world with one canvas that matches the default 1280x720 screen at scale 1, and a quick
// way to hang rectangles under it.
class UiTestScene {
 public:
  UiTestScene() : canvas(world.CreateGameObject("Canvas").AddComponent<engine::Canvas>()) {}

  struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
  };

  // A rectangle placed at `position` (its lower-left corner, in canvas units from the
  // canvas's lower-left corner) with `size`.
  engine::GameObject& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                          engine::Transform* parent = nullptr) {
    return Place(name, {{0, 0}, {0, 0}, {0, 0}, position, size}, parent);
  }

  engine::GameObject& Place(const std::string& name, const Placement& placement,
                            engine::Transform* parent = nullptr) {
    engine::GameObject& object =
        world.CreateGameObject(name, parent ? parent : &canvas.transform());
    engine::RectTransform& rect = engine::RectTransformOf(object);
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.anchoredPosition = placement.position;
    rect.sizeDelta = placement.size;
    return object;
  }

  template <class T>
  T& BoxWith(const std::string& name, engine::Vector2 position, engine::Vector2 size,
             engine::Transform* parent = nullptr) {
    return Box(name, position, size, parent).AddComponent<T>();
  }

  engine::UiSystem& ui() { return engine::UiSystem::Of(world); }
  void LayoutNow() { ui().LayoutNow(); }

  engine::World world;
  engine::Canvas& canvas;
};

}  // namespace test
