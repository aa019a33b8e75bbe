#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"

namespace engine {

// The procedural shapes the shop is made of, each of unit size around its centre: a box of
// 1 x 1 x 1, a cylinder and a capsule 1 high and 1 across, a sphere 1 across, a quad and a
// disc of 1 x 1 facing +Z. The transform's scale sizes them.
enum class MeshShape { Box, Cylinder, Sphere, Capsule, Quad, Disc };

// The grain laid over a material's colour, generated when the renderer starts: each repeats
// every Material::textureMetres along the surface.
enum class Texture { Plain, FloorTiles, Wood, Steel, Brick, Plaster, Asphalt };
inline constexpr int kTextureCount = 7;

struct Material {
  Color color = Color::White();
  Color emission = Color::Black();  // light the surface gives off, added after shading
  bool transparent = false;         // blends by color.a
  // Tiles: when tileMetres is above 0, flat faces are laid in squares of that side,
  // alternating color and tileColor like a checkerboard (a tiled floor, a gingham counter).
  Color tileColor = Color::White();
  float tileMetres = 0;
  // A quad naming a picture shows what a camera draws into it (see
  // Camera::targetTexture), tinted by color and unlit, like a screen; plain color until
  // the first picture is there. Other shapes ignore it.
  std::string picture;
  Texture texture = Texture::Plain;
  float textureMetres = 1;
  // Never moves: its light is worked out once, shadows and corners' shade included, and
  // lamps marked Light::baked cost it nothing per frame.
  bool isStatic = false;
  // An emissive surface's soft glow: a halo this many metres across, drawn added to what
  // lies behind it. 0 is none.
  float haloMetres = 0;
};

// Draws one shape with one material at its object's transform.
class MeshRenderer : public Behaviour {
 public:
  MeshShape shape = MeshShape::Box;
  Material material;

  void Describe(FieldVisitor& inspector) override;
};

// A flat picture that always faces the camera (the tutorial arrow).
class SpriteRenderer : public Behaviour {
 public:
  std::string sprite;  // the picture's name
  Color color = Color::White();
  Vector2 size{1, 1};  // metres

  void Describe(FieldVisitor& inspector) override;
};

// The highlight around the item under the crosshair. The colour behind each index is the
// renderer's.
class Outline : public Behaviour {
 public:
  int colorIndex = 0;

  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine
