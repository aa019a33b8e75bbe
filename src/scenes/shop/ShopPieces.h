#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Color.h"

namespace engine {
class BoxCollider;
class World;
}  // namespace engine

// Small building blocks the shop is put together from: coloured shapes, solid boxes and the
// layer that rays pass through. Every piece is made under a parent that is still asleep,
// so its components have their values before they wake.
namespace scenes::shop {

// The layer of lamps and glass: the aim looks through it.
int LightLayer();

engine::Color Rgb(float r, float g, float b, float a = 1);

// A shape of one colour, `size` across, standing at `position` in its parent. It stops
// nothing.
engine::GameObject& Shape(engine::World& world, std::string name, engine::Transform& parent,
                          const engine::Vector3& position, const engine::Vector3& size,
                          engine::MeshShape shape, const engine::Color& color);

// A box of one colour that stops feet and rays: walls, worktops, shelves.
engine::GameObject& Block(engine::World& world, std::string name, engine::Transform& parent,
                          const engine::Vector3& position, const engine::Vector3& size,
                          const engine::Color& color);

// An empty point of the shop: a parent for other pieces, an anchor or a waypoint.
engine::GameObject& Spot(engine::World& world, std::string name, engine::Transform& parent,
                         const engine::Vector3& position,
                         const engine::Vector3& degrees = {0, 0, 0});

// A solid box around the object's own origin, `size` across in world metres, however
// the object is scaled.
engine::BoxCollider& SolidBox(engine::GameObject& object, const engine::Vector3& worldSize,
                              const engine::Vector3& worldCenter = {0, 0, 0});

// Lights the object up from inside: lamps, the sign, the oven glow.
void Glow(engine::GameObject& object, const engine::Color& color);

// Lays the shape's flat faces in a checker of its colour and `second`, squares `metres`
// a side: floor tiles, gingham counters.
void Tile(engine::GameObject& object, const engine::Color& second, float metres);

// Lays the shape's surfaces in `texture`, repeating every `metres`.
void Texture(engine::GameObject& object, engine::Texture texture, float metres);

// The shape never moves: its light, shadows included, is worked out once.
void StandStill(engine::GameObject& object);

// For the customers' navigation: a shape's top is floor to walk on, or the shape is in
// everybody's way. Both take the shape's own unit box, so they follow its scale.
void WalkOn(engine::GameObject& shape);
void WalkAround(engine::GameObject& shape);

}  // namespace scenes::shop
