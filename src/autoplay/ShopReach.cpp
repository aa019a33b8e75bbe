#include "autoplay/ShopReach.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/MobileFPSLook.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "kitchen/CenterItemRaycast.h"
#include "scenes/shop/ShopNames.h"

namespace autoplay {
namespace {

using engine::Vector3;

constexpr float kPitchLimit = game::MobileFPSLook::kPitchLimit;
// The floor is what a body stands on: low, and facing up.
constexpr float kHighestFloor = 0.3f;
constexpr float kFloorFacingUp = 0.7f;
constexpr float kFloorProbeFrom = 2.9f;  // just under the ceiling
// Standing places are tried on rings around the object, this far apart, this many a ring.
constexpr float kClosestRing = 0.6f;
constexpr float kRingStep = 0.15f;
constexpr int kPlacesPerRing = 32;
// Where on a collider the aim is tried: its centre first, then ever nearer its faces.
constexpr std::array<float, 5> kSampleFractions = {0, 0.4f, -0.4f, 0.8f, -0.8f};

int AimMask() { return ~engine::LayerMask::GetMask("Light"); }

float Degrees(float radians) { return radians * engine::Mathf::Rad2Deg; }

// -180..180, from a readback in 0..360.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Writes one float field of a component by the name its description gives it.
class FloatFieldWriter final : public engine::FieldVisitor {
 public:
  FloatFieldWriter(std::string_view name, float value) : name_(name), value_(value) {}
  bool wrote() const { return wrote_; }

  void Field(std::string_view name, float& value) override {
    if (name != name_) return;
    value = value_;
    wrote_ = true;
  }
  void Field(std::string_view, bool&) override {}
  void Field(std::string_view, int&) override {}
  void Field(std::string_view, double&) override {}
  void Field(std::string_view, std::string&) override {}
  void Field(std::string_view, engine::Vector2&) override {}
  void Field(std::string_view, Vector3&) override {}
  void Field(std::string_view, engine::Quaternion&) override {}
  void Field(std::string_view, engine::RefBase&) override {}

 private:
  std::string_view name_;
  float value_;
  bool wrote_ = false;
};

// Points spread over a solid, nearest its middle first; points as near as each other keep
// the order they were made in.
class SampleOrder {
 public:
  explicit SampleOrder(const engine::WorldShape& shape) {
    if (shape.kind == engine::ShapeKind::Box) {
      samples_.reserve(kSampleFractions.size() * kSampleFractions.size() * kSampleFractions.size());
      for (float x : kSampleFractions) {
        for (float y : kSampleFractions) {
          for (float z : kSampleFractions) {
            Add(shape.box.ToWorld(Vector3{x, y, z} * shape.box.halfExtents), shape.box.center);
          }
        }
      }
    } else {
      const Vector3 middle = (shape.segment.a + shape.segment.b) * 0.5f;
      for (float along : kSampleFractions) Add(middle + (shape.segment.b - shape.segment.a) * (along * 0.5f), middle);
    }
  }

  std::vector<Vector3> Points() && {
    std::sort(samples_.begin(), samples_.end(), [](const Sample& a, const Sample& b) {
      return a.distance != b.distance ? a.distance < b.distance : a.made < b.made;
    });
    std::vector<Vector3> points;
    points.reserve(samples_.size());
    for (const Sample& sample : samples_) points.push_back(sample.point);
    return points;
  }

 private:
  struct Sample {
    float distance;
    int made;
    Vector3 point;
  };

  void Add(const Vector3& point, const Vector3& centre) {
    samples_.push_back({glm::length(point - centre), static_cast<int>(samples_.size()), point});
  }

