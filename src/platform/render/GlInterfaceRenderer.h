#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/InterfaceBatch.h"

namespace platform {

class GlyphAtlas;
class GlRenderTargets;

// Paints an InterfaceBatch over the frame, a draw call per stretch of runs one program
// paints: shapes cut out with signed
// distances (one pixel of anti-aliasing at every edge, radial fills as sectors), glyphs
// from the atlas texture, which it keeps in step with the atlas's changed rows; pictures
// from the render targets (black where a texture has no picture yet).
class GlInterfaceRenderer {
 public:
  GlInterfaceRenderer();
  ~GlInterfaceRenderer();
  GlInterfaceRenderer(const GlInterfaceRenderer&) = delete;
  GlInterfaceRenderer& operator=(const GlInterfaceRenderer&) = delete;

  // False once a program built so far has failed; its runs are left out.
  bool valid() const;
  // The programs built so far: the shapes', the glyphs' and the pictures', each once the
  // interface has shown it, no sooner.
  int paintersBuilt() const;
  void Draw(const InterfaceBatch& batch, engine::Vector2 screenSize, GlyphAtlas& atlas,
            const GlRenderTargets* pictures = nullptr);

 private:
  struct Painter {
    Painter(const char* name, const std::string& fragmentSource);
    GlProgram program;
    int screen;
    int atlas;
    int picture;
  };
  void SyncAtlas(GlyphAtlas& atlas);
  static std::unique_ptr<Painter> MakePainter(UiPaint paint);
  const Painter* PainterFor(const UiRun& run);
  static std::size_t RunsPaintedAlike(const std::vector<UiRun>& runs, std::size_t first);
  static void BindPicture(const Painter& painter, unsigned texture);

  // The shapes', the glyphs' and the pictures'; none until a run needs it.
  std::vector<std::unique_ptr<Painter>> painters_;
  unsigned vao_ = 0;
  unsigned buffer_ = 0;
  unsigned atlasTexture_ = 0;
  int atlasSize_ = 0;
};

}  // namespace platform
