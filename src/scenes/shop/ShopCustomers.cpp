#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "customers/CustomerNPC.h"
#include "customers/NPCSpawner.h"
#include "engine/animation/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "scenes/shop/CustomerPose.h"
#include "scenes/shop/CustomerWalks.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopModels.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopOrderPanels.h"
#include "scenes/shop/ShopPieces.h"
#include "shell/Subtitles.h"

namespace scenes::shop {
namespace {

// What every customer says as they reach the counter.
constexpr std::string_view kCustomerLine = "I want pizza!";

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

// What a customer wears over its coat and trousers: a hat or an apron.
enum class Wears { Cap, Apron, BrimmedHat, Beanie };

// Each customer is built and dressed differently, so four at the counters tell apart at a
// glance: tall or short, slim or stout, its own skin, clothes and hat or apron.
struct Look {
  float height;  // metres from the soles to the crown
  float girth;   // 1 for a slim grown-up; the breadth of body, arms and legs
  engine::Color coat;
  engine::Color trousers;
  engine::Color skin;
  engine::Color hair;
  Wears wears;
  engine::Color worn;  // the hat's or the apron's colour
};
const std::array<Look, 4> kLooks = {
    Look{1.80f, 1.0f, Rgb(0.30f, 0.45f, 0.70f), Rgb(0.20f, 0.22f, 0.28f), Rgb(0.90f, 0.72f, 0.58f),
         Rgb(0.35f, 0.22f, 0.12f), Wears::Cap, Rgb(0.80f, 0.16f, 0.14f)},
    Look{1.63f, 1.4f, Rgb(0.72f, 0.28f, 0.32f), Rgb(0.28f, 0.30f, 0.40f), Rgb(0.62f, 0.44f, 0.32f),
         Rgb(0.10f, 0.08f, 0.07f), Wears::Apron, Rgb(0.93f, 0.92f, 0.86f)},
    Look{1.96f, 0.85f, Rgb(0.35f, 0.58f, 0.36f), Rgb(0.45f, 0.36f, 0.25f), Rgb(0.95f, 0.80f, 0.68f),
         Rgb(0.85f, 0.65f, 0.30f), Wears::BrimmedHat, Rgb(0.16f, 0.14f, 0.13f)},
    Look{1.71f, 1.2f, Rgb(0.78f, 0.60f, 0.22f), Rgb(0.15f, 0.15f, 0.17f), Rgb(0.42f, 0.28f, 0.20f),
         Rgb(0.55f, 0.20f, 0.45f), Wears::Beanie, Rgb(0.25f, 0.45f, 0.60f)}};
const engine::Color kShoes = Rgb(0.12f, 0.10f, 0.09f);
const engine::Color kEyes = Rgb(0.08f, 0.08f, 0.10f);

// The measures below are those of a slim figure this tall; a look stretches them by its
// height and broadens them by its girth.
constexpr float kReferenceHeight = 1.86f;

// The figure's joints and parts, from the feet up. The hips stand as high as the legs are
// long; the rest hangs from the hips.
struct Build {
  float hipHeight;
  float hipApart;
  float legThickness;
  engine::Vector3 torsoSize;
  float torsoLift;  // the torso's middle above the hips
  engine::Vector3 shoulder;
  float armLength;
  float armThickness;
  engine::Vector3 neck;
  float headScale;  // of a head 0.27 m across
  engine::Vector3 hand;  // where served items are held, above the hips
};

Build BuildOf(const Look& look) {
  const float tall = look.height / kReferenceHeight;
  const float broad = look.girth;
  const float limbs = (1 + broad) / 2;  // arms and legs thicken less than the body
  Build build{};
  build.hipHeight = 0.88f * tall;
  build.hipApart = 0.11f * broad;
  build.legThickness = 0.15f * limbs;
  build.torsoSize = {0.44f * broad, 0.78f * tall, 0.3f * broad};
  build.torsoLift = 0.3f * tall;
  build.shoulder = {build.torsoSize.x / 2 + 0.05f, 0.56f * tall, 0};
  build.armLength = 0.62f * tall;
  build.armThickness = 0.12f * limbs;
  build.neck = {0, 0.66f * tall, 0};
  build.headScale = tall;
  // In front of the belly, between the hands of the arms held out to carry.
  build.hand = {0, 0.2f * tall, build.torsoSize.z / 2 + 0.21f};
  return build;
}

engine::GameObject& Waypoint(engine::World& world, engine::Transform& routes, const std::string& name,
                             const Vector3& at) {
  return Spot(world, name, routes, at);
}

engine::Transform& Arm(engine::World& world, const std::string& name, engine::Transform& body, float side,
                       const Look& look, const Build& build) {
  engine::Transform& shoulder =
      Spot(world, name + "Shoulder", body, {side * build.shoulder.x, build.shoulder.y, 0}).transform();
  Shape(world, name + "Sleeve", shoulder, {0, 0.03f - build.armLength / 2, 0},
        {build.armThickness, build.armLength, build.armThickness}, engine::MeshShape::Capsule, look.coat);
  Shape(world, name + "Palm", shoulder, {0, -build.armLength, 0}, {0.1f, 0.11f, 0.1f}, engine::MeshShape::Sphere,
        look.skin);
  return shoulder;
}

engine::Transform& Leg(engine::World& world, const std::string& name, engine::Transform& body, float side,
                       const Look& look, const Build& build) {
  engine::Transform& hip = Spot(world, name + "Hip", body, {side * build.hipApart, 0, 0}).transform();
  Shape(world, name + "Leg", hip, {0, -build.hipHeight / 2 + 0.02f, 0},
        {build.legThickness, build.hipHeight - 0.04f, build.legThickness}, engine::MeshShape::Capsule,
        look.trousers);
  Shape(world, name + "Shoe", hip, {0, 0.04f - build.hipHeight, 0.05f}, {0.13f, 0.08f, 0.25f},
        engine::MeshShape::Box, kShoes);
  return hip;
}

// A hat sits on the hair, sized like the head parts: a cap with its peak to the front, a
// hat with a brim all round, or a knitted beanie with a bobble.
void Hat(engine::World& world, const std::string& name, engine::Transform& neck, const Look& look, float scale) {
  auto part = [&](const std::string& part, const Vector3& at, const Vector3& size, engine::MeshShape shape) {
    Shape(world, name + part, neck, at * scale, size * scale, shape, look.worn);
  };
  switch (look.wears) {
    case Wears::Cap:
      part("Cap", {0, 0.265f, -0.01f}, {0.305f, 0.17f, 0.305f}, engine::MeshShape::Sphere);
      part("CapPeak", {0, 0.25f, 0.17f}, {0.2f, 0.015f, 0.12f}, engine::MeshShape::Box);
      break;
    case Wears::BrimmedHat:
      part("HatBrim", {0, 0.27f, 0}, {0.46f, 0.015f, 0.46f}, engine::MeshShape::Cylinder);
      part("Hat", {0, 0.34f, 0}, {0.27f, 0.14f, 0.27f}, engine::MeshShape::Cylinder);
      break;
    case Wears::Beanie:
      part("Beanie", {0, 0.26f, -0.01f}, {0.31f, 0.24f, 0.31f}, engine::MeshShape::Sphere);
      part("BeanieBobble", {0, 0.39f, -0.01f}, {0.07f, 0.07f, 0.07f}, engine::MeshShape::Sphere);
      break;
    case Wears::Apron:
      break;
  }
}

// The head's parts are placed and sized for a head 0.27 m across, then scaled to the build.
engine::Transform& Head(engine::World& world, const std::string& name, engine::Transform& body, const Look& look,
                        const Build& build) {
  engine::Transform& neck = Spot(world, name + "Neck", body, build.neck).transform();
  const float scale = build.headScale;
  auto part = [&](const std::string& part, const Vector3& at, const Vector3& size, engine::MeshShape shape,
                  const engine::Color& colour) { Shape(world, name + part, neck, at * scale, size * scale, shape, colour); };
  part("Head", {0, 0.16f, 0}, {0.27f, 0.29f, 0.27f}, engine::MeshShape::Sphere, look.skin);
  part("Hair", {0, 0.22f, -0.02f}, {0.29f, 0.2f, 0.29f}, engine::MeshShape::Sphere, look.hair);
  for (float side : {-1.0f, 1.0f}) {
    part(side < 0 ? "LeftEye" : "RightEye", {side * 0.055f, 0.17f, 0.125f}, {0.04f, 0.045f, 0.03f},
         engine::MeshShape::Sphere, kEyes);
  }
  if (look.wears != Wears::Apron) Hat(world, name, neck, look, scale);
  return neck;
}

// An apron hangs from the chest down over the thighs, on the front of the coat.
void Apron(engine::World& world, const std::string& name, engine::Transform& body, const Look& look,
           const Build& build) {
  const Vector3 size{build.torsoSize.x * 0.8f, build.torsoSize.y * 0.9f, 0.02f};
  const float top = build.torsoLift + build.torsoSize.y * 0.3f;
  Shape(world, name + "Apron", body, {0, top - size.y / 2, build.torsoSize.z / 2 + 0.01f}, size,
        engine::MeshShape::Box, look.worn);
}

// Served items are stacked here, on an anchor scaled to the shop's models (ShopModels.h).
engine::Transform& HandAnchor(engine::World& world, const std::string& name, engine::Transform& body,
                              const Build& build) {
  engine::Transform& hand = Spot(world, name + "Hand", body, build.hand).transform();
  hand.SetLocalScale(engine::Vector3(kStackHolderScale));
  return hand;
}

// The animator starts standing, with all four parameters known, so the first reading
// warns of nothing.
void StandIdle(engine::Animator& animator) {
  animator.SetBool("walk", false);
  animator.SetBool("talk", false);
  animator.SetBool("idle", true);
  animator.SetBool("pwalk", false);
}

// A customer as the spawner copies it: a figure of coat, trousers, skin and hair, with a
// hat or an apron, on pivots its pose turns, with a hand anchor in front that takes the order.
engine::GameObject& CustomerTemplate(engine::World& world, engine::Transform& templates, int number) {
  const std::string name = "Customer" + std::to_string(number);
  const Look& look = kLooks[std::size_t(number - 1)];
  const Build build = BuildOf(look);
  engine::GameObject& figure = Spot(world, name, templates, {0, 0, 0});
  engine::Transform& body = Spot(world, name + "Body", figure.transform(), {0, build.hipHeight, 0}).transform();
  Shape(world, name + "Torso", body, {0, build.torsoLift, 0}, build.torsoSize, engine::MeshShape::Capsule,
        look.coat);
  if (look.wears == Wears::Apron) Apron(world, name, body, look, build);

  auto& animator = figure.AddComponent<engine::Animator>();
  StandIdle(animator);
  auto& pose = figure.AddComponent<CustomerPose>();
  pose.animator = animator;
  pose.body = body;
  pose.neck = Head(world, name, body, look, build);
  pose.leftShoulder = Arm(world, name + "Left", body, -1, look, build);
  pose.rightShoulder = Arm(world, name + "Right", body, 1, look, build);
  pose.leftHip = Leg(world, name + "Left", body, -1, look, build);
  pose.rightHip = Leg(world, name + "Right", body, 1, look, build);

  engine::Transform& hand = HandAnchor(world, name, body, build);
  figure.AddComponent<game::CustomerNPC>().handTransform = hand;
  return figure;
}

// A customer strolls in at an easy walking pace and turns briskly, so it faces where it goes.
constexpr float kWalkingSpeed = 1.3f;
constexpr float kTurnSpeed = 360;

// The legs swing as often as the walking pace asks: over one swing either way each foot
// sweeps through the leg's arc once while it stands, so a swing carries the body twice the
// arc's chord, 4 L sin(a) with legs of length L swinging a degrees either side.
float SwingsPerSecond(const CustomerPose& pose, float metresPerSecond) {
  if (!pose.body) return 0;
  const float legLength = pose.body->localPosition().y;  // the hips stand as high as the legs are long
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
  // Each order panel shows its customer in the colour of its coat.
  customer.CustomerImage = {"circle", kLooks[std::size_t(number - 1) % kLooks.size()].coat};
  if (auto* pose = figure.GetComponent<CustomerPose>()) pose->swingSpeed = SwingsPerSecond(*pose, kWalkingSpeed);
}

}  // namespace

void BuildCustomers(ShopParts& parts) {
  engine::World& world = parts.world;
  if (parts.subtitles) {
    parts.subtitles->lines.push_back({[] { return game::GameSounds::IWantPizza; }, [] { return std::string(kCustomerLine); }});
  }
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
