/*
 * Makes canvases, areas, images, captions, buttons and bars from plain values, so that screens are
 * put together without touching anchors or image settings. ScreenArea and ScreenFill create the
 * objects, Paint and Caption add what is seen on them, and CaptionedButton and ProgressBar combine
 * the four. Nothing is remembered between calls; the world owns the objects and callers get
 * references to them.
 */
#include "scenes/ScreenPieces.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/TextSize.h"

namespace scenes {

engine::Color NightColour(float r, float g, float b, float a) { return {r, g, b, a}; }

// Other files should build their own constants with NightColour rather than from these four,
// because the order in which constants of different files are initialised is not fixed.
const engine::Color kNightSky = NightColour(0.04f, 0.03f, 0.09f);
const engine::Color kPanelGlass = NightColour(0.05f, 0.04f, 0.10f, 0.92f);
const engine::Color kWarmOrange = NightColour(0.95f, 0.55f, 0.15f);
const engine::Color kWhiteText = NightColour(1, 1, 1);

engine::Canvas& ScreenCanvas(engine::World& world, std::string name, int sortingOrder, engine::Transform* parent) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), parent);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {1280, 720};
  canvas.matchWidthOrHeight = 0.5f;
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

engine::GameObject& ScreenArea(engine::World& world, std::string name, engine::Transform& parent,
                               const ScreenPlacement& at) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  // Anchors and pivot share one point, so the size is absolute and the offset runs between
  // matching points: with anchor {0.5, 0} and offset {0, 10}, the bottom edge hangs 10 units above
  // the parent's.
  rect.anchorMin = rect.anchorMax = rect.pivot = at.anchor;
  rect.anchoredPosition = at.offset;
  rect.sizeDelta = at.size;
  return object;
}

engine::GameObject& ScreenFill(engine::World& world, std::string name, engine::Transform& parent) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // With the anchors on the parent's opposite corners this is the difference from the parent's
  // size, so zero fits it exactly however the window changes.
  rect.sizeDelta = {0, 0};
  return object;
}

engine::Image& Paint(engine::GameObject& object, const engine::Color& color, bool takesPointers) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = takesPointers;
  return image;
}

engine::Text& Caption(engine::GameObject& object, std::string text, int fontSize, engine::TextAnchor alignment,
                      const engine::Color& color) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  // Words let pointers through, so a caption lying over a button does not swallow its clicks.
  label.raycastTarget = false;
  object.AddComponent<game::TextFit>();
  return label;
}

engine::Button& CaptionedButton(engine::World& world, std::string name, engine::Transform& parent,
                                const ScreenPlacement& at, const engine::Color& color, std::string caption,
                                int fontSize) {
  // The name is copied, not moved, because the label below is named after it too.
  engine::GameObject& object = ScreenArea(world, name, parent, at);
  engine::Image& face = Paint(object, color, true);
  face.sprite = "button";
  Caption(ScreenFill(world, name + "Label", object.transform()), std::move(caption), fontSize);
  return object.AddComponent<engine::Button>();
}

engine::Image& ProgressBar(engine::World& world, std::string name, engine::Transform& parent,
                           const ScreenPlacement& at, const engine::Color& color) {
  engine::GameObject& groove = ScreenArea(world, name + "Groove", parent, at);
  Paint(groove, NightColour(1, 1, 1, 0.12f));
  // The fill keeps the plain name and the groove gets the suffix. The image is cut, not resized,
  // so callers only set an amount: 0.25 shows the left quarter.
  engine::Image& fill = Paint(ScreenFill(world, name, groove.transform()), color);
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  return fill;
}

}  // namespace scenes
