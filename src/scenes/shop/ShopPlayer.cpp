#include "controls/MobileFPSLook.h"
#include "controls/MobileFPSMovement.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "kitchen/CenterItemRaycast.h"
#include "kitchen/PizzaHolder.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopModels.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"

namespace scenes::shop {
namespace {

using engine::Vector3;

// The night starts just inside the back door, facing it.
constexpr Vector3 kStartPosition{-4.7f, 0, -1.65f};
constexpr float kStartHeading = 270;  // degrees: facing the left wall and its door

// A grown-up in a small kitchen: slim enough for the gaps between counters, eyes a little
// below the top of the body.
constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.8f;
constexpr float kStepHeight = 0.3f;
constexpr float kSkinWidth = 0.03f;  // a tenth of the radius
constexpr float kEyeHeight = 1.6f;

// An arm's length: what the player can act on.
constexpr float kReach = 2.6f;
// Degrees per pixel of look drag: a thumb across the screen turns about a half circle.
constexpr float kLookSensitivity = 0.2f;
constexpr float kFieldOfView = 65;

// Carried things hang low and to the right of the view, clear of the crosshair, and far
// enough ahead that what is put down while looking down at the worktop starts outside the
// body (a collider let go inside it would shove the body aside).
// The hand is tipped towards the eyes so a carried pizza shows its top.
constexpr Vector3 kHandPosition{0.22f, -0.25f, 0.75f};
constexpr Vector3 kHandAngles{-20, 0, 0};
constexpr float kDrinkHeightInHand = 0.05f;

}  // namespace

void BuildPlayer(ShopParts& parts) {
  engine::World& world = parts.world;
  engine::ObjectBuilder body(world, std::string(kPlayer));
  body.At(kStartPosition).Euler({0, kStartHeading, 0});
  engine::GameObject& player = body.object();

  auto& controller = player.AddComponent<engine::CharacterController>();
  controller.radius = kBodyRadius;
  controller.height = kBodyHeight;
  controller.center = {0, kBodyHeight / 2, 0};
  controller.stepOffset = kStepHeight;
  controller.skinWidth = kSkinWidth;

  engine::GameObject& eyes = world.CreateGameObject(std::string(kPlayerCamera), &player.transform());
  eyes.SetTag("MainCamera");
  eyes.transform().SetLocalPosition({0, kEyeHeight, 0});
  auto& camera = eyes.AddComponent<engine::Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearClipPlane = 0.05f;  // the carried pizza sits close to the eyes
  eyes.AddComponent<engine::AudioListener>();
  auto& aim = eyes.AddComponent<game::CenterItemRaycast>();
  aim.rayDistance = kReach;
  auto& look = eyes.AddComponent<game::MobileFPSLook>();
  look.sensitivity = kLookSensitivity;
  look.player = player.transform();
  look.lookPanel = parts.lookArea;

  engine::GameObject& hand = Spot(world, "Hand", eyes.transform(), kHandPosition, kHandAngles);

  auto& movement = player.AddComponent<game::MobileFPSMovement>();
  movement.moveJoystick = parts.joystick;
  movement.controller = controller;

  auto& hands = player.AddComponent<game::PizzaHolder>();
  hands.handTransform = hand.transform();
  hands.handDrinkDistance = kDrinkHeightInHand;
  hands.boxInHandPosition = kBoxInHandPosition;
  hands.boxInHandAngles = kBoxInHandAngles;
  hands.boxOnCounterScale = kBoxOnCounterScale;

  parts.player = &player;
  parts.playerCamera = &camera;
  parts.aim = &aim;
  parts.hands = &hands;
  parts.roots.push_back(&player);
}

}  // namespace scenes::shop
