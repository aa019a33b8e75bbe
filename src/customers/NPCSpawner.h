#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

class CustomerNPC;

// A customer's route: its points in walking order, the exit last.
struct WaypointGroup {
  std::string groupName;  // a label for the scene's author
  std::vector<engine::Ref<engine::Transform>> waypoints;
};

// Brings customers into the shop once it opens: while fewer than maxNPCs are active it makes
// one every spawnInterval seconds, each with a character, a route and a counter of its own.
class NPCSpawner : public engine::Behaviour {
 public:
  // Character templates; each is used for at most one customer.
  std::vector<engine::Ref<engine::GameObject>> npcPrefabs;
  engine::Ref<engine::Transform> player;
  // The free counters; counter i belongs with route i.
  std::vector<engine::Ref<engine::Transform>> shopCounter;
  std::vector<WaypointGroup> waypointGroups;
  float spawnInterval = 5;  // seconds
  int maxNPCs = 4;

  void Start() override;
  void Spawn();
  // The spawning loop, started on this spawner; it runs until the scene is left.
  engine::Routine SpawnNPCs();
  // One spawn attempt.
  void SpawnNPC();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  int CountActiveCustomers() const;
  engine::GameObject* FindIdleCopyOf(const engine::GameObject& npcTemplate) const;
  void Configure(game::CustomerNPC& customer, engine::Transform& counter,
                 const WaypointGroup& route);
  void WarnOfGaps(const game::CustomerNPC& customer, const engine::Transform& counter,
                  const WaypointGroup& route) const;

  // Every customer this spawner made, in the order it made them.
  std::vector<engine::Ref<engine::GameObject>> npcPool_;
  bool warnedOfEmptyLists_ = false;  // said once: the loop would repeat it every few seconds
};

}  // namespace game
