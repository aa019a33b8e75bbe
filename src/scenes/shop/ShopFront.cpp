#include <array>
#include <string>

#include "controls/CameraController.h"
#include "customers/OrderCounter.h"
#include "kitchen/ColdDrink.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occlusion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kitchen/CenterItemRaycast.h"
#include "kitchen/SelectableItem.h"
#include "scenes/shop/MonitorFeed.h"
#include "scenes/shop/PortalCloser.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopModels.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/ShutterBarrier.h"

namespace scenes::shop {
namespace {

using engine::Vector3;

// The back door in the left wall, hinged at its back edge; it swings into the shop.
constexpr Vector3 kDoorHinge{-5.97f, 0, -2.1f};
constexpr Vector3 kDoorLeaf{0.05f, 2.05f, 0.88f};
constexpr float kDoorOpenAngle = 90;

// The shutter hangs from the top of the entrance and rolls up into it.
constexpr Vector3 kShutterTop{0, 2.6f, 4.95f};
constexpr Vector3 kShutterSize{4.0f, 2.6f, 0.05f};
constexpr Vector3 kSwitchAt{-2.55f, 1.3f, 4.88f};
constexpr Vector3 kSignAt{3.9f, 2.1f, 4.88f};
constexpr Vector3 kSignSize{1.2f, 0.35f, 0.04f};

// The counters stand in a row between the kitchen and the customers' side, with room to
// walk between them.
constexpr std::array<float, 4> kCounterX = {-4.2f, -1.4f, 1.4f, 4.2f};
constexpr float kCounterZ = 1.0f;
constexpr Vector3 kDeskSize{1.3f, 1.0f, 0.6f};
constexpr float kCustomerStandsAt = 0.85f;  // in front of the desk, on the street side
constexpr float kDrinkSlotX = 0.42f;
// The kitchen puts a box down on a counter, and a drink into a counter's slot, at the
// models' scales (ShopModels.h); the counter and its slots are scaled so that both, unscaled
// themselves, keep their own size there.

// The security monitor on the left wall, by the back door; three cameras watch the shop.
constexpr Vector3 kMonitorAt{-5.93f, 1.55f, -3.3f};
constexpr Vector3 kMonitorSize{0.06f, 0.45f, 0.7f};
// The screen, as wide as the security pictures are (16:9), just proud of the monitor's face.
constexpr engine::Vector2 kScreenSize{0.64f, 0.36f};
constexpr float kScreenProud = 0.002f;
// The monitor's picture is small; the camera view spreads its picture over the whole
// screen, so the camera shown there draws it finer.
const engine::Vector2 kMonitorPicturePixels{320, 180};
const engine::Vector2 kCameraViewPicturePixels{640, 360};
struct SecurityView {
  Vector3 at;
  Vector3 looksAt;
};
constexpr std::array<SecurityView, 3> kSecurityViews = {SecurityView{{-5.6f, 2.9f, 4.6f}, {0.5f, 0.8f, -1.0f}},
                                                        SecurityView{{5.6f, 2.9f, 4.6f}, {-0.5f, 0.8f, -1.5f}},
                                                        SecurityView{{5.6f, 2.9f, -4.6f}, {-1.5f, 0.8f, 3.0f}}};

const engine::Color kDoorColour = Rgb(0.50f, 0.16f, 0.10f);
const engine::Color kShutterColour = Rgb(0.52f, 0.53f, 0.58f);
const engine::Color kSwitchColour = Rgb(0.85f, 0.15f, 0.15f);
const engine::Color kSignColour = Rgb(1.0f, 0.25f, 0.65f);
constexpr float kSignHalo = 1.8f;
constexpr float kSignLightInside = 0.5f;
// The shop's name in neon over the entrance, on the street side: it lights the pavement.
const engine::Color kShopSignColour = Rgb(0.25f, 0.85f, 1.0f);
constexpr Vector3 kShopSignAt{0, 2.92f, 5.24f};
constexpr Vector3 kShopSignSize{2.6f, 0.32f, 0.05f};
constexpr float kShopSignHalo = 2.4f;
// Wooden counters under a pale stone top.
const engine::Color kCounterColour = Rgb(0.56f, 0.33f, 0.18f);
const engine::Color kCounterTopColour = Rgb(0.86f, 0.84f, 0.80f);
// A faint green cast over the picture, as an old security screen has.
const engine::Color kScreenTint = Rgb(0.85f, 1.0f, 0.88f);
const engine::Color kCameraBodyColour = Rgb(0.15f, 0.15f, 0.17f);

class FrontBuilder {
 public:
  FrontBuilder(ShopParts& parts, engine::Transform& front) : parts_(parts), world_(parts.world), front_(front) {}

