/*
 * Turns the item under the aim into an action on one of three shared buttons. Awake and Start
 * collect the outline, the components and the registry's buttons. OnSelect clears the old
 * listeners, asks ChooseBinding for a button and a member function, and binds the two; OnDeselect
 * hides the buttons again. Because the items share the buttons and the ad badge, each selection
 * has to reset what the item before it left there.
 */
#include "kitchen/SelectableItem.h"

#include "ads/AdsManager.h"
#include "controls/CameraController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/DoorSwing.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/ShutterRoll.h"
#include "progress/PlayerPreferenceManager.h"
#include "scene/GamePLayManager.h"

namespace game {
namespace {

constexpr int kOutlineColorIndex = 1;
// Below this many coins a locked drink costs a rewarded ad.
constexpr int kColdDrinkCoinThreshold = 100;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SelectableItem::Awake() {
  if (itemType == ItemType::Camera) cameraController_ = GetComponent<CameraController>();
  // An oven item gets no outline here, so code that uses outline_ has to check it for null.
  if (itemType != ItemType::Oven) {
    engine::Outline* outline = GetComponent<engine::Outline>();
    if (!outline) outline = &gameObject().AddComponent<engine::Outline>();
    outline->colorIndex = kOutlineColorIndex;
    outline_ = outline;
    // Start turns it off too, but the frame that loads the scene is drawn before Start.
    outlineOff();
  }
  oven_ = GetComponent<Oven>();
}

void SelectableItem::Start() {
  outlineOff();
  // This overrides whatever value canAcess had before, so a lock has to be applied after Start.
  canAcess = true;
  if (itemType == ItemType::coldDrink) colddrink_ = GetComponent<ColdDrink>();
  if (GamePLayManager* registry = Services::Registry()) {
    // Without a registry no buttons are taken from it; a null button makes OnSelect highlight the
    // item without binding anything.
    myPan_ = registry->myPan;
    taskbutton_ = registry->taskButton;
    // A camera item takes only the task button and does not hide it, so its Start leaves the
    // visibility of the shared buttons alone.
    if (itemType != ItemType::Camera) {
      HideButton(taskbutton_);
      pickbutton_ = registry->pickButton;
      dropbutton_ = registry->dropButton;
      HideButton(pickbutton_);
      HideButton(dropbutton_);
    }
  }
  pan_ = GetComponent<PizzaPan>();
}

void SelectableItem::OnSelect() {
  if (!canAcess) return;
  if (outline_) outline_->SetEnabled(true);
  if (itemType == ItemType::coldDrink) SetAdIconShown(IsColdDrinkLocked());
  // The buttons may still carry another item's action, and a tap would run that one as well as the
  // new one.
  ClearListeners();

  // An ingredient's badge depends on its state and a drink's was set above; for the other types a
  // badge left by an earlier item is hidden.
  if (itemType == ItemType::Ingredients) {
    UpdateIngredientAdIcon();
  } else if (itemType != ItemType::coldDrink) {
    SetAdIconShown(false);
  }
  // The button is picked from the state at this moment. A pan or oven that changes while aimed at
  // keeps its button until OnSelect runs again.
  const Binding binding = ChooseBinding();
  if (engine::Button* button = ButtonFor(binding.button)) {
    button->gameObject().SetActive(true);
    button->onClick.AddListener(*this, binding.action);
  }
}

void SelectableItem::OnDeselect() {
  // An item locked while under the aim keeps its outline and buttons here, so the code that locks
  // it has to turn them off itself.
  if (!canAcess) return;
  outlineOff();
  HideButton(taskbutton_);
  HideButton(dropbutton_);
  HideButton(pickbutton_);
  // Pick and drop keep their listeners while hidden; the next OnSelect that gets past the access
  // check clears all three.
  if (taskbutton_) taskbutton_->onClick.RemoveAllListeners();
}

SelectableItem::Binding SelectableItem::ChooseBinding() const {
  switch (itemType) {
    case ItemType::Door: return {ActionButton::Task, &SelectableItem::ToggleDoor};
    case ItemType::OvenDoor: return {ActionButton::Task, &SelectableItem::ToggleOven};
    case ItemType::Pizza: return {ActionButton::Pick, &SelectableItem::PickupPizza};
    case ItemType::PizzaPan: {
      // Empty: put a pizza down; finished: lift it off; between: add the next stage.
      ActionButton button = ActionButton::Drop;
      // With three visuals, state 0 gives Drop, 1 and 2 give Task, and 3 gives Pick. The action is
      // the same for all of them, so PlacePizzaOnPan has to tell the cases apart itself.
      if (pan_ && pan_->pizzaState != 0) {
        const bool finished = pan_->pizzaState == int(pan_->placedPizzas.size());
        button = finished ? ActionButton::Pick : ActionButton::Task;
      }
      return {button, &SelectableItem::PlacePizzaOnPan};
    }
    case ItemType::Oven: {
      // A missing oven component counts as not cooked and gives Drop.
      const bool cooked = oven_ && oven_->PizzaCooked;
      return {cooked ? ActionButton::Pick : ActionButton::Drop, &SelectableItem::PlacePizzaInOven};
    }
    case ItemType::PizzaBox: return {ActionButton::Pick, &SelectableItem::PickupPizzaBox};
    case ItemType::ShopOpener: return {ActionButton::Task, &SelectableItem::ToggleShop};
    case ItemType::CustomerNPC:
      return {ActionButton::Drop, &SelectableItem::GiveProductToCustomer};
    case ItemType::Camera: return {ActionButton::Task, &SelectableItem::OnCameraSelect};
    case ItemType::Ingredients: return {ActionButton::Pick, &SelectableItem::PickupIngredient};
    case ItemType::coldDrink: return {ActionButton::Pick, &SelectableItem::GetColdDrink};
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler can
  // warn when a new item type is not handled.
  return {ActionButton::Task, &SelectableItem::ToggleDoor};
}

engine::Button* SelectableItem::ButtonFor(ActionButton button) const {
  switch (button) {
    case ActionButton::Task: return taskbutton_.Get();
    case ActionButton::Pick: return pickbutton_.Get();
    case ActionButton::Drop: return dropbutton_.Get();
  }
  return nullptr;
}

// An ad-marked ingredient shows the badge while a connection is reported; any other
// ingredient hides it.
void SelectableItem::UpdateIngredientAdIcon() {
  const Ingredient* ingredient = GetComponent<Ingredient>();
  if (!ingredient || ingredient->state != Ingredient::kPremiumState) {
    SetAdIconShown(false);
    return;
  }
  const AdsManager* ads = Services::Ads();
  if (ads && ads->HasInternet()) SetAdIconShown(true);
}

void SelectableItem::SetAdIconShown(bool shown) const {
  if (GamePLayManager* registry = Services::Registry()) SetShown(registry->adIcon, shown);
}

// Either an unlocked tag or enough coins opens the drink: with no tag set, 99 coins leave it
// locked and 100 do not. Without preferences it counts as locked.
bool SelectableItem::IsColdDrinkLocked() const {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  if (!preferences) return true;
  return !preferences->GetTagBool(tag()) && preferences->Coins() < kColdDrinkCoinThreshold;
}

void SelectableItem::ClearListeners() {
  if (taskbutton_) taskbutton_->onClick.RemoveAllListeners();
  if (pickbutton_) pickbutton_->onClick.RemoveAllListeners();
  if (dropbutton_) dropbutton_->onClick.RemoveAllListeners();
}

void SelectableItem::HideButton(const engine::Ref<engine::Button>& button) const {
  if (button) button->gameObject().SetActive(false);
}

void SelectableItem::ShowMyPan(bool shown) const { SetShown(myPan_, shown); }

void SelectableItem::outlineOff() {
  if (outline_) outline_->SetEnabled(false);
}

void SelectableItem::unlock() {
  if (PlayerPreferenceManager* preferences = Services::Preferences()) {
    // This is the tag IsColdDrinkLocked reads, so items that share a tag share the unlock.
    preferences->SetTagBool(tag(), true);
  }
  canAcess = true;
}

void SelectableItem::OnCameraSelect() {
  if (!cameraController_) return;
  cameraController_->NextCamera();
  engine::Log::Info("Camera activated!");
}

void SelectableItem::ToggleDoor() { DoorSwing::Toggle(transform(), isOpen_, openAngle, duration_); }

// The shop flag goes over by reference, and Toggle flips it in this item.
void SelectableItem::ToggleShop() {
  ShutterRoll::Toggle(transform(), taskbutton_, ShopShutter, order, isShopOpen_);
}

// The keys are written out without the members' trailing underscore, so renaming a member leaves
// its key as it was.
void SelectableItem::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("itemType", itemType);
  inspector.Field("taskbutton", taskbutton_);
  inspector.Field("pickbutton", pickbutton_);
  inspector.Field("dropbutton", dropbutton_);
  inspector.Field("myPan", myPan_);
  inspector.Field("canAcess", canAcess);
  inspector.Field("isOpen", isOpen_);
  inspector.Field("openAngle", openAngle);
  inspector.Field("duration", duration_);
  inspector.Field("ShopShutter", ShopShutter);
  inspector.Field("order", order);
  inspector.Field("pan", pan_);
  inspector.Field("oven", oven_);
  inspector.Field("cameraController", cameraController_);
  inspector.Field("outline", outline_);
  inspector.Field("colddrink", colddrink_);
  inspector.Field("isShopOpen", isShopOpen_);
}

}  // namespace game