  std::vector<Sample> samples_;
};

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameBits(const Vector3& a, const Vector3& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// Bit for bit, so the points kept for one are exactly those the other would give.
bool SameBits(const engine::WorldShape& a, const engine::WorldShape& b) {
  return a.kind == b.kind && SameBits(a.box.center, b.box.center) && SameBits(a.box.halfExtents, b.box.halfExtents) &&
         SameBits(a.box.rotation.w, b.box.rotation.w) && SameBits(a.box.rotation.x, b.box.rotation.x) &&
         SameBits(a.box.rotation.y, b.box.rotation.y) && SameBits(a.box.rotation.z, b.box.rotation.z) &&
         SameBits(a.segment.a, b.segment.a) && SameBits(a.segment.b, b.segment.b) &&
         SameBits(a.segment.radius, b.segment.radius);
}

std::vector<engine::WorldShape> ShapesOf(const engine::GameObject& target) {
  std::vector<engine::WorldShape> shapes;
  for (engine::Collider* collider : target.GetComponents<engine::Collider>()) {
    if (!collider->isActiveAndEnabled()) continue;
    if (auto shape = engine::MakeWorldShape(collider->geometry(), collider->transform())) shapes.push_back(*shape);
  }
  return shapes;
}

Vector3 CentreOf(const engine::GameObject& target) {
  const std::vector<engine::WorldShape> shapes = ShapesOf(target);
  if (shapes.empty()) return target.transform().position();
  const engine::Aabb bounds = shapes.front().Bounds();
  return (bounds.min + bounds.max) * 0.5f;
}

}  // namespace

float PlayerRig::reach() const { return aim ? aim->rayDistance : 0; }
float PlayerRig::eyeHeight() const { return eyes->localPosition().y; }
Vector3 PlayerRig::eyePosition() const { return eyes->position(); }
float PlayerRig::heading() const { return body->transform().eulerAngles().y; }
float PlayerRig::pitch() const { return Signed(eyes->localEulerAngles().x); }

std::optional<PlayerRig> FindPlayer(engine::World& world) {
  engine::GameObject* body = world.Find(scenes::shop::kPlayer);
  engine::GameObject* eyes = world.Find(scenes::shop::kPlayerCamera);
  if (!body || !eyes) return std::nullopt;
  PlayerRig rig;
  rig.body = body;
  rig.eyes = &eyes->transform();
  rig.feet = body->GetComponent<engine::CharacterController>();
  rig.aim = eyes->GetComponent<game::CenterItemRaycast>();
  rig.look = eyes->GetComponent<game::MobileFPSLook>();
  return rig;
}

Turn TurnTowards(const Vector3& eye, const Vector3& point) {
  const Vector3 to = point - eye;
  const float across = std::sqrt(to.x * to.x + to.z * to.z);
  Turn turn;
  turn.heading = engine::Mathf::Repeat360(Degrees(std::atan2(to.x, to.z)));
  turn.pitch = engine::Mathf::Clamp(Degrees(std::atan2(-to.y, across)), -kPitchLimit, kPitchLimit);
  return turn;
}

float HeadingDifference(float from, float to) {
  float difference = engine::Mathf::Repeat360(to - from);
  if (difference > 180) difference -= 360;
  return difference;
}

std::optional<Vector3> SightLines::VisiblePointOn(engine::World& world, const engine::GameObject& target,
                                                  const Vector3& eye, float reach) {
  for (const std::vector<Vector3>& points : SamplesOf(target)) {
    for (const Vector3& point : points) {
      const Vector3 direction = point - eye;
      if (glm::length(direction) > reach) continue;
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(world, eye, direction, hit, reach, AimMask()) && hit.gameObject() == &target) {
        return hit.point;
      }
    }
  }
  return std::nullopt;
}

const std::vector<std::vector<Vector3>>& SightLines::SamplesOf(const engine::GameObject& target) {
  const std::vector<engine::WorldShape> shapes = ShapesOf(target);
  const bool unchanged = std::equal(shapes.begin(), shapes.end(), shapes_.begin(), shapes_.end(),
                                    [](const auto& a, const auto& b) { return SameBits(a, b); });
  if (unchanged) return samples_;
  samples_.clear();
  for (const engine::WorldShape& shape : shapes) samples_.push_back(SampleOrder(shape).Points());
  shapes_ = shapes;
  return samples_;
}

std::optional<Vector3> VisiblePointOn(engine::World& world, const engine::GameObject& target, const Vector3& eye,
                                      float reach) {
  return SightLines{}.VisiblePointOn(world, target, eye, reach);
}

std::optional<Vector3> FloorUnder(engine::World& world, const PlayerRig& player, float x, float z) {
  const Vector3 from{x, kFloorProbeFrom, z};
  const engine::Transform& own = player.body->transform();
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(world, from, {0, -1, 0}, kFloorProbeFrom + 1, AimMask())) {
    if (hit.collider->transform().IsChildOf(own)) continue;
    if (hit.point.y > kHighestFloor || hit.normal.y < kFloorFacingUp) return std::nullopt;
    return hit.point;
  }
  return std::nullopt;
}

bool FitsStanding(engine::World& world, const PlayerRig& player, const Vector3& feet) {
  if (!player.feet) return true;
  const engine::CharacterController& body = *player.feet;
  const float radius = body.radius + body.skinWidth;
  const engine::Aabb space{{feet.x - radius, feet.y + kHighestFloor / 2, feet.z - radius},
                           {feet.x + radius, feet.y + body.height, feet.z + radius}};
  std::vector<engine::PhysicsWorld::Solid> solids;
  engine::PhysicsWorld::Of(world).CollectSolids(space, solids);
  const engine::Transform& own = player.body->transform();
  return std::none_of(solids.begin(), solids.end(), [&](const engine::PhysicsWorld::Solid& solid) {
    return !solid.collider->transform().IsChildOf(own) && solid.bounds.Overlaps(space);
  });
}

std::optional<Vector3> StandingSpotFor(engine::World& world, const PlayerRig& player,
                                       const engine::GameObject& target, const Vector3& near) {
  const Vector3 centre = CentreOf(target);
  const float reach = player.reach();
  SightLines sight;
  for (float ring = kClosestRing; ring <= reach; ring += kRingStep) {
    std::optional<Vector3> best;
    for (int place = 0; place < kPlacesPerRing; ++place) {
      const float angle = 2 * engine::Mathf::PI * float(place) / kPlacesPerRing;
      const auto floor = FloorUnder(world, player, centre.x + ring * std::sin(angle), centre.z + ring * std::cos(angle));
      if (!floor || !FitsStanding(world, player, *floor)) continue;
      const Vector3 eye = *floor + Vector3{0, player.eyeHeight(), 0};
      if (!sight.VisiblePointOn(world, target, eye, reach)) continue;
      if (!best || glm::length(*floor - near) < glm::length(*best - near)) best = *floor;
    }
    if (best) return best;
  }
  return std::nullopt;
}

void TurnPlayer(const PlayerRig& player, const Turn& turn) {
  player.body->transform().SetRotation(engine::Rotations::Euler(0, turn.heading, 0));
  const float pitch = engine::Mathf::Clamp(turn.pitch, -kPitchLimit, kPitchLimit);
  player.eyes->SetLocalRotation(engine::Rotations::AngleAxis(pitch, engine::Vectors::right));
  if (player.look) {
    FloatFieldWriter writer("xRotation", pitch);
    player.look->Describe(writer);
  }
}

}  // namespace autoplay
