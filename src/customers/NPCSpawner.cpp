#include "customers/NPCSpawner.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"

namespace game {
namespace {

template <class T>
void RemoveAt(std::vector<T>& list, std::size_t index) {
  list.erase(list.begin() + std::ptrdiff_t(index));
}

}  // namespace

// Route i leads to counter i, so the two lists must be as long as each other.
void NPCSpawner::Start() {
  // Customers far from the player move every other frame; those near it, every frame.
  if (player) engine::Navigation::Of(world()).focus = player;
  if (waypointGroups.size() == shopCounter.size()) return;
  engine::Log::Warning(fmt::format("NPCSpawner: {} routes but {} counters; route i leads to counter i",
                                   waypointGroups.size(), shopCounter.size()));
}

void NPCSpawner::Spawn() { StartCoroutine(SpawnNPCs()); }

engine::Routine NPCSpawner::SpawnNPCs() {
  while (true) {
    if (CountActiveCustomers() < maxNPCs) SpawnNPC();
    co_await engine::WaitForSeconds{spawnInterval};
  }
}

int NPCSpawner::CountActiveCustomers() const {
  return int(std::count_if(npcPool_.begin(), npcPool_.end(), [](const auto& npc) {
    return npc && npc->activeInHierarchy();
  }));
}

void NPCSpawner::SpawnNPC() {
  // The scene is meant to give enough templates and routes that these never run out.
  if (npcPrefabs.empty() || waypointGroups.empty()) {
    if (!warnedOfEmptyLists_) engine::Log::Warning("NPCSpawner: no customer template or route left to spawn with");
    warnedOfEmptyLists_ = true;
    return;
  }
  engine::Random& random = world().random();
  const std::size_t templateIndex = std::size_t(random.Range(0, int(npcPrefabs.size())));
  const std::size_t route = std::size_t(random.Range(0, int(waypointGroups.size())));
  if (shopCounter.empty()) {
    engine::Log::Warning("No free counters available!");
    return;
  }
  // Only when the scene gives fewer counters than routes.
  if (route >= shopCounter.size()) {
    engine::Log::Warning(fmt::format("NPCSpawner: route {} has no free counter at its place", route + 1));
    return;
  }
  const engine::Ref<engine::GameObject> npcTemplate = npcPrefabs[templateIndex];
  const engine::Ref<engine::Transform> counter = shopCounter[route];
  const WaypointGroup group = waypointGroups[route];
  RemoveAt(npcPrefabs, templateIndex);
  RemoveAt(shopCounter, route);
  RemoveAt(waypointGroups, route);
  if (!npcTemplate || !counter) return;

  const engine::Vector3 start =
      !group.waypoints.empty() && group.waypoints.front() ? group.waypoints.front()->position()
                                                          : engine::Vector3{0, 0, 0};
  const engine::Quaternion noTurn{1, 0, 0, 0};
  engine::GameObject* npc = FindIdleCopyOf(*npcTemplate);
  if (!npc) {
    npc = &world().Instantiate(*npcTemplate, start, noTurn);
    // Templates wait switched off in the scene; the copy is a customer in the shop.
    npc->SetActive(true);
    npcPool_.push_back(npc);
  } else {
    npc->transform().SetPositionAndRotation(start, noTurn);
    npc->SetActive(true);
  }
  CustomerNPC* customer = npc->GetComponent<CustomerNPC>();
  if (!customer) {
    engine::Log::Warning(fmt::format("NPCSpawner: '{}' has no CustomerNPC; it stays where it was made", npc->name()));
    return;
  }
  Configure(*customer, *counter, group);
}

engine::GameObject* NPCSpawner::FindIdleCopyOf(const engine::GameObject& npcTemplate) const {
  for (const engine::Ref<engine::GameObject>& npc : npcPool_) {
    if (npc && !npc->activeInHierarchy() && npc->name().find(npcTemplate.name()) != std::string::npos) {
      return npc.Get();
    }
  }
  return nullptr;
}

void NPCSpawner::Configure(game::CustomerNPC& customer, engine::Transform& counter,
                           const WaypointGroup& route) {
  WarnOfGaps(customer, counter, route);
  customer.waypoints = route.waypoints;
  customer.shopCounter = &counter;
  customer.orderCounter = counter.gameObject().GetComponent<OrderCounter>();
  if (customer.orderCounter) {
    customer.orderCounter->CustomerNPC = &customer;
    customer.orderCounter->isOccupied = true;
  }
  customer.AfterReciveDestination =
      customer.waypoints.empty() ? engine::Ref<engine::Transform>() : customer.waypoints.back();
  customer.player = player;
  customer.counterStandPoint = counter.childCount() > 0 ? counter.GetChild(0) : nullptr;
  engine::Ref<NPCSpawner> spawner(this);
  engine::Ref<engine::Transform> freedCounter(&counter);
  customer.onDoneLeaving = [spawner, freedCounter] {
    if (spawner) spawner->shopCounter.push_back(freedCounter);
  };
}

// A customer set up with these walks on as far as it can: without a route it stays where it
// was made, without a counter component nothing can be delivered to it, without a standing
// spot it talks where its route ends.
void NPCSpawner::WarnOfGaps(const game::CustomerNPC& customer, const engine::Transform& counter,
                            const WaypointGroup& route) const {
  const std::string& name = customer.gameObject().name();
  if (route.waypoints.empty()) {
    engine::Log::Warning(fmt::format("NPCSpawner: route '{}' of '{}' has no waypoints", route.groupName, name));
  }
  if (!counter.gameObject().GetComponent<OrderCounter>()) {
    engine::Log::Warning(fmt::format("NPCSpawner: counter '{}' of '{}' has no OrderCounter",
                                     counter.gameObject().name(), name));
  }
  if (counter.childCount() == 0) {
    engine::Log::Warning(fmt::format("NPCSpawner: counter '{}' of '{}' has no standing spot",
                                     counter.gameObject().name(), name));
  }
}

void NPCSpawner::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("npcPrefabs", npcPrefabs);
  inspector.Field("player", player);
  inspector.Field("shopCounter", shopCounter);
  for (std::size_t i = 0; i < waypointGroups.size(); ++i) {
    const std::string prefix = "waypointGroups[" + std::to_string(i) + "]";
    inspector.Field(prefix + ".groupName", waypointGroups[i].groupName);
    inspector.Field(prefix + ".waypoints", waypointGroups[i].waypoints);
  }
  inspector.Field("spawnInterval", spawnInterval);
  inspector.Field("maxNPCs", maxNPCs);
  inspector.Field("npcPool", npcPool_);
}

}  // namespace game
