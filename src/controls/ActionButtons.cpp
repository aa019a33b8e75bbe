/*
 * Keeps the action buttons in step with what a tap on the aimed item would do, and names what the
 * hands hold. Start saves the lit colours; LateUpdate then lets the item bind again if needed,
 * writes caption and look on the buttons that are shown, and refreshes the held item's name. The
 * same PreviewTap answer decides the dimming and the chime, so a dimmed button is a silent one.
 * Buttons, captions and saved colours are matched by index.
 */
#include "controls/ActionButtons.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "kitchen/CenterItemRaycast.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/SelectableItem.h"
#include "shell/SoundManager.h"

namespace game {
namespace {

// A dimmed button keeps its hue, faintly, so the player still knows which one it is.
constexpr float kDimmedFaceMix = 0.35f;
constexpr float kDimmedAlpha = 0.55f;
const engine::Color kDimGrey{0.35f, 0.35f, 0.38f, 1};
const engine::Color kDimmedCaption{0.80f, 0.80f, 0.82f, 0.60f};

engine::Color Dimmed(const engine::Color& lit) {
  // Keeps 0.35 of the distance from the grey: a red of 1 becomes 0.35 + 0.65 * 0.35 = 0.5775.
  const auto mix = [](float from, float to) { return to + (from - to) * kDimmedFaceMix; };
  return {mix(lit.r, kDimGrey.r), mix(lit.g, kDimGrey.g), mix(lit.b, kDimGrey.b), lit.a * kDimmedAlpha};
}

// Asks for the button's own flag, not the hierarchy's, so a hidden parent does not make a bound
// button count as unbound.
bool IsShown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }

std::string_view PizzaName(Pizza::pizzaState state) {
  switch (state) {
    case Pizza::pizzaState::Dough: return "Dough";
    case Pizza::pizzaState::Sauce: return "Pizza with sauce";
    case Pizza::pizzaState::Cheese: return "Pizza with cheese";
    case Pizza::pizzaState::Toppings: return "Pizza with toppings";
    case Pizza::pizzaState::Baked: return "Baked pizza";
    // None leaves the switch for the plain name below. HeldItemName passes it when a pizza is held
    // but its component is not known.
    case Pizza::pizzaState::None: break;
  }
  return "Pizza";
}

std::string_view IngredientName(int state) {
  switch (state) {
    case 1: return "Sauce";
    case 2: return "Cheese";
    case 3: return "Toppings";
    case Ingredient::kPremiumState: return "Premium toppings";
    // Also takes the 0 that HeldItemName passes when the held ingredient has no component set.
    default: return "Ingredient";
  }
}

std::string_view BoxName(const engine::GameObject& box) {
  const PizzaBox* pizzaBox = box.GetComponent<PizzaBox>();
  return pizzaBox && !pizzaBox->PackedPizzas().empty() ? "Boxed pizza" : "Pizza box";
}

void Append(std::string& names, std::string_view name) {
  // The separator goes in only before a second or later name, so one item reads "Dough" and two
  // read "Boxed pizza + Cold drink".
  if (!names.empty()) names += " + ";
  names += name;
}

}  // namespace

void ActionButtons::Start() {
  if (buttons.size() != captions.size()) {
    engine::Log::Warning("ActionButtons: every button needs its caption; the captions stay as they are");
    // Captions belong to buttons by index alone, so lists of unequal length cannot be paired.
    // Without captions the buttons still dim.
    captions.clear();
  }
  // Every button adds one entry to both lists, even with no image or caption, so the indexes stay
  // aligned. SetLook reads litFaces_ without a range check, so buttons must not be added after
  // this.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const engine::Image* face = buttons[i] ? buttons[i]->GetComponent<engine::Image>() : nullptr;
    litFaces_.push_back(face ? face->color : engine::Color{});
    litCaptions_.push_back(i < captions.size() && captions[i] ? captions[i]->color : engine::Color{});
  }
}

void ActionButtons::LateUpdate() {
  if (SelectableItem* item = aim ? aim->currentItem() : nullptr) {
    // Goes first because it can change which button is shown, and captions and looks are written
    // to shown buttons only.
    RebindIfTheItemWantsAnotherButton(*item);
    ShowWhatATapDoes(*item);
  }
  ShowHeldItem();
}

