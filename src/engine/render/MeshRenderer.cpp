#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Describe(Inspector& inspector) {
  inspector.Field("shape", shape);
  inspector.Field("transparent", material.transparent);
}

void SpriteRenderer::Describe(Inspector& inspector) {
  inspector.Field("sprite", sprite);
  inspector.Field("size", size);
}

void Outline::Describe(Inspector& inspector) { inspector.Field("colorIndex", colorIndex); }

}  // namespace engine
