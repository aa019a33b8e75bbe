#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Occlusion.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopPieces.h"

namespace scenes::shop {
namespace {

using engine::Vector3;

// The shop is 12 m wide (x) and 10 m deep (z), the street on its +z side; the kitchen runs
// along the back wall at -z.
constexpr float kHalfWidth = 6;
constexpr float kHalfDepth = 5;
constexpr float kCeiling = 3.2f;
constexpr float kWall = 0.2f;  // thickness
// The entrance the shutter closes, in the middle of the front wall.
constexpr float kEntranceHalfWidth = 2;
constexpr float kEntranceHeight = 2.6f;
// The back door in the left wall, where the night starts.
constexpr float kDoorFrom = -2.1f;  // z
constexpr float kDoorTo = -1.2f;
constexpr float kDoorHeight = 2.1f;
// Outside: the street in front and the alley behind the back door.
constexpr float kStreetDepth = 5;
constexpr float kAlleyWidth = 2;

// Inside, warm plaster under tungsten lamps on a cream and charcoal tiled floor; outside,
// a cold blue street under a cold lamp and the moon.
const engine::Color kFloorTile = Rgb(0.68f, 0.62f, 0.52f);
const engine::Color kFloorTileDark = Rgb(0.22f, 0.18f, 0.16f);
constexpr float kFloorTileMetres = 0.5f;
const engine::Color kWallColour = Rgb(0.60f, 0.45f, 0.33f);
const engine::Color kCeilingColour = Rgb(0.26f, 0.19f, 0.14f);
const engine::Color kStreetColour = Rgb(0.10f, 0.15f, 0.26f);
const engine::Color kAlleyColour = Rgb(0.11f, 0.14f, 0.22f);
const engine::Color kBrickColour = Rgb(0.20f, 0.25f, 0.40f);
const engine::Color kLampColour = Rgb(1.0f, 0.78f, 0.45f);
const engine::Color kLampLight = Rgb(1.0f, 0.62f, 0.30f);
const engine::Color kMoonLight = Rgb(0.35f, 0.50f, 1.0f);
const engine::Color kStreetLampLight = Rgb(0.45f, 0.65f, 1.0f);

// Warm pools of light over the kitchen and the counters.
constexpr Vector3 kLamps[] = {{-3.5f, 3.05f, -3.0f}, {0.5f, 3.05f, -3.0f}, {-2.8f, 3.05f, 2.2f},
                              {2.8f, 3.05f, 2.2f}};

class RoomBuilder {
 public:
  RoomBuilder(ShopParts& parts, engine::Transform& room) : parts_(parts), world_(parts.world), room_(room) {}

  void Build() {
    BuildFloorAndCeiling();
    BuildWalls();
    BuildOutside();
    BuildLights();
    MarkRoomAndOpenings();
  }

 private:
  void BuildFloorAndCeiling() {
    engine::GameObject& floor =
        Block(world_, "Floor", room_, {0, -0.1f, 0}, {2 * kHalfWidth, 0.2f, 2 * kHalfDepth}, kFloorTile);
    Tile(floor, kFloorTileDark, kFloorTileMetres);
    WalkOn(floor);
    Block(world_, "Ceiling", room_, {0, kCeiling + 0.1f, 0}, {2 * kHalfWidth, 0.2f, 2 * kHalfDepth},
          kCeilingColour);
  }

  void BuildWalls() {
    const float wallY = kCeiling / 2;
    Wall("BackWall", {0, wallY, -kHalfDepth - kWall / 2},
          {2 * kHalfWidth + 2 * kWall, kCeiling, kWall}, kWallColour);
    Wall("RightWall", {kHalfWidth + kWall / 2, wallY, 0}, {kWall, kCeiling, 2 * kHalfDepth},
          kWallColour);

    // The front wall, either side of the entrance and above it.
    const float frontZ = kHalfDepth + kWall / 2;
    const float sideWidth = kHalfWidth - kEntranceHalfWidth + kWall;
    const float sideX = kEntranceHalfWidth + sideWidth / 2;
    Wall("FrontWallLeft", {-sideX, wallY, frontZ}, {sideWidth, kCeiling, kWall}, kWallColour);
    Wall("FrontWallRight", {sideX, wallY, frontZ}, {sideWidth, kCeiling, kWall}, kWallColour);
    const float lintel = kCeiling - kEntranceHeight;
    // Overhead: it keeps nobody off the floor below.
    Block(world_, "FrontWallAbove", room_, {0, kEntranceHeight + lintel / 2, frontZ},
          {2 * kEntranceHalfWidth, lintel, kWall}, kWallColour);

    // The left wall, either side of the back door and above it.
    const float leftX = -kHalfWidth - kWall / 2;
    const float backPart = kDoorFrom + kHalfDepth;
    const float frontPart = kHalfDepth - kDoorTo;
    Wall("LeftWallBack", {leftX, wallY, -kHalfDepth + backPart / 2}, {kWall, kCeiling, backPart},
          kWallColour);
    Wall("LeftWallFront", {leftX, wallY, kHalfDepth - frontPart / 2}, {kWall, kCeiling, frontPart},
          kWallColour);
    const float overDoor = kCeiling - kDoorHeight;
    Block(world_, "LeftWallAboveDoor", room_, {leftX, kDoorHeight + overDoor / 2, (kDoorFrom + kDoorTo) / 2},
          {kWall, overDoor, kDoorTo - kDoorFrom}, kWallColour);
  }

