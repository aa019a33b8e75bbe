#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"

namespace engine {
class CharacterController;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {
class CenterItemRaycast;
class MobileFPSLook;
}  // namespace game

// How the shop's player reaches things: where to stand so an object is in reach and in
// sight, and which way to turn so the crosshair lies on it. The console's goto and aim
// and the automatic player share these answers.
namespace autoplay {

// The player as the shop builds it: the body `Player` and its eyes `PlayerCamera`.
struct PlayerRig {
  engine::GameObject* body = nullptr;
  engine::Transform* eyes = nullptr;
  engine::CharacterController* feet = nullptr;
  game::CenterItemRaycast* aim = nullptr;
  game::MobileFPSLook* look = nullptr;

  float reach() const;
  float eyeHeight() const;
  engine::Vector3 eyePosition() const;
  // Where the crosshair points: the body's heading and the camera's tilt, in degrees.
  float heading() const;
  float pitch() const;
};

std::optional<PlayerRig> FindPlayer(engine::World& world);

// A body heading and a camera tilt, in degrees: the heading turns clockwise from +z, a
// positive tilt looks down (as the look's xRotation counts).
struct Turn {
  float heading = 0;
  float pitch = 0;
};

// The turn that puts a point straight ahead of the eyes.
Turn TurnTowards(const engine::Vector3& eye, const engine::Vector3& point);
// From `from` to `to` the short way round, in -180..180.
float HeadingDifference(float from, float to);

// A point of the object's colliders that the aiming ray from `eye` meets before anything
// else, no farther than `reach`; none when nothing of it is in sight.
std::optional<engine::Vector3> VisiblePointOn(engine::World& world, const engine::GameObject& target,
                                              const engine::Vector3& eye, float reach);

// VisiblePointOn for one looker after another: the points tried on a target's colliders
// are kept while the colliders stay exactly where they were.
class SightLines {
 public:
  std::optional<engine::Vector3> VisiblePointOn(engine::World& world, const engine::GameObject& target,
                                                const engine::Vector3& eye, float reach);

 private:
  const std::vector<std::vector<engine::Vector3>>& SamplesOf(const engine::GameObject& target);

  std::vector<engine::WorldShape> shapes_;
  std::vector<std::vector<engine::Vector3>> samples_;
};

// Whether the player's body fits standing with its feet at `feet`, on the floor and
// clear of everything solid but what it carries.
bool FitsStanding(engine::World& world, const PlayerRig& player, const engine::Vector3& feet);
// The floor under a point, if there is one the player could stand on; the player's own
// body and what it carries are looked through.
std::optional<engine::Vector3> FloorUnder(engine::World& world, const PlayerRig& player, float x, float z);

// A place on the floor, as close to the object as the body allows, from which the eyes
// see it within reach; of equally close places, the one nearest `near`.
std::optional<engine::Vector3> StandingSpotFor(engine::World& world, const PlayerRig& player,
                                               const engine::GameObject& target, const engine::Vector3& near);

// Sets the body's heading and the camera's tilt at once, keeping the look's own record
// of the tilt in step so the next drag goes on from there.
void TurnPlayer(const PlayerRig& player, const Turn& turn);

}  // namespace autoplay
