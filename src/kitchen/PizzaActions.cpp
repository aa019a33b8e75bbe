// The actions of pizzas, ingredients and pans: taking a dough or pizza, taking an
// ingredient, and using a pan.
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/KitchenSupport.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/SelectableItem.h"

namespace game {
namespace {

constexpr float kIngredientReturnSeconds = 0.5f;
constexpr float kPanStepSeconds = 0.25f;

constexpr int kTutorialDoughStep = 3;
constexpr int kTutorialLiftStep = 11;
constexpr int kTutorialSalePanStep = 14;

void ReturnHeldDrink(PizzaHolder& hands) {
  if (hands._coldDrink) {
    hands._coldDrink->RestoreTransform();
  } else {
    hands.ReleaseColdDrink();
  }
}

void ReturnHeldIngredient(PizzaHolder& hands) {
  if (hands._ingredient) {
    hands._ingredient->RestoreTransformAnimated(kIngredientReturnSeconds);
  } else {
    hands.ReleaseIngredient();
  }
}

// The steps of the tutorial a making pan completes by taking the next stage.
bool IsPanStageStep(int step) { return step == 4 || step == 6 || step == 8 || step == 10; }

// The ingredient pick-ups the tutorial waits for: at step 5 the sauce, at 7 the cheese, at
// 9 the toppings.
bool IsIngredientStep(int step, int ingredientState) {
  return (step == 5 && ingredientState == 1) || (step == 7 && ingredientState == 2) ||
         (step == 9 && ingredientState == 3);
}

}  // namespace

void SelectableItem::PickupPizza() {
  PizzaHolder* hands = Services::Hands();
  if (!hands) return;
  if (hands->HasColdDrink()) {
    ReturnHeldDrink(*hands);
    return;
  }
  if (hands->HasPizza() && !hands->checkPizzaPanEmpty(hands->MakingPan)) {
    kitchen::Refuse("making pan is not empty!");
    return;
  }
  if (hands->HasPizzaBox()) {
    kitchen::Refuse("you already taken a pizza box!");
    return;
  }
  if (hands->HasPizza()) {
    kitchen::Refuse("you already taken a pizza  ");
    return;
  }
  if (hands->HasIngredient()) {
    ReturnHeldIngredient(*hands);
    kitchen::Refuse("you already taken a ingrediat  ");
    return;
  }
  const Pizza* pizza = GetComponent<Pizza>();
  if (pizza && pizza->isPutDown()) return;

  hands->PickUpPizza(gameObject());
  if (kitchen::TutorialAt(kTutorialDoughStep)) {
    Services::Tutorial()->NextTarget(kTutorialDoughStep);
  } else if (kitchen::TutorialInactive() && !hands->CheckAtleastOnePizzaPan(hands->MakingPan)) {
    Services::Tutorial()->NextTarget(kTutorialDoughStep);
  }
  ShowMyPan(true);
  HideButton(taskbutton_);
  engine::Log::Info("Pizza picked up!");
}

void SelectableItem::PickupIngredient() {
  if (!canAcess) return;
  PizzaHolder* hands = Services::Hands();
  Ingredient* ingredient = GetComponent<Ingredient>();
  if (!hands || !ingredient) return;
  if (hands->HasIngredient()) {
    engine::Log::Info("Already holding an ingredient!");
    ReturnHeldIngredient(*hands);
  }
  hands->HoldIngredient(*ingredient);

  if (ingredient->state == Ingredient::kPremiumState) {
    AdsManager* ads = Services::Ads();
    // Offline the ingredient is held but stays where it is.
    if (!ads || !ads->HasInternet()) return;
    ads->ShowRewardedWithMediation(nullptr);
  }
  ingredient->IngrediantSelected();
  if (TutorialArrow* tutorial = Services::Tutorial()) {
    if (IsIngredientStep(tutorial->currentIndex, ingredient->state)) {
      tutorial->NextTarget(tutorial->currentIndex);
    }
  }
  HideButton(pickbutton_);
  engine::Log::Info("Ingredient picked up!");
}

void SelectableItem::PlacePizzaOnPan() {
  PizzaHolder* hands = Services::Hands();
  if (!hands || !pan_) return;
  PizzaPan& pan = *pan_;
  const Pizza* held = hands->_pizza.Get();

  if (!hands->HasPizza() && !pan.HoldsPizza()) {
    kitchen::Refuse();
    return;
  }
  if (held && !pan.SalePan && held->IsReadyForOven()) {
    kitchen::Refuse("Cannot place pizza with toppings on pan!");
    return;
  }
  if (held && held->state == Pizza::pizzaState::Dough && pan.SalePan) return;
  if (pan.HoldsPizza() && hands->HasPizza()) {
    engine::Log::Info("Pan already has a pizza!");
    // Only a supply dough has a place to go back to. Any other pizza is a carrier that
    // exists nowhere else, so it stays in the hands for the next free pan.
    if (!held || held->state == Pizza::pizzaState::Dough) {
      if (hands->_pizza) hands->_pizza->RestoreTransform();
      hands->ReleasePizza();
    }
    kitchen::Refuse();
    return;
  }

  if (hands->HasPizza()) pan.ExpectPizza();
  hands->PlacePizza(transform());
  if (kitchen::TutorialAt(kTutorialSalePanStep)) {
    kitchen::LogTutorialAdvanced();
    Services::Tutorial()->NextTarget(kTutorialSalePanStep);
  }
  ShowMyPan(false);
  engine::Log::Info("Pizza placed on pan!");
  StartCoroutine(PlacePizzaWithDelay());
}

engine::Routine SelectableItem::PlacePizzaWithDelay() {
  co_await engine::WaitForSeconds{kPanStepSeconds};
  engine::Log::Info("Pizza placed on pan!");
  PizzaHolder* hands = Services::Hands();
  if (!hands || !pan_) co_return;
  PizzaPan& pan = *pan_;
  const bool pizzaArrived = pan.TakeArrivingPizza();

  if (pan.pickPizza) {
    // The hands take a finished pizza only when they hold none.
    if (!hands->HasPizza()) LiftFinishedPizza(pan);
    co_return;
  }

  const Ingredient* ingredient = hands->_ingredient.Get();
  const bool stageMatches = (ingredient && ingredient->state == pan.pizzaState) || pan.pizzaState == 0;
  // A pan advances only with a pizza on it: a tap that waited while the pizza was lifted
  // off or packed finds nothing to advance.
  if (!stageMatches || !(pan.isPlaced || pizzaArrived)) {
    if (hands->HasIngredient()) {
      ReturnHeldIngredient(*hands);
      engine::Log::Info("Cannot place this ingredient/pizza on pan!");
    }
    kitchen::Refuse();
    co_return;
  }

  TutorialArrow* tutorial = Services::Tutorial();
  if (tutorial && (IsPanStageStep(tutorial->currentIndex) || !tutorial->tutorialActive)) {
    kitchen::LogTutorialAdvanced();
    tutorial->NextTarget(tutorial->currentIndex);
  }
  pan.GetPizza();

  co_await engine::WaitForSeconds{kPanStepSeconds};
  hands = Services::Hands();
  if (hands && hands->HasIngredient()) ReturnHeldIngredient(*hands);
}

void SelectableItem::LiftFinishedPizza(PizzaPan& pan) {
  const int shown = pan.pizzaState - 1;
  if (shown < 0 || std::size_t(shown) >= pan.placedPizzas.size()) return;
  engine::GameObject* visual = pan.placedPizzas[std::size_t(shown)].Get();
  PizzaHolder* hands = Services::Hands();
  if (!visual || !hands) return;

  const engine::Transform& pose = visual->transform();
  engine::GameObject& pizza = world().Instantiate(*visual, pose.position(), pose.rotation());
  hands->PickUpPizza(pizza);
  ShowMyPan(true);
  visual->SetActive(false);
  pan.pickPizza = false;
  pan.isPlaced = false;
  pan.pizzaState = 0;
  kitchen::AdvanceTutorialAtWithLog(kTutorialLiftStep);
}

}  // namespace game
