#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
class World;
}  // namespace engine

// The pieces the screens outside the shop are made of (the boot and splash screens, the
// loader, the rating panel), laid out for a 1280 x 720 screen stretched to the window.
namespace scenes {

// Where an element hangs in its parent: an anchor point, the pivot on that point, an offset
// from it and a size, all in reference pixels.
struct ScreenPlacement {
  engine::Vector2 anchor;
  engine::Vector2 offset;
  engine::Vector2 size;
};

inline constexpr engine::Vector2 kScreenCentre{0.5f, 0.5f};

// The night's colours, shared by every screen outside the shop.
engine::Color NightColour(float r, float g, float b, float a = 1);
extern const engine::Color kNightSky;
extern const engine::Color kPanelGlass;
extern const engine::Color kWarmOrange;
extern const engine::Color kWhiteText;

// A screen's root canvas, drawn over canvases of a lower order.
engine::Canvas& ScreenCanvas(engine::World& world, std::string name, int sortingOrder,
                             engine::Transform* parent = nullptr);
engine::GameObject& ScreenArea(engine::World& world, std::string name, engine::Transform& parent,
                               const ScreenPlacement& at);
// Covers its parent.
engine::GameObject& ScreenFill(engine::World& world, std::string name, engine::Transform& parent);
engine::Image& Paint(engine::GameObject& object, const engine::Color& color, bool takesPointers = false);
engine::Text& Caption(engine::GameObject& object, std::string text, int fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                      const engine::Color& color = kWhiteText);
// A coloured button with its caption in the middle.
engine::Button& CaptionedButton(engine::World& world, std::string name, engine::Transform& parent,
                                const ScreenPlacement& at, const engine::Color& color, std::string caption,
                                int fontSize = 28);
// A bar that fills from the left, inside a darker groove; hands back the fill.
engine::Image& ProgressBar(engine::World& world, std::string name, engine::Transform& parent,
                           const ScreenPlacement& at, const engine::Color& color);

}  // namespace scenes
