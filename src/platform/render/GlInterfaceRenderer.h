#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/InterfaceBatch.h"

namespace engine {

class GlyphAtlas;

// Paints an InterfaceBatch over the frame in one draw call: shapes cut out with signed
// distances (one pixel of anti-aliasing at every edge, radial fills as sectors), glyphs
// from the atlas texture, which it keeps in step with the atlas's changed rows.
class GlInterfaceRenderer {
 public:
  GlInterfaceRenderer();
  ~GlInterfaceRenderer();
  GlInterfaceRenderer(const GlInterfaceRenderer&) = delete;
  GlInterfaceRenderer& operator=(const GlInterfaceRenderer&) = delete;

  bool valid() const { return program_.valid(); }
  void Draw(const std::vector<UiVertex>& vertices, Vector2 screenSize, GlyphAtlas& atlas);

 private:
  void SyncAtlas(GlyphAtlas& atlas);

  GlProgram program_;
  unsigned vao_ = 0;
  unsigned buffer_ = 0;
  unsigned atlasTexture_ = 0;
  int atlasSize_ = 0;
  int screenUniform_ = -1;
  int atlasUniform_ = -1;
};

}  // namespace engine
