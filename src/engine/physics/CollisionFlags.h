/*
 * Bit flags for the contacts of a move, with the operators a scoped enum lacks.
 */
#pragma once

namespace engine {

// Where a character controller's move touched something.
enum class CollisionFlags : unsigned {
  None = 0,
  Sides = 1u << 0,
  Above = 1u << 1,
  Below = 1u << 2,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(unsigned(a) | unsigned(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(unsigned(a) & unsigned(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
// Sides | Below is 5, and 5 & 4 is not 0, so Below is found. Asking for None always gives false.
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
  return (flags & flag) != CollisionFlags::None;
}

}  // namespace engine
