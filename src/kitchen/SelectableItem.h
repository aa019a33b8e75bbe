#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "kitchen/ItemType.h"

namespace game {

class CameraController;
class ColdDrink;
class Oven;
class PizzaPan;

// Sits on every object the player can act on. Under the crosshair it highlights itself and
// binds its action, chosen by its item type, to one of the three shared action buttons.
// The actions live with the part of the kitchen they act on: pizzas, ingredients and pans;
// the oven; boxes, drinks and counters; doors and the shutter.
class SelectableItem : public engine::Behaviour {
 public:
  ItemType itemType = ItemType::Door;

 private:
  // The controller's shared buttons; a Camera item takes only the task button.
  engine::Ref<engine::Button> taskbutton_;
  engine::Ref<engine::Button> pickbutton_;
  engine::Ref<engine::Button> dropbutton_;
  engine::Ref<engine::GameObject> myPan_;

 public:
  // False while the oven bakes (for its related items) and for a locked item: aiming then
  // neither highlights nor binds.
  bool canAcess = true;

 private:
  bool isOpen_ = false;  // door or oven door

 public:
  float openAngle = 90;  // door swing, degrees

 private:
  float duration_ = 0.6f;  // door swing, seconds

 public:
  engine::Ref<engine::GameObject> ShopShutter;
  // Shown while the shop is open.
  engine::Ref<engine::GameObject> order;

 private:
  // The object's own components, where it has them.
  engine::Ref<PizzaPan> pan_;
  engine::Ref<Oven> oven_;
  engine::Ref<CameraController> cameraController_;
  engine::Ref<engine::Outline> outline_;  // none on the oven body
  engine::Ref<ColdDrink> colddrink_;
  bool isShopOpen_ = false;

 public:
  void Awake() override;
  void Start() override;

  // Called by CenterItemRaycast when the aim comes to and leaves this item.
  void OnSelect();
  void OnDeselect();
  void outlineOff();
  // Reward of a locked drink's ad: the tag counts as unlocked from now on.
  void unlock();
  void OnCameraSelect();

  // Doors and shutter.
  void ToggleDoor();
  void ToggleShop();
  // Oven.
  void ToggleOven();
  void PlacePizzaInOven();
  // Pizzas, ingredients and pans.
  void PickupPizza();
  void PlacePizzaOnPan();
  void PickupIngredient();
  engine::Routine PlacePizzaWithDelay();
  // Boxes, counters and drinks.
  void PickupPizzaBox();
  void GiveProductToCustomer();
  void GetColdDrink();

  // What a tap on the bound button would come to, judged by the checks the actions make,
  // so the screen can say so before the tap.
  enum class TapOutcome {
    Acts,     // the action does something
    Refused,  // the refusal sound and nothing else
    Ignored,  // nothing at all
  };
  TapOutcome PreviewTap() const;
  bool WouldRefuse() const { return PreviewTap() == TapOutcome::Refused; }
  // A word or two for the bound button, naming what a tap would do.
  std::string_view ActionLabel() const;
  // The action button the item binds when the aim comes to it now.
  engine::Button* BoundButton() const;
  // Doors, the shutter and the cameras have sounds of their own; the rest make pizzas.
  bool IsKitchenStep() const;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  using Action = void (SelectableItem::*)();
  enum class ActionButton { Task, Pick, Drop };
  struct Binding {
    ActionButton button;
    Action action;
  };

  Binding ChooseBinding() const;
  engine::Button* ButtonFor(ActionButton button) const;
  void UpdateIngredientAdIcon();
  void SetAdIconShown(bool shown) const;
  void ClearListeners();
  void HideButton(const engine::Ref<engine::Button>& button) const;
  void ShowMyPan(bool shown) const;
  bool IsColdDrinkLocked() const;
  void LiftFinishedPizza(PizzaPan& pan);
};

}  // namespace game