  void Build() {
    BuildDoor();
    BuildShutter();
    for (std::size_t i = 0; i < kCounterX.size(); ++i) BuildCounter(int(i) + 1, kCounterX[i]);
    BuildSecurityCameras();
    BuildMonitor();
  }

 private:
  game::SelectableItem& Item(engine::GameObject& object, game::ItemType type) {
    auto& item = object.AddComponent<game::SelectableItem>();
    item.itemType = type;
    return item;
  }

  void BuildDoor() {
    engine::GameObject& door = Spot(world_, std::string(kShopDoor), front_, kDoorHinge);
    const Vector3 leafCentre{0, kDoorLeaf.y / 2, kDoorLeaf.z / 2};
    SolidBox(door, kDoorLeaf, leafCentre);
    Texture(Shape(world_, "ShopDoorLeaf", door.transform(), leafCentre, kDoorLeaf, engine::MeshShape::Box, kDoorColour),
            engine::Texture::Wood, 1.0f);
    Shape(world_, "ShopDoorHandle", door.transform(), {0.05f, 1.0f, kDoorLeaf.z - 0.1f}, {0.05f, 0.04f, 0.12f},
          engine::MeshShape::Box, Rgb(0.8f, 0.7f, 0.3f));
    Item(door, game::ItemType::Door).openAngle = kDoorOpenAngle;
    door.AddComponent<PortalCloser>().portal = parts_.backDoorway;
    parts_.shopDoor = &door;
  }

  void BuildShutter() {
    engine::GameObject& shutter = Spot(world_, "ShopShutter", front_, kShutterTop);
    Texture(Shape(world_, "ShopShutterSlats", shutter.transform(), {0, -kShutterSize.y / 2, 0}, kShutterSize,
                  engine::MeshShape::Box, kShutterColour),
            engine::Texture::Steel, 0.8f);
    shutter.AddComponent<PortalCloser>().portal = parts_.entrance;
    engine::GameObject& barrier = Spot(world_, "ShutterBarrier", front_, kShutterTop - Vector3{0, kShutterSize.y / 2, 0});
    auto& wall = barrier.AddComponent<engine::BoxCollider>();
    wall.size = kShutterSize + Vector3{0, 0, 0.1f};
    auto& keeper = barrier.AddComponent<ShutterBarrier>();
    keeper.shutter = shutter.transform();
    keeper.barrier = wall;

    // Shown while the shop is open.
    engine::GameObject& sign =
        Shape(world_, "OpenSign", front_, kSignAt, kSignSize, engine::MeshShape::Box, kSignColour);
    Glow(sign, kSignColour);
    sign.GetComponent<engine::MeshRenderer>()->material.haloMetres = kSignHalo;
    // Its light comes from a little way into the room, so none of it falls on the street
    // side of the wall it hangs on.
    engine::GameObject& glow = Spot(world_, "OpenSignLight", sign.transform(), {0, 0, -kSignLightInside / kSignSize.z});
    auto& neon = glow.AddComponent<engine::Light>();
    neon.color = kSignColour;
    neon.range = 3;
    sign.SetActive(false);
    BuildShopSign();

    engine::GameObject& button = Spot(world_, std::string(kShutterSwitch), front_, kSwitchAt);
    SolidBox(button, {0.16f, 0.22f, 0.06f});
    Shape(world_, "ShutterSwitchPlate", button.transform(), {0, 0, 0}, {0.16f, 0.22f, 0.03f}, engine::MeshShape::Box,
          Rgb(0.2f, 0.2f, 0.2f));
    Shape(world_, "ShutterSwitchButton", button.transform(), {0, 0, -0.03f}, {0.08f, 0.08f, 0.03f},
          engine::MeshShape::Cylinder, kSwitchColour);
    game::SelectableItem& item = Item(button, game::ItemType::ShopOpener);
    item.ShopShutter = &shutter;
    item.order = &sign;
    parts_.shutterSwitch = &button;
  }

