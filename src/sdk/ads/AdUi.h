#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace sdk::adui {

// The reference screen of every ad canvas, matched halfway between width and height like
// the game's own interface, so ads keep their size beside the game's buttons.
inline constexpr engine::Vector2 kReferenceScreen{1280, 720};
inline constexpr float kWidthOrHeight = 0.5f;

// A screen-covering canvas over the game's, kept across scene loads and hidden at first.
engine::GameObject& Layer(engine::World& world, const char* name, int sortingOrder);
// Hangs from one point of its parent (anchor and pivot both there), `size` big.
engine::GameObject& Placed(engine::World& world, const char* name, engine::Transform& parent,
                           engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
// Covers its parent from `min` to `max` (fractions of the parent's rectangle).
engine::GameObject& Spanning(engine::World& world, const char* name, engine::Transform& parent,
                             engine::Vector2 min = {0, 0}, engine::Vector2 max = {1, 1});
// A coloured rectangle or named picture; it takes pointers only when `takesPointers`.
engine::Image& Paint(engine::GameObject& object, engine::Color color, const char* sprite = "",
                     bool takesPointers = false);
engine::Text& Write(engine::GameObject& object, std::string text, int size, engine::TextAnchor alignment,
                    engine::Color color = engine::Color::White());
// A painted button with its caption across it.
engine::Button& CaptionedButton(engine::World& world, const char* name, engine::Transform& parent,
                                engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                                engine::Color color, std::string caption, int captionSize,
                                const char* sprite = "button");

}  // namespace sdk::adui
