#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "platform/render/SpriteLook.h"

namespace engine {
class Image;
class Text;
struct UiDrawItem;
}  // namespace engine

namespace platform {

class GlyphAtlas;
class InterfaceFont;

// One corner of an interface quad as the shader reads it.
struct UiVertex {
  engine::Vector2 position;  // screen pixels, y up
  // Glyphs: the atlas coordinate. Shapes: pixels from the quad's centre.
  engine::Vector2 local;
  engine::Color color;
  // x: the UiShape; y, z: half the quad's size; w: the corner radius (a ring: its width).
  engine::Vector4 shape;
  // Radial fills: x the amount shown (1 or more: all), y the origin (0 bottom, 1 right,
  // 2 top, 3 left), z 1 for clockwise.
  engine::Vector4 fill;
};

// How a quad is painted: as a glyph, a picture or one of the shapes (the shapes share
// one program, which tells them apart by their vertices).
// Picture: a render texture stretched over the quad, `local` its texture coordinate.
enum class UiPaint { Glyph, RoundedBox, Ellipse, Ring, Arrow, Picture };
constexpr int kUiPaintCount = 6;

// Consecutive quads painted alike, drawn in one call.
struct UiRun {
  UiPaint paint;
  bool radial;  // cut to the sector of a radial fill
  int first;    // vertex
  int count;
  std::string texture;  // a Picture's render texture
};

// Turns the interface's draw list into triangles, bottom first, in one stream: panels and
// pictures as shapes the shader cuts out, render textures stretched over their images,
// texts as glyph quads from the atlas, split into runs by how they are painted. Controls
// look pressed while held and faded while not interactable.
class InterfaceBatch {
 public:
  void Build(const std::vector<engine::UiDrawItem>& items, engine::Vector2 screenSize,
             const InterfaceFont& font, GlyphAtlas& atlas);
  void Clear();
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiRun>& runs() const { return runs_; }

 private:
  void AddImage(const engine::Image& image, const engine::UiDrawItem& item);
  void AddPicture(const engine::Rect& rect, const engine::Color& color, const std::string& texture);
  void AddText(const engine::Text& text, const engine::UiDrawItem& item);
  void AddShape(const engine::Rect& rect, const engine::Color& color, UiShape shape, float radius,
                const engine::Vector4& fill);
  void AddQuad(const engine::Vector2 (&corners)[4], const engine::Vector2 (&locals)[4],
               const engine::Color& color, const engine::Vector4& shape,
               const engine::Vector4& fill);

  std::vector<UiVertex> vertices_;
  std::vector<UiRun> runs_;
  engine::Vector2 screen_{0, 0};
  const InterfaceFont* font_ = nullptr;
  GlyphAtlas* atlas_ = nullptr;
};

// The look of a graphic on a control: darker while pressed, greyed and faded while the
// control cannot be used. Anything else keeps its colour.
engine::Color ControlTint(const engine::Image& image, engine::Color color);

}  // namespace platform