  // Always on, so its light on the street and the front is baked.
  void BuildShopSign() {
    engine::GameObject& sign =
        Shape(world_, "ShopSign", front_, kShopSignAt, kShopSignSize, engine::MeshShape::Box, kShopSignColour);
    sign.SetLayer(LightLayer());
    Glow(sign, kShopSignColour);
    sign.GetComponent<engine::MeshRenderer>()->material.haloMetres = kShopSignHalo;
    auto& neon = sign.AddComponent<engine::Light>();
    neon.color = kShopSignColour;
    neon.intensity = 1.2f;
    neon.range = 6;
    neon.baked = true;
  }

  // A counter is the spot on the desk where a box is put down; the desk under it is only
  // its look. It is scaled so that the kitchen's put-down scale leaves a box its own size,
  // and it stands so low that the first box, a stacking step up, lies on the desk.
  void BuildCounter(int number, float x) {
    const std::string name = "Counter" + std::to_string(number);
    const float deskTop = kDeskSize.y;
    engine::GameObject& desk =
        Shape(world_, name + "Desk", front_, {x, deskTop / 2, kCounterZ}, kDeskSize, engine::MeshShape::Box, kCounterColour);
    Texture(desk, engine::Texture::Wood, 0.8f);
    StandStill(desk);
    WalkAround(desk);
    engine::GameObject& top =
        Shape(world_, name + "DeskTop", front_, {x, deskTop + 0.01f, kCounterZ},
              {kDeskSize.x + 0.06f, 0.02f, kDeskSize.z + 0.06f}, engine::MeshShape::Box, kCounterTopColour);
    Texture(top, engine::Texture::Plaster, 0.5f);
    StandStill(top);

    const float surface = deskTop + 0.02f;
    const Vector3 scale = engine::Vector3(1) / kBoxOnCounterScale;
    const float firstBoxLift = game::OrderCounter::kStackStep * scale.y;
    engine::GameObject& counter =
        Spot(world_, name, front_, {x, surface + kBoxSize.y / 2 - firstBoxLift, kCounterZ});
    counter.transform().SetLocalScale(scale);
    const float aboveFloor = counter.transform().localPosition().y;
    SolidBox(counter, kDeskSize + Vector3{0, 0.05f, 0}, {0, -aboveFloor + kDeskSize.y / 2 + 0.025f, 0});

    // The customer's place comes first: the spawner and the customers look for it there.
    Spot(world_, name + "StandPoint", counter.transform(), Vector3{0, -aboveFloor, kCustomerStandsAt} / scale,
         {0, 180, 0});
    std::vector<engine::Ref<engine::Transform>> slots;
    for (int side : {-1, 1}) slots.push_back(DrinkSlot(counter, side, surface - aboveFloor));
    counter.AddComponent<game::OrderCounter>().coldDrinkPos = slots;
    Item(counter, game::ItemType::CustomerNPC);
    parts_.counters.push_back(&counter);
  }

  // A drink put into the slot keeps its own size and stands on the desk, `surface` being
  // the desk's height above the counter.
  engine::Transform& DrinkSlot(engine::GameObject& counter, int side, float surface) {
    const Vector3 counterScale = counter.transform().localScale();
    const Vector3 slotScale = engine::Vector3(1) / kDrinkInSlotScale;
    const float standsAt = surface + kCanSize.y / 2 - game::ColdDrink::kHeightInSlot * slotScale.y;
    const std::string name = counter.name() + "DrinkSlot" + std::to_string(side < 0 ? 1 : 2);
    engine::GameObject& slot =
        Spot(world_, name, counter.transform(), Vector3{float(side) * kDrinkSlotX, standsAt, 0.05f} / counterScale);
    slot.transform().SetLocalScale(slotScale / counterScale);
    return slot.transform();
  }

