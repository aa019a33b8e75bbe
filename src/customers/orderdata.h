#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A picture for the interface: one of the pictures the renderer draws by name, in a colour
// of its own.
struct Sprite {
  std::string picture;
  engine::Color color{1, 1, 1, 1};
};

// Puts the sprite on the image.
void ShowSprite(engine::Image& image, const Sprite& sprite);

// The order panel of a customer: its portrait and its two count lines. The soda line's
// parent is the soda row, shown only when sodas are ordered. Each customer fills a copy of
// the scene's template for every visit.
class orderdata : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> npcImage;
  engine::Ref<engine::Text> pizzaText;
  engine::Ref<engine::Text> SodaText;

  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace game
