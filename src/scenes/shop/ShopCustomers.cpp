#include <array>
#include <string>

#include "customers/CustomerNPC.h"
#include "customers/NPCSpawner.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/CustomerWalks.h"
#include "scenes/shop/ShopPieces.h"

namespace scenes::shop {
namespace {

using engine::Vector3;

// Customers come along the street, in through the entrance to their counter, and leave
// for the street again. Route i leads to counter i.
struct Route {
  Vector3 start;
  Vector3 entrance;
  Vector3 approach;  // a step in front of the counter
  Vector3 exit;
};
constexpr std::array<Route, 4> kRoutes = {
    Route{{-7.0f, 0, 8.5f}, {-0.8f, 0, 5.6f}, {-4.2f, 0, 2.9f}, {-7.0f, 0, 9.0f}},
    Route{{-4.0f, 0, 9.0f}, {-0.4f, 0, 5.6f}, {-1.4f, 0, 2.9f}, {-5.0f, 0, 9.2f}},
    Route{{4.0f, 0, 9.0f}, {0.4f, 0, 5.6f}, {1.4f, 0, 2.9f}, {5.0f, 0, 9.2f}},
    Route{{7.0f, 0, 8.5f}, {0.8f, 0, 5.6f}, {4.2f, 0, 2.9f}, {7.0f, 0, 9.0f}}};

// Customers are a little slimmer than the default agent; a radius of two navigation cells
// keeps the margin along the walls exact.
constexpr float kCustomerRadius = 2.0f / 6;
constexpr float kCustomerHeight = 1.8f;

// One new customer every few seconds once the shop opens, as many as there are counters.
constexpr float kSecondsBetweenCustomers = 5;

const std::array<engine::Color, 4> kCoats = {Rgb(0.30f, 0.45f, 0.70f), Rgb(0.65f, 0.30f, 0.35f),
                                             Rgb(0.35f, 0.55f, 0.35f), Rgb(0.60f, 0.50f, 0.25f)};
const engine::Color kSkin = Rgb(0.90f, 0.72f, 0.58f);

engine::GameObject& Waypoint(engine::World& world, engine::Transform& routes, const std::string& name,
                             const Vector3& at) {
  return Spot(world, name, routes, at);
}

// A customer as the spawner copies it: a figure with a hand that takes the order.
engine::GameObject& CustomerTemplate(engine::World& world, engine::Transform& templates, int number) {
  const std::string name = "Customer" + std::to_string(number);
  engine::GameObject& figure = Spot(world, name, templates, {0, 0, 0});
  Shape(world, name + "Body", figure.transform(), {0, 0.85f, 0}, {0.5f, 1.3f, 0.4f}, engine::MeshShape::Capsule,
        kCoats[std::size_t(number - 1)]);
  Shape(world, name + "Head", figure.transform(), {0, 1.68f, 0}, {0.26f, 0.28f, 0.26f}, engine::MeshShape::Sphere,
        kSkin);
  engine::GameObject& hand = Spot(world, name + "Hand", figure.transform(), {0.22f, 1.0f, 0.3f});
  figure.AddComponent<game::CustomerNPC>().handTransform = hand.transform();
  return figure;
}

}  // namespace

void BuildCustomers(ShopParts& parts) {
  engine::World& world = parts.world;
  // Templates sleep under a parent that never wakes; copies of them walk the shop.
  engine::ObjectBuilder templates(world, "CustomerTemplates");
  std::vector<engine::Ref<engine::GameObject>> figures;
  for (int number = 1; number <= int(kRoutes.size()); ++number) {
    figures.push_back(&CustomerTemplate(world, templates.object().transform(), number));
  }

  engine::ObjectBuilder builder(world, "NPCSpawner");
  engine::Transform& routes = builder.object().transform();
  std::vector<game::WaypointGroup> groups;
  for (std::size_t i = 0; i < kRoutes.size(); ++i) {
    const std::string name = "Route" + std::to_string(i + 1);
    const Route& route = kRoutes[i];
    game::WaypointGroup group{name, {}};
    group.waypoints.push_back(Waypoint(world, routes, name + "Start", route.start).transform());
    group.waypoints.push_back(Waypoint(world, routes, name + "Entrance", route.entrance).transform());
    group.waypoints.push_back(Waypoint(world, routes, name + "Approach", route.approach).transform());
    group.waypoints.push_back(Waypoint(world, routes, name + "Exit", route.exit).transform());
    groups.push_back(std::move(group));
  }
  std::vector<engine::Ref<engine::Transform>> counters;
  for (engine::GameObject* counter : parts.counters) counters.push_back(counter->transform());

  auto& spawner = builder.object().AddComponent<game::NPCSpawner>();
  spawner.npcPrefabs = figures;
  spawner.player = parts.player->transform();
  spawner.shopCounter = counters;
  spawner.waypointGroups = groups;
  spawner.spawnInterval = kSecondsBetweenCustomers;
  spawner.maxNPCs = int(kRoutes.size());
  parts.spawner = &spawner;
  auto& walks = builder.object().AddComponent<CustomerWalks>();
  walks.agentRadius = kCustomerRadius;
  walks.agentHeight = kCustomerHeight;
  parts.roots.push_back(&builder.object());
}

}  // namespace scenes::shop
