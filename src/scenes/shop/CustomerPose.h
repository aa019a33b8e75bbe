#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace scenes::shop {

// Poses a customer figure from its animator's bools "walk", "talk", "idle" and "pwalk"
// (walking away with the served items held out in front). The figure is rigid parts under
// pivots; every frame the pivots turn to a blend of the four poses, and the blend eases
// toward the parameters that are set so a change never pops. With no parameter set the
// figure stands idle. The motion runs on game time: a paused game freezes it.
class CustomerPose : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  // The hips: torso, neck, shoulders and hips hang from here; it bobs and sways. Its
  // height above the figure's feet is taken as the length of the legs.
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::Transform> neck;
  engine::Ref<engine::Transform> leftShoulder;
  engine::Ref<engine::Transform> rightShoulder;
  engine::Ref<engine::Transform> leftHip;
  engine::Ref<engine::Transform> rightHip;

  float blendTime = 0.2f;   // seconds to ease fully into a new pose
  float swingSpeed = 1.0f;  // swings per second, each a step with either foot
  float legSwing = 24;      // degrees either side of hanging straight
  float armSwing = 18;
  float armSpread = 3;      // arms hang this far out from the coat
  float carryAngle = 62;    // arms raised forward around what they carry
  float talkSpeed = 0.8f;   // nods per second come at twice this
  float nodAngle = 7;
  float tiltAngle = 6;
  float gestureAngle = 40;  // the talking hand raised forward, waving this much more
  float gestureWave = 12;
  float breathSpeed = 0.25f;  // breaths per second
  float swayAngle = 1.5f;
  float breathLift = 0.01f;  // metres

  void Awake() override;
  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  // How much of each pose shows, each from 0 to 1.
  struct Blend {
    float walk = 0;
    float talk = 0;
    float idle = 1;
    float carry = 0;
  };

  Blend Wanted() const;
  bool IsSet(std::string_view parameter) const;
  void EaseToward(const Blend& wanted, float seconds);
  Blend Shown() const;
  void PoseBody(const Blend& shown, float legDegrees);
  void PoseLegs(float legDegrees);
  void PoseArms(const Blend& shown);
  void PoseNeck(const Blend& shown);

  Blend blend_;
  engine::Vector3 bodyRest_{0, 0, 0};
  float clock_ = 0;  // seconds of game time this figure has moved
};

}  // namespace scenes::shop
