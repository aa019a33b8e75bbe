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

// What a wall, a floor or a street is made of: its colour and grain.
struct Surface {
  engine::Color color;
  engine::Texture texture;
  float metres;  // one repeat of the grain
};

// Inside, warm plaster under tungsten lamps on a cream and charcoal tiled floor, the
// front in red brick; outside, a blue-violet street of asphalt and cold brick under a
// street lamp, the shop's sign and the moon.
const engine::Color kFloorTile = Rgb(0.68f, 0.62f, 0.52f);
const engine::Color kFloorTileDark = Rgb(0.22f, 0.18f, 0.16f);
constexpr float kFloorTileMetres = 0.5f;
const Surface kPlaster{Rgb(0.60f, 0.45f, 0.33f), engine::Texture::Plaster, 1.5f};
const Surface kFrontBrick{Rgb(0.62f, 0.33f, 0.24f), engine::Texture::Brick, 0.6f};
const Surface kCeilingBoards{Rgb(0.30f, 0.22f, 0.16f), engine::Texture::Wood, 1.2f};
const Surface kStreet{Rgb(0.22f, 0.23f, 0.32f), engine::Texture::Asphalt, 2.0f};
const Surface kAlley{Rgb(0.20f, 0.21f, 0.28f), engine::Texture::Asphalt, 2.0f};
const Surface kStreetBrick{Rgb(0.36f, 0.30f, 0.42f), engine::Texture::Brick, 0.6f};
const engine::Color kLampColour = Rgb(1.0f, 0.78f, 0.45f);
const engine::Color kLampLight = Rgb(1.0f, 0.62f, 0.30f);
const engine::Color kMoonLight = Rgb(0.35f, 0.50f, 1.0f);
const engine::Color kStreetLampLight = Rgb(0.55f, 0.65f, 1.0f);
const engine::Color kLampPostColour = Rgb(0.12f, 0.13f, 0.16f);
constexpr float kCeilingLampHalo = 0.9f;
constexpr float kStreetLampHalo = 1.6f;
// The street lamp stands against the far side of the street, out of the customers' way,
// and leans over the pavement.
constexpr Vector3 kLampPostFoot{-2.6f, 0, 10.08f};
constexpr float kLampPostHeight = 3.3f;
constexpr Vector3 kStreetLampAt{-2.6f, 3.05f, 9.5f};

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
    Dress(floor, {kFloorTile, engine::Texture::FloorTiles, kFloorTileMetres});
    WalkOn(floor);
    Dress(Block(world_, "Ceiling", room_, {0, kCeiling + 0.1f, 0}, {2 * kHalfWidth, 0.2f, 2 * kHalfDepth},
                kCeilingBoards.color),
          kCeilingBoards);
  }

  void BuildWalls() {
    const float wallY = kCeiling / 2;
    Wall("BackWall", {0, wallY, -kHalfDepth - kWall / 2},
          {2 * kHalfWidth + 2 * kWall, kCeiling, kWall}, kPlaster);
    Wall("RightWall", {kHalfWidth + kWall / 2, wallY, 0}, {kWall, kCeiling, 2 * kHalfDepth},
          kPlaster);

    // The front wall, either side of the entrance and above it.
    const float frontZ = kHalfDepth + kWall / 2;
    const float sideWidth = kHalfWidth - kEntranceHalfWidth + kWall;
    const float sideX = kEntranceHalfWidth + sideWidth / 2;
    Wall("FrontWallLeft", {-sideX, wallY, frontZ}, {sideWidth, kCeiling, kWall}, kFrontBrick);
    Wall("FrontWallRight", {sideX, wallY, frontZ}, {sideWidth, kCeiling, kWall}, kFrontBrick);
    const float lintel = kCeiling - kEntranceHeight;
    // Overhead: it keeps nobody off the floor below.
    Dress(Block(world_, "FrontWallAbove", room_, {0, kEntranceHeight + lintel / 2, frontZ},
                {2 * kEntranceHalfWidth, lintel, kWall}, kFrontBrick.color),
          kFrontBrick);

    // The left wall, either side of the back door and above it.
    const float leftX = -kHalfWidth - kWall / 2;
    const float backPart = kDoorFrom + kHalfDepth;
    const float frontPart = kHalfDepth - kDoorTo;
    Wall("LeftWallBack", {leftX, wallY, -kHalfDepth + backPart / 2}, {kWall, kCeiling, backPart},
          kPlaster);
    Wall("LeftWallFront", {leftX, wallY, kHalfDepth - frontPart / 2}, {kWall, kCeiling, frontPart},
          kPlaster);
    const float overDoor = kCeiling - kDoorHeight;
    Dress(Block(world_, "LeftWallAboveDoor", room_, {leftX, kDoorHeight + overDoor / 2, (kDoorFrom + kDoorTo) / 2},
                {kWall, overDoor, kDoorTo - kDoorFrom}, kPlaster.color),
          kPlaster);
  }

  // A strip of street before the entrance and a short alley behind the back door, each
  // closed off so nobody walks off the world.
  void BuildOutside() {
    const float streetZ = kHalfDepth + kWall + kStreetDepth / 2;
    const float streetWidth = 2 * kHalfWidth + 4;
    // The step over the entrance joins the street to the shop floor.
    engine::GameObject& threshold = Block(world_, "Threshold", room_, {0, -0.1f, kHalfDepth + kWall / 2},
                                          {2 * kEntranceHalfWidth, 0.2f, kWall}, kFloorTileDark);
    Dress(threshold, {kFloorTileDark, engine::Texture::Steel, 0.5f});
    WalkOn(threshold);
    engine::GameObject& street =
        Block(world_, "Street", room_, {0, -0.1f, streetZ}, {streetWidth, 0.2f, kStreetDepth}, kStreet.color);
    Dress(street, kStreet);
    WalkOn(street);
    Wall("StreetFarSide", {0, 1.5f, streetZ + kStreetDepth / 2 + kWall / 2},
          {streetWidth, 3, kWall}, kStreetBrick);
    Wall("StreetLeftEnd", {-streetWidth / 2 - kWall / 2, 1.5f, streetZ}, {kWall, 3, kStreetDepth},
          kStreetBrick);
    Wall("StreetRightEnd", {streetWidth / 2 + kWall / 2, 1.5f, streetZ}, {kWall, 3, kStreetDepth},
          kStreetBrick);

    const float alleyX = -kHalfWidth - kAlleyWidth / 2 - kWall / 2;
    const float alleyZ = (kDoorFrom + kDoorTo) / 2;
    const float alleyLength = 3;
    Dress(Block(world_, "Alley", room_, {alleyX, -0.1f, alleyZ}, {kAlleyWidth + kWall, 0.2f, alleyLength}, kAlley.color),
          kAlley);
    Wall("AlleyWall", {alleyX - kAlleyWidth / 2 - kWall / 2, 1.5f, alleyZ}, {kWall, 3, alleyLength},
          kStreetBrick);
    // The ends stop at the shop's outer face: reaching through to its inner face, their
    // ends would fight the wall's own paint for the same pixels in stripes.
    const float endX = alleyX - kWall / 2;
    const float endWidth = kAlleyWidth;
    Wall("AlleyBackEnd", {endX, 1.5f, alleyZ - alleyLength / 2 - kWall / 2}, {endWidth, 3, kWall}, kStreetBrick);
    Wall("AlleyFrontEnd", {endX, 1.5f, alleyZ + alleyLength / 2 + kWall / 2}, {endWidth, 3, kWall}, kStreetBrick);
  }

  void BuildLights() {
    int number = 0;
    for (const Vector3& at : kLamps) {
      const std::string name = "CeilingLamp" + std::to_string(++number);
      engine::GameObject& lamp =
          Shape(world_, name, room_, at, {0.5f, 0.06f, 0.5f}, engine::MeshShape::Cylinder, kLampColour);
      lamp.SetLayer(LightLayer());
      Glow(lamp, kLampColour, kCeilingLampHalo);
      AddLight(lamp, engine::LightType::Point, kLampLight, 1.3f, 6);
    }
    engine::GameObject& moon = Spot(world_, "Moonlight", room_, {0, 8, 12}, {35, 200, 0});
    // Faint, so the cold stays outside and the lamps own the room.
    AddLight(moon, engine::LightType::Directional, kMoonLight, 0.12f, 0);
    BuildStreetLamp();
  }

  // A post with an arm and a lamp head under it: the light hangs from something.
  void BuildStreetLamp() {
    const Vector3 postCentre = kLampPostFoot + Vector3{0, kLampPostHeight / 2, 0};
    StandStill(Shape(world_, "StreetLampPost", room_, postCentre, {0.12f, kLampPostHeight, 0.12f},
                     engine::MeshShape::Cylinder, kLampPostColour));
    const float armLength = kLampPostFoot.z - kStreetLampAt.z;
    StandStill(Shape(world_, "StreetLampArm", room_,
                     {kStreetLampAt.x, kLampPostFoot.y + kLampPostHeight - 0.05f, kStreetLampAt.z + armLength / 2},
                     {0.07f, 0.07f, armLength}, engine::MeshShape::Box, kLampPostColour));
    StandStill(Shape(world_, "StreetLampHood", room_, kStreetLampAt + Vector3{0, 0.12f, 0}, {0.45f, 0.1f, 0.35f},
                     engine::MeshShape::Box, kLampPostColour));
    engine::GameObject& lamp = Shape(world_, "StreetLamp", room_, kStreetLampAt, {0.32f, 0.06f, 0.24f},
                                     engine::MeshShape::Box, kStreetLampLight);
    lamp.SetLayer(LightLayer());
    Glow(lamp, kStreetLampLight, kStreetLampHalo);
    AddLight(lamp, engine::LightType::Point, kStreetLampLight, 1.8f, 9);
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
  void Wall(std::string name, const Vector3& at, const Vector3& size, const Surface& surface) {
    engine::GameObject& wall = Block(world_, std::move(name), room_, at, size, surface.color);
    Dress(wall, surface);
    WalkAround(wall);
  }

  // The room's fabric never moves, so its light is baked.
  static void Dress(engine::GameObject& shape, const Surface& surface) {
    Texture(shape, surface.texture, surface.metres);
    StandStill(shape);
  }

  static void Glow(engine::GameObject& lamp, const engine::Color& color, float haloMetres) {
    scenes::shop::Glow(lamp, color);
    lamp.GetComponent<engine::MeshRenderer>()->material.haloMetres = haloMetres;
  }

  // The room's lamps are fixed and always on: their light and shadows are baked.
  static void AddLight(engine::GameObject& object, engine::LightType type, const engine::Color& color,
                       float intensity, float range) {
    auto& light = object.AddComponent<engine::Light>();
    light.type = type;
    light.color = color;
    light.intensity = intensity;
    light.range = range;
    light.baked = true;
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
