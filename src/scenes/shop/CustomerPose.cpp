#include "scenes/shop/CustomerPose.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace scenes::shop {
namespace {

using engine::Mathf::Deg2Rad;
using engine::Mathf::PI;

// A limb turned `forward` degrees to the front of the figure and `outward` degrees away
// from its middle; `side` is -1 for the left limb, +1 for the right.
engine::Quaternion Swing(float forward, float outward = 0, float side = 1) {
  return engine::Rotations::Euler(-forward, 0, side * outward);
}

// Eases a weight in and out, so a pose starts and ends without a jolt.
float Smooth(float weight) { return weight * weight * (3 - 2 * weight); }

float Wave(float seconds, float perSecond) { return std::sin(2 * PI * perSecond * seconds); }

void Turn(const engine::Ref<engine::Transform>& pivot, const engine::Quaternion& rotation) {
  if (pivot) pivot->SetLocalRotation(rotation);
}

}  // namespace

void CustomerPose::Awake() {
  if (body) bodyRest_ = body->localPosition();
}

void CustomerPose::LateUpdate() {
  const float seconds = world().time().deltaTime();
  clock_ += seconds;
  EaseToward(Wanted(), seconds);
  const Blend shown = Shown();
  const float legDegrees = (shown.walk + shown.carry) * legSwing * Wave(clock_, swingSpeed);
  PoseBody(shown, legDegrees);
  PoseLegs(legDegrees);
  PoseArms(shown);
  PoseNeck(shown);
}

// The parameters that are set share the figure evenly; none set means standing idle.
CustomerPose::Blend CustomerPose::Wanted() const {
  Blend wanted{float(IsSet("walk")), float(IsSet("talk")), float(IsSet("idle")), float(IsSet("pwalk"))};
  const float total = wanted.walk + wanted.talk + wanted.idle + wanted.carry;
  if (total == 0) return Blend{};
  return Blend{wanted.walk / total, wanted.talk / total, wanted.idle / total, wanted.carry / total};
}

// A figure without an animator, or one whose customer never set a parameter, stands still
// rather than filling the log.
bool CustomerPose::IsSet(std::string_view parameter) const {
  if (!animator) return false;
  const auto& parameters = animator->parameters();
  const auto found = std::find_if(parameters.begin(), parameters.end(),
                                  [&](const engine::AnimatorParameter& each) { return each.name == parameter; });
  if (found == parameters.end()) return false;
  // A parameter of another type is read the animator's way, which warns of it.
  return found->type == engine::AnimatorParameterType::Bool ? found->boolValue : animator->GetBool(parameter);
}

void CustomerPose::EaseToward(const Blend& wanted, float seconds) {
  const float step = blendTime > 0 ? seconds / blendTime : 1;
  auto ease = [step](float& weight, float target) {
    weight += std::clamp(target - weight, -step, step);
  };
  ease(blend_.walk, wanted.walk);
  ease(blend_.talk, wanted.talk);
  ease(blend_.idle, wanted.idle);
  ease(blend_.carry, wanted.carry);
}

CustomerPose::Blend CustomerPose::Shown() const {
  return Blend{Smooth(blend_.walk), Smooth(blend_.talk), Smooth(blend_.idle), Smooth(blend_.carry)};
}

// The hips drop as far as the swung legs shorten, so the feet stay on the floor; at rest
// the figure breathes and sways a little.
void CustomerPose::PoseBody(const Blend& shown, float legDegrees) {
  if (!body) return;
  const float legLength = bodyRest_.y;
  const float drop = legLength * (1 - std::cos(legDegrees * Deg2Rad));
  const float breath = Wave(clock_, breathSpeed);
  body->SetLocalPositionAndRotation(bodyRest_ + engine::Vector3(0, shown.idle * breathLift * breath - drop, 0),
                                    engine::Rotations::Euler(0, 0, shown.idle * swayAngle * breath));
}

void CustomerPose::PoseLegs(float legDegrees) {
  Turn(leftHip, Swing(legDegrees));
  Turn(rightHip, Swing(-legDegrees));
}

// Walking, each arm swings against its leg; carrying, both reach forward; talking, the
// right hand gestures.
void CustomerPose::PoseArms(const Blend& shown) {
  const float stride = shown.walk * armSwing * Wave(clock_, swingSpeed);
  const float carry = shown.carry * carryAngle;
  const float gesture = shown.talk * (gestureAngle + gestureWave * Wave(clock_, talkSpeed * 2));
  Turn(leftShoulder, Swing(carry - stride, armSpread, -1));
  Turn(rightShoulder, Swing(carry + stride + gesture, armSpread, 1));
}

void CustomerPose::PoseNeck(const Blend& shown) {
  const float nod = shown.talk * nodAngle * Wave(clock_, talkSpeed * 2);
  const float tilt = shown.talk * tiltAngle * Wave(clock_, talkSpeed);
  Turn(neck, engine::Rotations::Euler(nod, 0, tilt));
}

void CustomerPose::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("animator", animator);
  inspector.Field("body", body);
  inspector.Field("neck", neck);
  inspector.Field("leftShoulder", leftShoulder);
  inspector.Field("rightShoulder", rightShoulder);
  inspector.Field("leftHip", leftHip);
  inspector.Field("rightHip", rightHip);
  inspector.Field("blendTime", blendTime);
  inspector.Field("swingSpeed", swingSpeed);
  inspector.Field("legSwing", legSwing);
  inspector.Field("armSwing", armSwing);
  inspector.Field("armSpread", armSpread);
  inspector.Field("carryAngle", carryAngle);
  inspector.Field("talkSpeed", talkSpeed);
  inspector.Field("nodAngle", nodAngle);
  inspector.Field("tiltAngle", tiltAngle);
  inspector.Field("gestureAngle", gestureAngle);
  inspector.Field("gestureWave", gestureWave);
  inspector.Field("breathSpeed", breathSpeed);
  inspector.Field("swayAngle", swayAngle);
  inspector.Field("breathLift", breathLift);
  inspector.Field("walkWeight", blend_.walk);
  inspector.Field("talkWeight", blend_.talk);
  inspector.Field("idleWeight", blend_.idle);
  inspector.Field("carryWeight", blend_.carry);
}

}  // namespace scenes::shop
