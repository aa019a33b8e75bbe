/*
 * Hands an inspector the fields of the three drawing behaviours. A mesh's material values are
 * listed flat beside its shape, and the colours are left out.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Describe(FieldVisitor& inspector) {
  inspector.Field("shape", shape);
  inspector.Field("transparent", material.transparent);
  inspector.Field("tileMetres", material.tileMetres);
  inspector.Field("picture", material.picture);
}

void SpriteRenderer::Describe(FieldVisitor& inspector) {
  inspector.Field("sprite", sprite);
  inspector.Field("size", size);
}

void Outline::Describe(FieldVisitor& inspector) { inspector.Field("colorIndex", colorIndex); }

}  // namespace engine
