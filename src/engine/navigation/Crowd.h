#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "DetourCrowd.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

// DetourCrowd over one navigation mesh, with room for a fixed number of agents, each in a
// slot. It also keeps each slot's avoidance priority, 0 the most important and 99 the least,
// and turns it into steering. DetourCrowd's velocity sampling weighs every neighbour alike, so
// the choice is made per agent and frame, from the neighbours the crowd found the frame
// before: an agent samples velocities around the others only while one of them is at least
// as important as itself and would otherwise come too close within the avoidance horizon.
// With only less important agents about it keeps its line, and they, each seeing a more
// important agent, step around it; equals both give way. Separation steering is off: in a
// crowded aisle it only slows everyone down.
//
// Given a focus (where the player is), the walkers beyond its radius take turns, half of
// them on even frames and half on odd ones: on one frame of two a walker rests, skipped by
// DetourCrowd though still in the others' way; on the other it steers, avoids and moves at
// twice its pace, so it keeps its speed over the two. A crowd far away costs about half, and
// the agents near the focus move exactly as without one.
//
// An agent standing still where it was sent, whose last update changed nothing about it and
// with nobody near enough to push it this frame, is left out of DetourCrowd's update: for it
// that update would change nothing but two timers, which are kept here instead, and its
// turn at having its path straightened, which it is given whenever it could win it.
// Customers waiting at a counter cost next to nothing, and everyone moves exactly as before.
class Crowd {
 public:
  // Null when DetourCrowd cannot be set up on the mesh.
  static std::unique_ptr<Crowd> Create(const NavMesh& mesh, int capacity, float maxAgentRadius);
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // Where agents steer around others every frame: within `radius` of `point`, across.
  struct Focus {
    Vector3 point;
    float radius;
  };

  int capacity() const { return int(priorities_.size()); }

  // The slot of an agent added at a point of the mesh; -1 when every slot is taken.
  int Add(const NavMeshLocation& location, const dtCrowdAgentParams& params, int priority);
  void Remove(int slot);
  void RequestTarget(int slot, const NavMeshLocation& target);
  void ResetTarget(int slot);
  // Priorities run 0..99; whether `params` avoids others is chosen by Update.
  void SetParams(int slot, const dtCrowdAgentParams& params, int priority);
  // Chooses who steers around whom and, with a focus, who rests, then moves the others.
  void Update(float deltaTime, const std::optional<Focus>& focus = std::nullopt);
  // How many frames the agent's last move stood for: 2 for a walker far from the focus,
  // which moves on every other frame, else 1.
  int stride(int slot) const { return strides_[std::size_t(slot)]; }

  const dtCrowdAgent& agent(int slot) const { return *agents_[std::size_t(slot)]; }
  const NavMesh& mesh() const { return mesh_; }

  static constexpr int kLeastImportant = 99;

 private:
  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const;
  };

  Crowd(const NavMesh& mesh, int capacity);
  void ChooseAvoidance();
  void TakeTurns(const Focus& focus);
  // An agent standing still as DetourCrowd's last update left it.
  struct Stillness {
    bool still = false;
    bool unchanged = false;  // the last update left it as the one before did
    float position[3];
    dtCrowdAgentParams params;
    std::vector<dtPolyRef> path;
    std::vector<float> corners;
    bool Matches(const dtCrowdAgent& agent) const;
    void Take(const dtCrowdAgent& agent);
  };
  void SetAsideTheStill(float deltaTime);
  void FindSettledStill();
  bool MightBeTouched(const dtCrowdAgent& still, float widest, float deltaTime) const;
  int NextToStraighten(float deltaTime) const;
  void NoteStillness();
  void EndTurns();
  bool HasNeighbourAtLeastAsImportant(const dtCrowdAgent& walker, int slot) const;
  static bool AreOnCollisionCourse(const dtCrowdAgent& walker, const dtCrowdAgent& other);

  const NavMesh& mesh_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  std::vector<dtCrowdAgent*> agents_;  // by slot, as DetourCrowd keeps them for its lifetime
  std::vector<int> priorities_;
  std::vector<int> strides_;
  std::vector<int> resting_;    // skipped by this update: far walkers and the still
  std::vector<int> hurrying_;   // at twice their pace for this update
  std::vector<Stillness> stillness_;  // by slot
  std::vector<int> settled_;                  // for this update: the settled still ones
  std::vector<const dtCrowdAgent*> present_;  // for this update: the active agents
  std::uint64_t updates_ = 0;  // so far, for taking turns
};

}  // namespace engine
