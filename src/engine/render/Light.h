#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"

namespace engine {

enum class LightType { Point, Directional, Spot };

// A light the renderer shades with: the oven glow, the ceiling lamps, the sign.
class Light : public Behaviour {
 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  // A lamp that stays where it is and stays on: on static surfaces its light and shadows
  // are worked out once, when the scene is built.
  bool baked = false;

  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine
