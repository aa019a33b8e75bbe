#include <array>
#include <cmath>
#include <string>

#include "customers/CustomerNPC.h"
#include "customers/NPCSpawner.h"
#include "engine/animation/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "scenes/shop/CustomerPose.h"
#include "scenes/shop/CustomerWalks.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopOrderPanels.h"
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

// Each customer dresses differently, so four at the counters tell apart at a glance.
struct Look {
  engine::Color coat;
  engine::Color trousers;
  engine::Color skin;
  engine::Color hair;
};
const std::array<Look, 4> kLooks = {
    Look{Rgb(0.30f, 0.45f, 0.70f), Rgb(0.20f, 0.22f, 0.28f), Rgb(0.90f, 0.72f, 0.58f), Rgb(0.35f, 0.22f, 0.12f)},
    Look{Rgb(0.72f, 0.28f, 0.32f), Rgb(0.28f, 0.30f, 0.40f), Rgb(0.62f, 0.44f, 0.32f), Rgb(0.10f, 0.08f, 0.07f)},
    Look{Rgb(0.35f, 0.58f, 0.36f), Rgb(0.45f, 0.36f, 0.25f), Rgb(0.95f, 0.80f, 0.68f), Rgb(0.85f, 0.65f, 0.30f)},
    Look{Rgb(0.78f, 0.60f, 0.22f), Rgb(0.15f, 0.15f, 0.17f), Rgb(0.42f, 0.28f, 0.20f), Rgb(0.55f, 0.20f, 0.45f)}};
const engine::Color kShoes = Rgb(0.12f, 0.10f, 0.09f);
const engine::Color kEyes = Rgb(0.08f, 0.08f, 0.10f);

// The figure's joints, from the feet up. The hips stand as high as the legs are long.
constexpr float kHipHeight = 0.88f;
constexpr float kHipApart = 0.11f;
constexpr Vector3 kShoulder{0.27f, 0.56f, 0};  // above the hips
constexpr Vector3 kNeck{0, 0.66f, 0};
constexpr float kArmLength = 0.62f;
// Served items sit between the hands of the arms held out to carry. The kitchen scales what
// it hands over for a hand of this size.
constexpr Vector3 kHandAnchor{0, 0.2f, 0.36f};  // above the hips
constexpr float kHandAnchorScale = 0.12f;

engine::GameObject& Waypoint(engine::World& world, engine::Transform& routes, const std::string& name,
                             const Vector3& at) {
  return Spot(world, name, routes, at);
}

engine::Transform& Arm(engine::World& world, const std::string& name, engine::Transform& body, float side,
                       const Look& look) {
  engine::Transform& shoulder = Spot(world, name + "Shoulder", body, {side * kShoulder.x, kShoulder.y, 0}).transform();
  Shape(world, name + "Sleeve", shoulder, {0, 0.03f - kArmLength / 2, 0}, {0.12f, kArmLength, 0.12f},
        engine::MeshShape::Capsule, look.coat);
  Shape(world, name + "Palm", shoulder, {0, -kArmLength, 0}, {0.1f, 0.11f, 0.1f}, engine::MeshShape::Sphere,
        look.skin);
  return shoulder;
}

engine::Transform& Leg(engine::World& world, const std::string& name, engine::Transform& body, float side,
                       const Look& look) {
  engine::Transform& hip = Spot(world, name + "Hip", body, {side * kHipApart, 0, 0}).transform();
  Shape(world, name + "Leg", hip, {0, -kHipHeight / 2 + 0.02f, 0}, {0.15f, kHipHeight - 0.04f, 0.15f},
        engine::MeshShape::Capsule, look.trousers);
  Shape(world, name + "Shoe", hip, {0, 0.04f - kHipHeight, 0.05f}, {0.13f, 0.08f, 0.25f}, engine::MeshShape::Box,
        kShoes);
  return hip;
}

engine::Transform& Head(engine::World& world, const std::string& name, engine::Transform& body, const Look& look) {
  engine::Transform& neck = Spot(world, name + "Neck", body, kNeck).transform();
  Shape(world, name + "Head", neck, {0, 0.16f, 0}, {0.27f, 0.29f, 0.27f}, engine::MeshShape::Sphere, look.skin);
  Shape(world, name + "Hair", neck, {0, 0.22f, -0.02f}, {0.29f, 0.2f, 0.29f}, engine::MeshShape::Sphere, look.hair);
  for (float side : {-1.0f, 1.0f}) {
    Shape(world, name + (side < 0 ? "LeftEye" : "RightEye"), neck, {side * 0.055f, 0.17f, 0.125f},
          {0.04f, 0.045f, 0.03f}, engine::MeshShape::Sphere, kEyes);
  }
  return neck;
}

// The animator starts standing, with all four parameters known, so the first reading
// warns of nothing.
void StandIdle(engine::Animator& animator) {
  animator.SetBool("walk", false);
  animator.SetBool("talk", false);
  animator.SetBool("idle", true);
  animator.SetBool("pwalk", false);
}

// A customer as the spawner copies it: a figure of coat, trousers, skin and hair on
// pivots its pose turns, with a hand anchor in front that takes the order.
engine::GameObject& CustomerTemplate(engine::World& world, engine::Transform& templates, int number) {
  const std::string name = "Customer" + std::to_string(number);
  const Look& look = kLooks[std::size_t(number - 1)];
  engine::GameObject& figure = Spot(world, name, templates, {0, 0, 0});
  engine::Transform& body = Spot(world, name + "Body", figure.transform(), {0, kHipHeight, 0}).transform();
  Shape(world, name + "Torso", body, {0, 0.3f, 0}, {0.44f, 0.78f, 0.3f}, engine::MeshShape::Capsule, look.coat);

  auto& animator = figure.AddComponent<engine::Animator>();
  StandIdle(animator);
  auto& pose = figure.AddComponent<CustomerPose>();
  pose.animator = animator;
  pose.body = body;
  pose.neck = Head(world, name, body, look);
  pose.leftShoulder = Arm(world, name + "Left", body, -1, look);
  pose.rightShoulder = Arm(world, name + "Right", body, 1, look);
  pose.leftHip = Leg(world, name + "Left", body, -1, look);
  pose.rightHip = Leg(world, name + "Right", body, 1, look);

  engine::GameObject& hand = Spot(world, name + "Hand", body, kHandAnchor);
  hand.transform().SetLocalScale(engine::Vectors::one * kHandAnchorScale);
  figure.AddComponent<game::CustomerNPC>().handTransform = hand.transform();
  return figure;
}

// A customer strolls in at an easy walking pace and turns briskly, so it faces where it goes.
constexpr float kWalkingSpeed = 1.3f;
constexpr float kTurnSpeed = 360;

// Each order panel shows its customer in the colour of its coat.
const std::array<engine::Color, 4> kPortraitColours = {Rgb(0.30f, 0.45f, 0.70f), Rgb(0.72f, 0.28f, 0.32f),
                                                        Rgb(0.35f, 0.58f, 0.36f), Rgb(0.78f, 0.60f, 0.22f)};

// The legs swing as often as the walking pace asks: over one swing either way each foot
// sweeps through the leg's arc once while it stands, so a swing carries the body twice the
// arc's chord, 4 L sin(a) with legs of length L swinging a degrees either side.
float SwingsPerSecond(const CustomerPose& pose, float metresPerSecond) {
  const float legLength = pose.body ? pose.body->localPosition().y : kHipHeight;
  const float metresPerSwing = 4 * legLength * std::sin(pose.legSwing * engine::Mathf::Deg2Rad);
  return metresPerSwing > 0 ? metresPerSecond / metresPerSwing : 0.0f;
}

// What makes a figure a customer that walks the shop: its agent on the customers' mesh,
// its animator, its portrait and a gait that fits its pace.
void MakeCustomer(engine::GameObject& figure, int number) {
  auto& agent = figure.AddComponent<engine::NavMeshAgent>();
  agent.speed = kWalkingSpeed;
  agent.angularSpeed = kTurnSpeed;
  agent.radius = kCustomerRadius;
  agent.height = kCustomerHeight;
  auto& customer = *figure.GetComponent<game::CustomerNPC>();
  customer.agent = agent;
  customer.animator = figure.GetComponent<engine::Animator>();
  customer.CustomerImage = {"circle", kPortraitColours[std::size_t(number - 1) % kPortraitColours.size()]};
  if (auto* pose = figure.GetComponent<CustomerPose>()) pose->swingSpeed = SwingsPerSecond(*pose, kWalkingSpeed);
}

}  // namespace

void BuildCustomers(ShopParts& parts) {
  engine::World& world = parts.world;
  // Templates sleep under a parent that never wakes; copies of them walk the shop.
  engine::ObjectBuilder templates(world, "CustomerTemplates");
  std::vector<engine::Ref<engine::GameObject>> figures;
  for (int number = 1; number <= int(kRoutes.size()); ++number) {
    engine::GameObject& figure = CustomerTemplate(world, templates.object().transform(), number);
    MakeCustomer(figure, number);
    figures.push_back(&figure);
  }
  BuildOrderPanels(parts);

  engine::ObjectBuilder builder(world, std::string(kNPCSpawner));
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
