/*
 * Decides what an eye standing in a room need not draw. The constructor finds the room's box and
 * turns each open portal into planes through the eye and the portal's edges; MayShow and
 * MaySeeOutside then only read that result. It is a snapshot, so a door that opens or an eye that
 * moves needs a new RoomVisibility. Tests lean towards drawing: bounds are refused only when
 * proven out of sight.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Nearer the opening's plane than this, the eye stands in the doorway and sees all round.
constexpr float kInDoorway = 0.05f;

bool Inside(const Vector3& point, const Vector3& min, const Vector3& max) {
  return point.x >= min.x && point.y >= min.y && point.z >= min.z && point.x <= max.x && point.y <= max.y &&
         point.z <= max.z;
}

bool Overlap(const Vector3& centre, const Vector3& halfSize, const Vector3& min, const Vector3& max) {
  return centre.x + halfSize.x >= min.x && centre.y + halfSize.y >= min.y && centre.z + halfSize.z >= min.z &&
         centre.x - halfSize.x <= max.x && centre.y - halfSize.y <= max.y && centre.z - halfSize.z <= max.z;
}

}  // namespace

void OcclusionArea::Describe(FieldVisitor& inspector) {
  inspector.Field("center", center);
  inspector.Field("size", size);
}

void OcclusionPortal::Describe(FieldVisitor& inspector) {
  inspector.Field("size", size);
  inspector.Field("open", open);
}

// The first active area that contains the eye wins, even where areas overlap. Openings are
// gathered from the whole world, not matched to the room, and only when the eye is in one.
RoomVisibility::RoomVisibility(const World& world, const Vector3& eye) : eye_(eye) {
  for (const OcclusionArea* area : world.FindObjectsOfType<OcclusionArea>()) {
    if (!area->isActiveAndEnabled()) continue;
    const Vector3 middle = area->transform().position() + area->center;
    // The absolute value keeps a negative size from swapping the box's minimum and maximum, which
    // would make Inside fail everywhere.
    const Vector3 half = glm::abs(area->size) * 0.5f;
    if (!Inside(eye, middle - half, middle + half)) continue;
    inRoom_ = true;
    roomMin_ = middle - half;
    roomMax_ = middle + half;
    break;
  }
  if (!inRoom_) return;
  for (const OcclusionPortal* portal : world.FindObjectsOfType<OcclusionPortal>()) {
    if (portal->isActiveAndEnabled() && portal->open) openings_.push_back(OpeningOf(*portal, eye));
  }
}

RoomVisibility::Opening RoomVisibility::OpeningOf(const OcclusionPortal& portal, const Vector3& eye) {
  const Transform& transform = portal.transform();
  const Vector3 centre = transform.position();
  const Vector3 right = transform.right() * (portal.size.x * 0.5f);
  const Vector3 up = transform.up() * (portal.size.y * 0.5f);
  Opening opening{};
  opening.centre = centre;
  // Summing the absolute half edges gives the level box around a turned rectangle: a 2 x 3 opening
  // facing along X has half edges (0, 0, 1) and (0, 1.5, 0), so (0, 1.5, 1).
  opening.halfSize = glm::abs(right) + glm::abs(up);
  opening.eyeInPlane = std::abs(glm::dot(eye - centre, transform.forward())) < kInDoorway;
  if (opening.eyeInPlane) return opening;
  const Vector3 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
  for (int edge = 0; edge < 4; ++edge) {
    Vector3 normal = glm::cross(corners[edge] - eye, corners[(edge + 1) % 4] - eye);
    // Which way the cross product points depends on the side the eye is on. The centre lies within
    // the view, so a normal facing away from it is flipped.
    if (glm::dot(normal, centre - eye) < 0) normal = -normal;
    const float length = glm::length(normal);
    opening.sides[edge] = length > 0 ? normal / length : Vector3(0);
  }
  return opening;
}

bool RoomVisibility::SeenThrough(const Opening& opening, const Vector3& centre, const Vector3& halfSize,
                                 float radius) const {
  if (opening.eyeInPlane) return true;
  for (const Vector3& side : opening.sides) {
    // Box and sphere both enclose the mesh, so the smaller reach holds. For a side (0.6, 0.8, 0)
    // and half size (1, 1, 1) the box reaches 1.4, but a radius of 1 cuts that to 1.
    const float reach = std::min(radius, glm::dot(glm::abs(side), halfSize));
    if (glm::dot(side, centre - eye_) < -reach) return false;
  }
  return true;
}

bool RoomVisibility::MayShow(const Vector3& centre, const Vector3& halfSize, float radius) const {
  if (!inRoom_ || Overlap(centre, halfSize, roomMin_, roomMax_)) return true;
  for (const Opening& opening : openings_) {
    if (SeenThrough(opening, centre, halfSize, radius)) return true;
  }
  return false;
}

bool RoomVisibility::MaySeeOutside(const BoundsTest& inView) const {
  if (!inRoom_) return true;
  return std::any_of(openings_.begin(), openings_.end(), [&inView](const Opening& opening) {
    return inView(opening.centre, opening.halfSize, glm::length(opening.halfSize));
  });
}

}  // namespace engine
