#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Camera;
class Joystick;
class OcclusionPortal;
class RectTransform;
class Text;
class Transform;
class World;
}  // namespace engine

namespace game {
class ActionButtons;
class CameraController;
class CenterItemRaycast;
class GamePLayManager;
class NPCSpawner;
class orderdata;
class PizzaHolder;
class SelectableItem;
class Subtitles;
class TutorialArrow;
}  // namespace game

// The shop scene is built in stages, one per part of the shop, each under a root that
// sleeps until every stage is done and the references between them are set. The stages
// hand each other what they made through ShopParts.
namespace scenes::shop {

class InterfaceArrangement;

struct ShopParts {
  explicit ShopParts(engine::World& world) : world(world) {}

  engine::World& world;

  // Roots, asleep until the scene is assembled.
  std::vector<engine::GameObject*> roots;

  // The interface.
  engine::Button* taskButton = nullptr;
  engine::Button* pickButton = nullptr;
  engine::Button* dropButton = nullptr;
  engine::Button* skipOvenButton = nullptr;
  // Brings the tutorial arrow back for a rewarded ad.
  engine::Button* hintButton = nullptr;
  engine::Button* cameraNextButton = nullptr;
  engine::Button* cameraPreviousButton = nullptr;
  engine::Button* cameraExitButton = nullptr;
  engine::Text* cameraText = nullptr;
  engine::Text* ovenTimerText = nullptr;
  engine::Text* tutorialText = nullptr;
  game::Subtitles* subtitles = nullptr;
  engine::Text* adCountdownText = nullptr;
  engine::GameObject* myPan = nullptr;
  engine::GameObject* adIcon = nullptr;
  engine::GameObject* heldItemPanel = nullptr;
  engine::Text* heldItemText = nullptr;
  game::ActionButtons* actionButtons = nullptr;
  engine::GameObject* cameraPanel = nullptr;
  engine::GameObject* playerControls = nullptr;
  engine::GameObject* tutorialPanel = nullptr;
  engine::GameObject* tutorialHint = nullptr;
  engine::GameObject* adCountdown = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::Joystick* joystick = nullptr;
  engine::RectTransform* lookArea = nullptr;
  // How the screen holds together in windows of other shapes.
  InterfaceArrangement* arrangement = nullptr;
  // The screen's panels, which the floating arrows keep clear of.
  std::vector<engine::RectTransform*> panels;

  // The player.
  engine::GameObject* player = nullptr;
  engine::Camera* playerCamera = nullptr;
  game::CenterItemRaycast* aim = nullptr;
  game::PizzaHolder* hands = nullptr;

  // The room's openings onto the street and the alley, for the renderer.
  engine::OcclusionPortal* entrance = nullptr;
  engine::OcclusionPortal* backDoorway = nullptr;

  // The shop floor and the kitchen, by tutorial role.
  engine::GameObject* shopDoor = nullptr;
  engine::GameObject* shutterSwitch = nullptr;
  engine::GameObject* cameraMonitor = nullptr;
  engine::GameObject* oven = nullptr;
  engine::GameObject* dough = nullptr;  // the first of the supply
  engine::GameObject* makingPan = nullptr;
  engine::GameObject* sauce = nullptr;
  engine::GameObject* cheese = nullptr;
  engine::GameObject* toppings = nullptr;
  engine::GameObject* salePan = nullptr;
  engine::GameObject* pizzaBox = nullptr;  // the top of the stack
  std::vector<engine::GameObject*> counters;
  std::vector<engine::Camera*> securityCameras;
  game::CameraController* cameraController = nullptr;

  // Customers: their spawner, their order panels and the double reward they offer.
  game::NPCSpawner* spawner = nullptr;
  game::orderdata* orderPanelPrefab = nullptr;
  engine::Transform* orderPanelParent = nullptr;
  engine::Button* doubleRewardButton = nullptr;

  // The opening: the first night's cut scene and the offer shown after it.
  engine::GameObject* cutScene = nullptr;
  engine::GameObject* offerPanel = nullptr;

  // The controller and the guide.
  game::GamePLayManager* controller = nullptr;
  game::TutorialArrow* tutorialArrow = nullptr;
};

// Each stage adds its root to parts.roots.
void BuildServices(ShopParts& parts);   // sound, ads and remote values that outlive the scene
void BuildInterface(ShopParts& parts);  // the screen: controls, labels, panels
void BuildPlayer(ShopParts& parts);     // body, camera, hands
void BuildRoom(ShopParts& parts);       // floor, walls, lights, the street and the alley
void BuildKitchen(ShopParts& parts);    // worktop, oven, pans, supplies, fridge
void BuildFront(ShopParts& parts);      // door, shutter, counters, monitor, security cameras
void BuildCustomers(ShopParts& parts);  // routes, templates, the spawner, the order panels
void BuildTutorial(ShopParts& parts);   // the arrow, its targets, messages and clips
void BuildOpening(ShopParts& parts);    // the cut scene and the offer panel
void BuildController(ShopParts& parts);  // the scene registry

}  // namespace scenes::shop
