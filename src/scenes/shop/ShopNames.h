#pragma once

#include <string>
#include <string_view>

// The names of the shop's objects that code outside the scene builder looks up: the keys,
// the console, the automatic player. The builder names them from here, so a rename
// reaches every one of them.
namespace scenes::shop {

// The player: the body and its eyes.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kPlayerCamera = "PlayerCamera";

// On screen.
inline constexpr std::string_view kLookArea = "LookArea";
inline constexpr std::string_view kTaskButton = "TaskButton";
inline constexpr std::string_view kPickButton = "PickButton";
inline constexpr std::string_view kDropButton = "DropButton";
inline constexpr std::string_view kOvenTimerText = "OvenTimerText";
inline constexpr std::string_view kCameraText = "CameraText";
inline constexpr std::string_view kCameraNextButton = "CameraNextButton";
inline constexpr std::string_view kCameraExitButton = "CameraExitButton";
inline constexpr std::string_view kOrderPanels = "OrderPanels";
inline constexpr std::string_view kDoubleRewardButton = "DoubleRewardButton";

// In the front of the shop.
inline constexpr std::string_view kShopDoor = "ShopDoor";
inline constexpr std::string_view kOfferClose = "OfferClose";
inline constexpr std::string_view kShutterSwitch = "ShutterSwitch";
inline constexpr std::string_view kCameraMonitor = "CameraMonitor";
// The render texture the security cameras draw into: the monitor's screen and the camera
// view show it.
inline constexpr std::string_view kSecurityFeed = "SecurityFeed";

// The customers: their spawner and their templates, Customer1 to Customer4 (copies keep
// their template's name in theirs).
inline constexpr std::string_view kNPCSpawner = "NPCSpawner";
inline constexpr std::string_view kCustomer = "Customer";

// In the kitchen; the numbered ones are stems for Numbered.
inline constexpr std::string_view kOven = "Oven";
inline constexpr std::string_view kOvenBakedPizza = "OvenBakedPizza";
inline constexpr std::string_view kDough = "Dough";
inline constexpr std::string_view kMakingPan = "MakingPan";
inline constexpr std::string_view kSalePan = "SalePan";
inline constexpr std::string_view kPizzaBox = "PizzaBox";
inline constexpr std::string_view kSauce = "Sauce";
inline constexpr std::string_view kCheese = "Cheese";
inline constexpr std::string_view kToppings = "Toppings";
inline constexpr std::string_view kColdDrink = "ColdDrink";
// The kitchen helper's arrow, as its template is named; the arrow on screen is its copy.
inline constexpr std::string_view kHelperArrow = "HelperArrow";
// Where the top box of the stack starts: the tutorial points here, not at the box.
inline constexpr std::string_view kBoxStack = "BoxStack";

// One of a row of like objects, counted from 1: MakingPan and 1 name "MakingPan1".
inline std::string Numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

// The three buttons the player acts with; only one is offered at a time.
enum class ActionButton { Task, Pick, Drop };

constexpr std::string_view ButtonName(ActionButton button) {
  switch (button) {
    case ActionButton::Task: return kTaskButton;
    case ActionButton::Pick: return kPickButton;
    case ActionButton::Drop: return kDropButton;
  }
  return {};
}

}  // namespace scenes::shop
