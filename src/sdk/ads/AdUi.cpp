/*
 * Builds the pieces that ad interfaces are made of: a root canvas, rectangles under it, and the
 * images, labels and buttons on those. Layer comes first because Placed and Spanning need a parent
 * transform; Paint and Write then add a component to an object. Nothing is kept between calls, and
 * each function returns what it made so that the caller can adjust it further.
 */
#include "sdk/ads/AdUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk::adui {

engine::GameObject& Layer(engine::World& world, const char* name, int sortingOrder) {
  engine::GameObject& root = world.CreateGameObject(name);
  world.DontDestroyOnLoad(root);
  root.SetActive(false);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.referenceResolution = kReferenceScreen;
  canvas.matchWidthOrHeight = kWidthOrHeight;
  return root;
}

engine::GameObject& Placed(engine::World& world, const char* name, engine::Transform& parent,
                           engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
  engine::GameObject& object = world.CreateGameObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  // With both anchors and the pivot at {1, 1}, an offset of {-4, -4} puts the object's top-right
  // corner 4 units inside its parent's.
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return object;
}

engine::GameObject& Spanning(engine::World& world, const char* name, engine::Transform& parent,
                             engine::Vector2 min, engine::Vector2 max) {
  engine::GameObject& object = world.CreateGameObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = min;
  rect.anchorMax = max;
  // The size is added to the span between the anchors, so zero makes the edges meet them exactly.
  rect.sizeDelta = {0, 0};
  return object;
}

engine::Image& Paint(engine::GameObject& object, engine::Color color, const char* sprite, bool takesPointers) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  image.sprite = sprite;
  image.raycastTarget = takesPointers;
  return image;
}

engine::Text& Write(engine::GameObject& object, std::string text, int size, engine::TextAnchor alignment,
                    engine::Color color) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = alignment;
  label.color = color;
  // Labels let pointers through, so a tap on a button's caption reaches the button's own image.
  label.raycastTarget = false;
  return label;
}

engine::Button& CaptionedButton(engine::World& world, const char* name, engine::Transform& parent,
                                engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                                engine::Color color, std::string caption, int captionSize, const char* sprite) {
  engine::GameObject& object = Placed(world, name, parent, anchor, offset, size);
  Paint(object, color, sprite, true);
  // ConsentDialog and FullScreenAdOverlay find this child by the name "Caption" to change its text
  // or colour, so the name must stay the same in all three places.
  Write(Spanning(world, "Caption", object.transform()), std::move(caption), captionSize,
        engine::TextAnchor::MiddleCenter);
  return object.AddComponent<engine::Button>();
}

}  // namespace sdk::adui
