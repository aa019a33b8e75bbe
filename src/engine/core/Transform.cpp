/*
 * Stores only the local pose and works out world values on request by recursing up the parents, so
 * a read costs more the deeper the object sits. World setters turn their input into the parent's
 * space and pass it to the local setters, which drop non-finite or unchanged values. An accepted
 * change raises worldPoseVersion_ here and in the whole subtree. SetParent adds a loop check, the
 * optional keeping of the world pose and a notice to the object model around Unlink and LinkUnder.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectModel.h"
#include "engine/core/World.h"

namespace engine {

// Parent, children and version count stay at their defaults, so the copy holds no pointer into the
// original's hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::SetLocalPosition(const Vector3& position) {
  if (TakeLocalPosition(position)) NoteWorldPoseChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  if (TakeLocalRotation(rotation)) NoteWorldPoseChanged();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  const bool moved = TakeLocalPosition(position);
  // The rotation comes first because || would skip it whenever the position had already changed.
  if (TakeLocalRotation(rotation) || moved) NoteWorldPoseChanged();
}

bool Transform::TakeLocalPosition(const Vector3& position) {
  if (!Mathf::IsFinite(position) || position == localPosition_) return false;
  localPosition_ = position;
  return true;
}

// Scales a usable quaternion to length 1 before comparing: (2, 0, 0, 0) becomes the identity and
// counts as unchanged if that is already stored. Lengths up to 1e-9 are refused, since dividing by
// them would give no dependable rotation.
bool Transform::TakeLocalRotation(const Quaternion& rotation) {
  const float length = glm::length(rotation);
  if (!std::isfinite(length) || !(length > 1e-9f)) return false;
  const Quaternion unit = rotation / length;
  if (unit == localRotation_) return false;
  localRotation_ = unit;
  return true;
}

void Transform::SetLocalScale(const Vector3& scale) {
  if (!Mathf::IsFinite(scale) || scale == localScale_) return;
  localScale_ = scale;
  NoteWorldPoseChanged();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  // Normalizing at each level keeps rounding from building up through a deep chain of products.
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // Scale, then rotation, then translation; InverseTransformPoint undoes them in the opposite
  // order, outermost parent first.
  Vector3 point = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(point) : point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // A zero scale flattens its axis and can't be undone, so it yields 0 instead of infinity or NaN.
  // Otherwise a root parent at x = 10 with scale 2 and no rotation takes world x = 14 to (14 - 10)
  // / 2 = 2.
  auto safeDivide = [](float value, float by) { return by == 0 ? 0.0f : value / by; };
  return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
          safeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(rotation()) * world;
}

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& offset, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * Rotations::AngleAxis(degrees, axis));
  } else {
    SetRotation(Rotations::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion turn = Rotations::Euler(eulerDegrees);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 direction = worldPoint - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(direction) < 1e-9f) return;
  SetRotation(Rotations::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.position(), worldUp);
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a loop
  // Read before Unlink, since these walk up the old parent chain.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Unlink();
  LinkUnder(parent);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
    // Under a zero-scaled parent no local scale can restore the world one, so the world value
    // itself is stored. Otherwise world scale 2 under a parent of scale 4 becomes 0.5.
    auto safeDivide = [](float value, float by) { return by == 0 ? value : value / by; };
    localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)};
  }
  NoteWorldPoseChanged();
  world().objects().OnParentChanged(gameObject());
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[std::size_t(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return world().objects().RootSiblingIndex(gameObject());
  auto found = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return int(found - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal, so the last place equals the number of other siblings: among three
  // children, index 5 ends up as 2.
  index = std::clamp(index, 0, int(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != first) continue;
    if (slash == std::string_view::npos) return child;
    // Names may repeat: if the first Kitchen has no Oven, the loop goes on to the next Kitchen.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Transform::Describe(FieldVisitor& inspector) {
  Vector3 worldPosition = position();
  Vector3 localEuler = localEulerAngles();
  // Kept to notice writes made straight into the members, which don't pass through the setters.
  const Vector3 positionBefore = localPosition_;
  const Vector3 scaleBefore = localScale_;
  inspector.Field("position", worldPosition);
  inspector.Field("localPosition", localPosition_);
  inspector.Field("localEulerAngles", localEuler);
  inspector.Field("localScale", localScale_);
  // A visitor may write the fields it is shown.
  if (localPosition_ != positionBefore || localScale_ != scaleBefore) NoteWorldPoseChanged();
}

// The version count isn't raised here; LinkUnder does that, even for a null parent.
void Transform::Unlink() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Transform::LinkUnder(Transform* parent) {
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  NoteWorldPoseChanged();
}

void Transform::NoteWorldPoseChanged() {
  ++worldPoseVersion_;
  for (Transform* child : children_) child->NoteWorldPoseChanged();
}

}  // namespace engine
