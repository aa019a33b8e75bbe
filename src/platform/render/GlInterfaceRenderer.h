#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/InterfaceBatch.h"

namespace engine {

class GlyphAtlas;

// Paints an InterfaceBatch over the frame, a draw call per run: shapes cut out with signed
// distances (one pixel of anti-aliasing at every edge, radial fills as sectors), glyphs
// from the atlas texture, which it keeps in step with the atlas's changed rows.
class GlInterfaceRenderer {
 public:
  GlInterfaceRenderer();
  ~GlInterfaceRenderer();
  GlInterfaceRenderer(const GlInterfaceRenderer&) = delete;
  GlInterfaceRenderer& operator=(const GlInterfaceRenderer&) = delete;

  bool valid() const {
    return glyphs_.program.valid() && shapes_.program.valid() && sectors_.program.valid();
  }
  void Draw(const InterfaceBatch& batch, Vector2 screenSize, GlyphAtlas& atlas);

 private:
  struct Painter {
    Painter(const char* name, const char* fragmentSource);
    GlProgram program;
    int screen;
    int atlas;
  };
  void SyncAtlas(GlyphAtlas& atlas);
  Painter& PainterFor(UiPaint paint);

  Painter glyphs_;
  Painter shapes_;
  Painter sectors_;
  unsigned vao_ = 0;
  unsigned buffer_ = 0;
  unsigned atlasTexture_ = 0;
  int atlasSize_ = 0;
};

}  // namespace engine
