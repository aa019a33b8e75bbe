#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// A room the camera can stand in: a box, level with the world's axes, of `size` around the
// object's position plus `center`. Seen from inside, a mesh wholly outside the box is drawn
// only where one of the room's openings shows it. Walls belong inside the box, so they are
// always drawn; everything beyond them, such as a street, is left out until an opening
// looks onto it.
class OcclusionArea : public Behaviour {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  void Describe(FieldVisitor& inspector) override;
};

// An opening in a room's wall, a doorway or a shop front: the rectangle of `size` in the
// object's own X-Y plane, centred on its position. While it is not `open` (its door or
// shutter shut), it shows nothing of what lies beyond.
class OcclusionPortal : public Behaviour {
 public:
  Vector2 size{1, 1};
  bool open = true;

  void Describe(FieldVisitor& inspector) override;
};

// What an eye may see of the world's rooms, worked out once per camera and frame.
class RoomVisibility {
 public:
  RoomVisibility(const World& world, const Vector3& eye);

  // False only when the eye stands in a room and the bounds (a box of `halfSize` around
  // `centre`, inside a sphere of `radius`) lie wholly outside it and outside every
  // opening's view.
  bool MayShow(const Vector3& centre, const Vector3& halfSize, float radius) const;
  // Whether anything beyond the room may show, the sky included: the eye stands in no room,
  // or `inView` holds for the bounds of an open opening (a box of halfSize around centre,
  // inside a sphere of radius).
  using BoundsTest = std::function<bool(const Vector3& centre, const Vector3& halfSize, float radius)>;
  bool MaySeeOutside(const BoundsTest& inView) const;

 private:
  struct Opening {
    Vector3 sides[4];  // inward normals of the planes through the eye and each edge
    bool eyeInPlane;   // standing in the doorway: the edges give no planes
    Vector3 centre;
    Vector3 halfSize;  // of the box, level with the world's axes, around the rectangle
  };
  static Opening OpeningOf(const OcclusionPortal& portal, const Vector3& eye);
  bool SeenThrough(const Opening& opening, const Vector3& centre, const Vector3& halfSize, float radius) const;

  Vector3 eye_;
  bool inRoom_ = false;
  Vector3 roomMin_{0, 0, 0};
  Vector3 roomMax_{0, 0, 0};
  std::vector<Opening> openings_;
};

}  // namespace engine