  // A strip of street before the entrance and a short alley behind the back door, each
  // closed off so nobody walks off the world.
  void BuildOutside() {
    const float streetZ = kHalfDepth + kWall + kStreetDepth / 2;
    const float streetWidth = 2 * kHalfWidth + 4;
    // The step over the entrance joins the street to the shop floor.
    WalkOn(Block(world_, "Threshold", room_, {0, -0.1f, kHalfDepth + kWall / 2}, {2 * kEntranceHalfWidth, 0.2f, kWall},
                 kFloorTileDark));
    WalkOn(Block(world_, "Street", room_, {0, -0.1f, streetZ}, {streetWidth, 0.2f, kStreetDepth}, kStreetColour));
    Wall("StreetFarSide", {0, 1.5f, streetZ + kStreetDepth / 2 + kWall / 2},
          {streetWidth, 3, kWall}, kBrickColour);
    Wall("StreetLeftEnd", {-streetWidth / 2 - kWall / 2, 1.5f, streetZ}, {kWall, 3, kStreetDepth},
          kBrickColour);
    Wall("StreetRightEnd", {streetWidth / 2 + kWall / 2, 1.5f, streetZ}, {kWall, 3, kStreetDepth},
          kBrickColour);

    const float alleyX = -kHalfWidth - kAlleyWidth / 2 - kWall / 2;
    const float alleyZ = (kDoorFrom + kDoorTo) / 2;
    const float alleyLength = 3;
    Block(world_, "Alley", room_, {alleyX, -0.1f, alleyZ}, {kAlleyWidth + kWall, 0.2f, alleyLength}, kAlleyColour);
    Wall("AlleyWall", {alleyX - kAlleyWidth / 2 - kWall / 2, 1.5f, alleyZ}, {kWall, 3, alleyLength},
          kBrickColour);
    Wall("AlleyBackEnd", {alleyX, 1.5f, alleyZ - alleyLength / 2 - kWall / 2},
          {kAlleyWidth + kWall, 3, kWall}, kBrickColour);
    Wall("AlleyFrontEnd", {alleyX, 1.5f, alleyZ + alleyLength / 2 + kWall / 2},
          {kAlleyWidth + kWall, 3, kWall}, kBrickColour);
  }

  void BuildLights() {
    int number = 0;
    for (const Vector3& at : kLamps) {
      const std::string name = "CeilingLamp" + std::to_string(++number);
      engine::GameObject& lamp =
          Shape(world_, name, room_, at, {0.5f, 0.06f, 0.5f}, engine::MeshShape::Cylinder, kLampColour);
      lamp.SetLayer(LightLayer());
      Glow(lamp, kLampColour);
      AddLight(lamp, engine::LightType::Point, kLampLight, 1.3f, 6);
    }
    engine::GameObject& moon = Spot(world_, "Moonlight", room_, {0, 8, 12}, {35, 200, 0});
    // Faint, so the cold stays outside and the lamps own the room.
    AddLight(moon, engine::LightType::Directional, kMoonLight, 0.12f, 0);
    engine::GameObject& streetLamp = Shape(world_, "StreetLamp", room_, {-4, 2.8f, 8.5f}, {0.3f, 0.3f, 0.3f},
                                           engine::MeshShape::Sphere, kStreetLampLight);
    streetLamp.SetLayer(LightLayer());
    Glow(streetLamp, kStreetLampLight);
    AddLight(streetLamp, engine::LightType::Point, kStreetLampLight, 1.5f, 8);
  }

  // From inside, the street and the alley show only through the entrance and the back
  // door: the room reaches half into its walls, so the walls count as in and what stands
  // beyond them as out.
  void MarkRoomAndOpenings() {
    auto& area = room_.gameObject().AddComponent<engine::OcclusionArea>();
    area.center = {0, kCeiling / 2, 0};
    area.size = {2 * kHalfWidth + kWall, kCeiling + kWall, 2 * kHalfDepth + kWall};
    parts_.entrance = &Opening("Entrance", {0, kEntranceHeight / 2, kHalfDepth + kWall / 2}, {0, 0, 0},
                               {2 * kEntranceHalfWidth, kEntranceHeight});
    parts_.backDoorway =
        &Opening("BackDoorway", {-kHalfWidth - kWall / 2, kDoorHeight / 2, (kDoorFrom + kDoorTo) / 2}, {0, 90, 0},
                 {kDoorTo - kDoorFrom, kDoorHeight});
  }

  engine::OcclusionPortal& Opening(const std::string& name, const Vector3& at, const Vector3& euler,
                                   const engine::Vector2& size) {
    engine::GameObject& opening = Spot(world_, name, room_, at, euler);
    auto& portal = opening.AddComponent<engine::OcclusionPortal>();
    portal.size = size;
    return portal;
  }

  // Walls keep everybody in, walkers and customers alike.
  void Wall(std::string name, const Vector3& at, const Vector3& size, const engine::Color& color) {
    WalkAround(Block(world_, std::move(name), room_, at, size, color));
  }

  static void AddLight(engine::GameObject& object, engine::LightType type, const engine::Color& color,
                       float intensity, float range) {
    auto& light = object.AddComponent<engine::Light>();
    light.type = type;
    light.color = color;
    light.intensity = intensity;
    light.range = range;
  }

  ShopParts& parts_;
  engine::World& world_;
  engine::Transform& room_;
};

}  // namespace

void BuildRoom(ShopParts& parts) {
  engine::ObjectBuilder builder(parts.world, "Shop");
  RoomBuilder(parts, builder.object().transform()).Build();
  parts.roots.push_back(&builder.object());
}

}  // namespace scenes::shop
