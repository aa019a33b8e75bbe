#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale of a game object, relative to its parent. Children are kept
// in sibling order. Every object has exactly one, as its first component.
class Transform final : public Component {
 public:
  Transform() = default;
  // A copied transform keeps its local pose but belongs to no hierarchy until the copier
  // links it.
  Transform(const Transform& other);
  Transform& operator=(const Transform&) = delete;

  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return Rotations::EulerAngles(localRotation_); }
  void SetLocalPosition(const Vector3& position);
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);
  // Both at once, each refused as its own setter would; what hangs below hears of it once.
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Rotations::Euler(degrees)); }

  // World pose.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return Rotations::EulerAngles(rotation()); }
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Rotations::Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 forward() const { return rotation() * Vectors::forward; }
  Vector3 right() const { return rotation() * Vectors::right; }
  Vector3 up() const { return rotation() * Vectors::up; }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Matrix4 localToWorldMatrix() const;

  void Translate(const Vector3& offset, Space space = Space::Self);
  // Self space: the axis is in local coordinates. World space: in world coordinates.
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vectors::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vectors::up);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  // With worldPositionStays the world pose is kept and the local one recomputed; without it
  // the local pose is kept and the object moves with its new parent. The object becomes the
  // last child of its new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(childCount() - 1); }
  bool IsChildOf(const Transform& ancestor) const;
  // A child by name, or a path of names below this one ("Kitchen/Oven").
  Transform* Find(std::string_view path) const;
  const std::vector<Transform*>& children() const { return children_; }

  // Counts the changes to the world pose: a setter that changes the local pose, a move of
  // an ancestor and a re-parenting each add one. Whoever kept the count from an earlier
  // look knows, by one comparison, whether the pose may have changed since.
  std::uint64_t worldPoseVersion() const { return worldPoseVersion_; }

  void Describe(FieldVisitor& inspector) override;

 private:
  friend class World;
  friend class ObjectModel;
  void Unlink();
  void LinkUnder(Transform* parent);
  // Of this transform and everything below it.
  void NoteWorldPoseChanged();
  // Store a valid new local pose; false when it is refused or unchanged.
  bool TakeLocalPosition(const Vector3& position);
  bool TakeLocalRotation(const Quaternion& rotation);

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t worldPoseVersion_ = 0;
};

}  // namespace engine