// The item binds once, as the aim comes to it. A step done while it stays aimed (a pan's
// pizza finished, the oven's bake done) can make it want another button: it binds again
// the way it binds first, which leaves exactly that one shown. A button its own action hid
// stays hidden.
void ActionButtons::RebindIfTheItemWantsAnotherButton(SelectableItem& item) const {
  if (!item.canAcess) return;
  const engine::Button* wanted = item.BoundButton();
  if (!wanted || wanted->gameObject().activeSelf()) return;
  for (const engine::Ref<engine::Button>& button : buttons) {
    // Another button still showing is the sign that the binding is out of date. With none showing,
    // the wanted button was hidden by its own action, and binding again would bring it back.
    if (button.Get() != wanted && IsShown(button)) {
      // Same order as an aim that leaves and returns. The return then ends the loop, as the
      // buttons' shown state has just changed under it.
      item.OnDeselect();
      item.OnSelect();
      return;
    }
  }
}

// Every shown button runs the aimed item's action, so each says what that action would do.
void ActionButtons::ShowWhatATapDoes(const SelectableItem& item) {
  const bool dimmed = item.PreviewTap() != SelectableItem::TapOutcome::Acts;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!IsShown(buttons[i])) continue;
    // Compared first, so an unchanged caption is not written again every frame.
    if (i < captions.size() && captions[i] && captions[i]->text != item.ActionLabel()) {
      captions[i]->text = std::string(item.ActionLabel());
    }
    SetLook(i, dimmed);
  }
}

// The caller must know that buttons[index] is set; ShowWhatATapDoes learns it from IsShown.
void ActionButtons::SetLook(std::size_t index, bool dimmed) {
  if (engine::Image* face = buttons[index]->GetComponent<engine::Image>()) {
    // Dims from the saved colour, not the present one; otherwise the face would fade further with
    // each frame.
    face->color = dimmed ? Dimmed(litFaces_[index]) : litFaces_[index];
  }
  if (index < captions.size() && captions[index]) {
    captions[index]->color = dimmed ? kDimmedCaption : litCaptions_[index];
  }
}

void ActionButtons::ShowHeldItem() {
  const PizzaHolder* hands = Services::Hands();
  const std::string name = hands ? HeldItemName(*hands) : std::string();
  if (heldItemText && heldItemText->text != name) heldItemText->text = name;
  // The two are equal only when the panel is wrong: up with nothing held, or down with something
  // held. SetActive is therefore called only on a change.
  if (heldItemPanel && heldItemPanel->activeSelf() == name.empty()) heldItemPanel->SetActive(!name.empty());
}

void ActionButtons::OnActionTapped() {
  const SelectableItem* item = aim ? aim->currentItem() : nullptr;
  if (!item || !item->IsKitchenStep()) return;
  // A tap that would be refused makes no sound.
  if (item->PreviewTap() != SelectableItem::TapOutcome::Acts) return;
  if (SoundManager* sound = Services::Sound()) sound->PlaySFX(stepChime);
}

std::string ActionButtons::HeldItemName(const PizzaHolder& hands) {
  std::string names;
  if (hands.heldPizzaBox) Append(names, BoxName(*hands.heldPizzaBox));
  if (hands.heldPizza) Append(names, PizzaName(hands._pizza ? hands._pizza->state : Pizza::pizzaState::None));
  if (hands.heldColdDrink) Append(names, "Cold drink");
  if (hands.heldIngredient) Append(names, IngredientName(hands._ingredient ? hands._ingredient->state : 0));
  return names;
}

void ActionButtons::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("aim", aim);
  inspector.Field("buttons", buttons);
  inspector.Field("captions", captions);
  inspector.Field("heldItemPanel", heldItemPanel);
  inspector.Field("heldItemText", heldItemText);
  // The visitor gets a local copy of the clip's name, so a change made to it there does not reach
  // stepChime.
  std::string chime = stepChime ? stepChime->name() : std::string();
  inspector.Field("stepChime", chime);
}

}  // namespace game
