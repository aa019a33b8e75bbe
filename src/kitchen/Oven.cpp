/*
 * Runs one bake from pizza in to pizza out. PlacePizza takes the pizza from the hands, shuts the
 * door and starts CookCoroutine, which counts remainingTime_ down frame by frame. The bake ends in
 * that coroutine or, when OnAdComplete stops it, in FinishCooking; both set PizzaCooked, open the
 * door and show the baked visual. TakePizza then gives the hands a copy of that visual and readies
 * the oven for the next bake. isCooking, PizzaCooked and pizzaInside_ carry the state between
 * these steps and decide which calls are refused.
 */
#include "kitchen/Oven.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/KitchenSupport.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/SelectableItem.h"
#include "remote/FirebaseData.h"
#include "scene/GamePLayManager.h"

namespace game {
namespace {

constexpr float kPizzaScaleSeconds = 0.3f;
constexpr float kBeepSecondsLeft = 3;
constexpr const char* kTimerDone = "00:00";

// Relies on the baked visual staying the slot's first child. A missing or childless slot gives
// null, which SetShown ignores and TakePizza treats as nothing to take.
engine::GameObject* BakedVisual(const engine::Ref<engine::Transform>& slot) {
  if (!slot || slot->childCount() == 0) return nullptr;
  return &slot->GetChild(0)->gameObject();
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool OvenInterstitialEnabled() {
  const FirebaseData* remoteValues = Services::RemoteValues();
  return remoteValues && remoteValues->enableOven_InterstitialAd();
}

}  // namespace

void Oven::PlacePizza(engine::GameObject& pizza) {
  // The refusals come before any change, so a refused pizza stays in the hands and the door and
  // light stay as they were.
  if (isCooking || pizzaInside_) return;
  PizzaHolder* hands = Services::Hands();
  if (!hands || !pizzaSlot) return;
  pizzaInside_ = &pizza;
  hands->PlacePizza(*pizzaSlot);
  world().tweens().Scale(pizza.transform(), engine::Vector3{1, 1, 1}, kPizzaScaleSeconds);
  CloseDoor();
  SetShown(ovenLight.Get(), true);

  GamePLayManager* registry = Services::Registry();
  if (registry && registry->SkipOvenTimeButton) {
    registry->SkipOvenTimeButton->onClick.AddListener(*this, &Oven::OnSkipOvenAdClicked);
  }
  if (registry && Services::Ads() && Services::Ads()->HasInternet()) registry->ShowSkipOvenButton();
  cookingCoroutine_ = StartCoroutine(CookCoroutine());
}

engine::Routine Oven::CookCoroutine() {
  isCooking = true;
  OvenAccessAble(false);
  hasPlayedTimerSound_ = false;
  remainingTime_ = cookTime;
  while (!skipCooking_) {
    remainingTime_ -= world().time().deltaTime();
    // Leaving before the label is written keeps negative times off it: at -0.01 seconds the floor
    // in ShowTimeLeft would give -1 minutes.
    if (remainingTime_ <= 0) break;
    ShowTimeLeft();
    // The flag limits the beep to one per bake, since this test holds on every frame of the last 3
    // seconds.
    if (remainingTime_ <= kBeepSecondsLeft && !hasPlayedTimerSound_) {
      kitchen::PlaySoundAt(GameSounds::MicrowaveTimerSound, transform().position());
      hasPlayedTimerSound_ = true;
    }
    co_await engine::NextFrame{};
  }
  remainingTime_ = 0;
  if (timerText) timerText->text = kTimerDone;
  engine::Log::Info("Pizza cooked!");
  PizzaCooked = true;
  OpenDoor();
  ShowBakedPizza();
  OvenAccessAble(true);
  isCooking = false;
  // Cleared for the next bake, whose loop tests it before its first step.
  skipCooking_ = false;
  DetachSkipButton();
}

// Written every frame of a bake, so the label is only touched when its text changes.
void Oven::ShowTimeLeft() {
  if (!timerText) return;
  // Both parts round down: 125.7 seconds gives 2 minutes and 5 seconds, shown as 02:05, and the
  // last fraction of a second already reads 00:00.
  const int minutes = int(std::floor(remainingTime_ / 60));
  const int seconds = int(std::floor(std::fmod(remainingTime_, 60.0f)));
  char label[16];
  const auto written = fmt::format_to_n(label, sizeof label, "{:02}:{:02}", minutes, seconds);
  // The size returned by format_to_n is the full length even when the text was cut to fit, and no
  // terminator is written, so the view is bounded by the buffer.
  const std::string_view text(label, std::min(written.size, sizeof label));
  if (timerText->text != text) timerText->text.assign(text);
}

void Oven::ShowBakedPizza() {
  SetShown(BakedVisual(pizzaSlot), true);
  SetShown(ovenLight.Get(), true);
}

// Ends a bake whose coroutine has been stopped, repeating the steps CookCoroutine would have taken
// after its loop.
void Oven::FinishCooking() {
  engine::Log::Error("Pizza cooked!");
  PizzaCooked = true;
  OpenDoor();
  ShowBakedPizza();
  OvenAccessAble(true);
  isCooking = false;
  if (timerText) timerText->text = kTimerDone;
  DetachSkipButton();
}

void Oven::OnSkipOvenAdClicked() {
  engine::Log::Error("OnSkipOvenAdClicked");
  OnAdComplete();
  if (AdsManager* ads = Services::Ads()) ads->ShowRewardedWithMediation(nullptr);
}

void Oven::OnAdComplete() {
  engine::Log::Error("OnAdComplete");
  // Stopped first, so the countdown cannot finish the same bake a second time.
  if (cookingCoroutine_) StopCoroutine(cookingCoroutine_);
  remainingTime_ = 0;
  FinishCooking();
}

// Unlike OnAdComplete, this leaves the coroutine running: its loop sees the flag on its next pass
// and ends the bake itself.
engine::Routine Oven::SkipOvenTime() {
  skipCooking_ = true;
  co_await engine::NextFrame{};
}

// Undoes the AddListener of PlacePizza at both endings of a bake, so that listeners do not pile up
// from bake to bake.
void Oven::DetachSkipButton() {
  GamePLayManager* registry = Services::Registry();
  if (registry && registry->SkipOvenTimeButton) {
    registry->SkipOvenTimeButton->onClick.RemoveListener(*this, &Oven::OnSkipOvenAdClicked);
  }
}

void Oven::TakePizza() {
  if (!PizzaCooked) {
    engine::Log::Warning("Pizza is not cooked yet!");
    return;
  }
  PizzaHolder* hands = Services::Hands();
  if (!hands) return;
  // One free sale pan is enough; it gives the player somewhere to put the pizza down.
  if (!hands->checkPizzaPanEmpty(hands->SalePan)) {
    engine::Log::Warning("Pizza Sale Pan is not empty yet!");
    kitchen::Refuse();
    return;
  }
  if (isCooking) return;
  engine::GameObject* baked = BakedVisual(pizzaSlot);
  if (!baked) return;
  // A bake skipped at once can end before the pizza put in is gone: that one is unbaked,
  // so it goes, and the player always takes out a copy of the baked pizza.
  if (pizzaInside_) world().Destroy(*pizzaInside_);
  // The visual itself must stay in the slot for later bakes, so it is copied here and only hidden
  // below.
  pizzaInside_ = &world().Instantiate(*baked, pizzaSlot->position(), pizzaSlot->rotation());
  pizzaInside_->SetActive(true);
  hands->PickUpPizza(*pizzaInside_);
  // PlacePizza refuses while this is set, so letting go of the copy is what frees the oven for
  // another pizza.
  pizzaInside_ = nullptr;

  SetShown(ovenLight.Get(), false);
  PizzaCooked = false;
  isCooking = false;
  SetShown(BakedVisual(pizzaSlot), false);
  OpenDoor();
  hasPlayedTimerSound_ = false;
  if (timerText) timerText->text = kTimerDone;
  OfferOvenInterstitial();
}

void Oven::OfferOvenInterstitial() {
  if (!OvenInterstitialEnabled()) return;
  if (GamePLayManager* registry = Services::Registry()) registry->ResetAutoAdTimer();
  if (AdsManager* ads = Services::Ads()) ads->ShowInterstitialWithMediation();
}

void Oven::OpenDoor() { SwingDoor(true); }

void Oven::CloseDoor() { SwingDoor(false); }

// Does nothing, not even the sound, when the door is already in the wanted state. The state flips
// at once, while the leaf still needs doorAnimDuration to get there.
void Oven::SwingDoor(bool open) {
  if (isDoorOpen_ == open) return;
  kitchen::PlaySoundAt(GameSounds::MicrowaveOpenClosed, transform().position());
  if (doorTransform) {
    engine::TweenManager& tweens = world().tweens();
    // A door turned back in mid-swing would otherwise have two tweens pulling it to different
    // angles.
    tweens.KillAll(*doorTransform);
    const engine::Vector3 angles{open ? doorOpenAngle : 0.0f, 0, 0};
    tweens.LocalRotate(*doorTransform, angles, doorAnimDuration).SetEase(engine::Ease::InOutSine);
  }
  isDoorOpen_ = open;
}

// Sets the flag that SelectableItem::PickupIngredient checks first; empty entries in the list are
// skipped.
void Oven::OvenAccessAble(bool canAcess) {
  for (const engine::Ref<SelectableItem>& item : OvenRelatedSelectableItems) {
    if (item) item->canAcess = canAcess;
  }
}

void Oven::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("pizzaSlot", pizzaSlot);
  inspector.Field("ovenLight", ovenLight);
  inspector.Field("cookTime", cookTime);
  inspector.Field("timerText", timerText);
  inspector.Field("doorTransform", doorTransform);
  inspector.Field("doorOpenAngle", doorOpenAngle);
  inspector.Field("doorAnimDuration", doorAnimDuration);
  inspector.Field("pizzaInside", pizzaInside_);
  inspector.Field("isCooking", isCooking);
  inspector.Field("isDoorOpen", isDoorOpen_);
  inspector.Field("PizzaCooked", PizzaCooked);
  inspector.Field("OvenRelatedSelectableItems", OvenRelatedSelectableItems);
  inspector.Field("skipCooking", skipCooking_);
  inspector.Field("hasPlayedTimerSound", hasPlayedTimerSound_);
  inspector.Field("remainingTime", remainingTime_);
}

}  // namespace game