  void BuildSecurityCameras() {
    int number = 0;
    for (const SecurityView& view : kSecurityViews) {
      const std::string name = "SecurityCamera" + std::to_string(++number);
      engine::GameObject& housing = Spot(world_, name + "Mount", front_, view.at);
      housing.transform().LookAt(view.looksAt);
      Shape(world_, name + "Body", housing.transform(), {0, 0, -0.08f}, {0.12f, 0.12f, 0.25f}, engine::MeshShape::Box,
            kCameraBodyColour);
      engine::GameObject& lens = Spot(world_, name, housing.transform(), {0, 0, 0.06f});
      auto& camera = lens.AddComponent<engine::Camera>();
      camera.depth = 1;  // drawn over the player's own view, which stays on
      camera.fieldOfView = 75;
      camera.targetTexture = kSecurityFeed;
      camera.targetSize = kCameraViewPicturePixels;
      // Off until the monitor switches to it: drawn over the player's view, it would
      // otherwise be the camera on screen before the monitor's first frame.
      lens.SetActive(false);
      parts_.securityCameras.push_back(&camera);
    }
  }

  void BuildMonitor() {
    engine::GameObject& monitor = Spot(world_, std::string(kCameraMonitor), front_, kMonitorAt);
    SolidBox(monitor, kMonitorSize);
    Shape(world_, "CameraMonitorCase", monitor.transform(), {-0.01f, 0, 0}, kMonitorSize + Vector3{0, 0.04f, 0.04f},
          engine::MeshShape::Box, kCameraBodyColour);
    // A quad facing +Z, turned to face into the shop (+X).
    engine::GameObject& screen =
        Shape(world_, "CameraMonitorScreen", monitor.transform(), {kMonitorSize.x / 2 + kScreenProud, 0, 0},
              {kScreenSize.x, kScreenSize.y, 1}, engine::MeshShape::Quad, kScreenTint);
    screen.transform().SetLocalEulerAngles({0, 90, 0});
    screen.GetComponent<engine::MeshRenderer>()->material.picture = kSecurityFeed;

    auto& controller = monitor.AddComponent<game::CameraController>();
    controller.cameras.push_back(parts_.playerCamera);
    for (engine::Camera* camera : parts_.securityCameras) controller.cameras.push_back(camera);
    controller.specialObject = parts_.playerControls;
    controller.centerRaycast = parts_.aim;
    controller.cameraUIPanel = parts_.cameraPanel;
    controller.cameraText = parts_.cameraText;
    parts_.cameraNextButton->onClick.AddPersistentListener(controller, &game::CameraController::NextCamera);
    parts_.cameraPreviousButton->onClick.AddPersistentListener(controller, &game::CameraController::PreviousCamera);
    parts_.cameraExitButton->onClick.AddPersistentListener(controller, &game::CameraController::ExitToPlayerCamera);
    Item(monitor, game::ItemType::Camera);
    parts_.cameraMonitor = &monitor;
    parts_.cameraController = &controller;
    BuildMonitorFeed(controller);
  }

  void BuildMonitorFeed(game::CameraController& controller) {
    engine::GameObject& lens = Spot(world_, "MonitorFeedCamera", front_, kSecurityViews[0].at);
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.targetTexture = kSecurityFeed;
    camera.targetSize = kMonitorPicturePixels;
    camera.depth = -1;  // under the player's, so the console's ray still comes from the player's
    auto& feed = lens.AddComponent<MonitorFeed>();
    feed.controller = controller;
    feed.feedCamera = camera;
  }

  ShopParts& parts_;
  engine::World& world_;
  engine::Transform& front_;
};

}  // namespace

void BuildFront(ShopParts& parts) {
  engine::ObjectBuilder builder(parts.world, "ShopFloor");
  FrontBuilder(parts, builder.object().transform()).Build();
  parts.roots.push_back(&builder.object());
}

}  // namespace scenes::shop
