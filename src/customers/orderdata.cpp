/*
 * Copies a sprite's picture and colour onto an image and lists the panel's three parts for the
 * inspector.
 */
#include "customers/orderdata.h"

namespace game {

void ShowSprite(engine::Image& image, const Sprite& sprite) {
  image.sprite = sprite.picture;
  image.color = sprite.color;
}

void orderdata::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("npcImage", npcImage);
  inspector.Field("pizzaText", pizzaText);
  inspector.Field("SodaText", SodaText);
}

}  // namespace game
