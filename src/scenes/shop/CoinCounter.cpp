/*
 * Rolls the shown coin balance to its new value and floats a label for each gain. A change
 * reported by the preferences reaches OnCoinsChanged, which restarts the count and may launch a
 * label; LateUpdate then advances both. Flights and payment labels are parallel lists matched by
 * index, and the flights are made on the first enabling, so the labels must be assigned before it
 * and their number kept.
 */
#include "scenes/shop/CoinCounter.h"

#include <cmath>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace scenes::shop {
namespace {

// The share of a payment label's rise it stays fully seen.
constexpr float kSolidPart = 0.3f;

// Fast at first, settling gently on the new number.
float EaseOut(float t) {
  // Half the time gives 1 - 0.125 = 0.875 of the way.
  const float left = 1 - engine::Mathf::Clamp01(t);
  return 1 - left * left * left;
}

std::int32_t StoredCoins() {
  const game::PlayerPreferenceManager* preferences = game::Services::Preferences();
  return preferences ? preferences->Coins() : 0;
}

}  // namespace

void CoinCounter::OnEnable() {
  // Takes the stored balance without a count, so coins gained while disabled raise no label.
  balance_ = countFrom_ = StoredCoins();
  counting_ = false;
  // Rest positions are read once only; reading them again after an interrupted flight could take a
  // raised position for the rest. A null label still gets an entry, to keep the indices aligned.
  if (flights_.empty()) {
    for (const engine::Ref<engine::Text>& label : paymentLabels) {
      Flight flight;
      if (label) flight.rest = engine::RectTransformOf(label->gameObject()).anchoredPosition;
      flights_.push_back(flight);
    }
  }
  if (game::PlayerPreferenceManager* preferences = game::Services::Preferences()) {
    subscription_ = preferences->SubscribeOnCoinsChanged([this] { OnCoinsChanged(); });
  }
}

void CoinCounter::OnDisable() {
  game::PlayerPreferenceManager* preferences = game::Services::Preferences();
  // A token of 0 stands for no subscription.
  if (preferences && subscription_ != 0) preferences->UnsubscribeOnCoinsChanged(subscription_);
  subscription_ = 0;
}

std::int32_t CoinCounter::shownCoins() const {
  if (!counting_) return balance_;
  const float progress = countSeconds > 0 ? EaseOut(countAge_ / countSeconds) : 1.0f;
  // From 100 to 120 at half time: 20 * 0.875 = 17.5, rounded to 18, shows 118. A falling balance
  // works alike with a negative difference.
  return countFrom_ + std::int32_t(std::lround(float(balance_ - countFrom_) * progress));
}

// A count under way carries on from the number shown, so the label never steps back.
void CoinCounter::OnCoinsChanged() {
  const std::int32_t balance = StoredCoins();
  if (balance == balance_) return;
  const std::int32_t paid = balance - balance_;
  // Must come before balance_ is overwritten, because shownCoins still needs the old target.
  countFrom_ = shownCoins();
  balance_ = balance;
  countAge_ = 0;
  counting_ = true;
  // Writes the starting number at once, so the new balance does not flash before the count begins.
  if (balanceText) balanceText->text = std::to_string(shownCoins());
  // Spending counts down but raises no label.
  if (paid > 0) ShowPayment(paid);
}

void CoinCounter::ShowPayment(std::int32_t amount) {
  if (flights_.empty()) return;
  const std::size_t index = FreeOrOldestLabel();
  const engine::Ref<engine::Text>& label = paymentLabels[index];
  if (!label) return;
  Flight& flight = flights_[index];
  flight.age = 0;
  flight.flying = true;
  flight.order = ++payments_;
  label->text = "+" + std::to_string(amount);
  label->gameObject().SetActive(true);
  // A step of zero time puts a reused label back at rest and fully opaque straight away.
  Fly(index, 0);
}

// Needs at least one flight, which ShowPayment checks; with none, the returned 0 would be no valid
// index.
std::size_t CoinCounter::FreeOrOldestLabel() const {
  std::size_t oldest = 0;
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    if (!flights_[i].flying) return i;
    if (flights_[i].order < flights_[oldest].order) oldest = i;
  }
  return oldest;
}

void CoinCounter::LateUpdate() {
  const float deltaTime = world().time().deltaTime();
  if (counting_) CountUp(deltaTime);
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    if (flights_[i].flying) Fly(i, deltaTime);
  }
}

void CoinCounter::CountUp(float deltaTime) {
  countAge_ += deltaTime;
  // Cleared before the text is written, so the last number is exactly the balance.
  if (countAge_ >= countSeconds) counting_ = false;
  if (balanceText) balanceText->text = std::to_string(shownCoins());
}

void CoinCounter::Fly(std::size_t index, float deltaTime) {
  Flight& flight = flights_[index];
  // A label destroyed in flight frees its slot.
  engine::Text* label = paymentLabels[index].Get();
  if (!label) {
    flight.flying = false;
    return;
  }
  flight.age += deltaTime;
  const float progress = riseSeconds > 0 ? engine::Mathf::Clamp01(flight.age / riseSeconds) : 1.0f;
  if (progress >= 1) {
    flight.flying = false;
    label->gameObject().SetActive(false);
    return;
  }
  engine::RectTransformOf(label->gameObject()).anchoredPosition =
      flight.rest + engine::Vector2(0, riseDistance * EaseOut(progress));
  // Fully seen while it leaves the balance, then fading out as it climbs.
  label->color.a = engine::Mathf::Clamp01((1 - progress) / (1 - kSolidPart));
}

void CoinCounter::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("balanceText", balanceText);
  inspector.Field("paymentLabels", paymentLabels);
  inspector.Field("countSeconds", countSeconds);
  inspector.Field("riseSeconds", riseSeconds);
  inspector.Field("riseDistance", riseDistance);
  // A computed copy, so changing it in the inspector does not alter the counter.
  int shown = shownCoins();
  inspector.Field("shownCoins", shown);
}

}  // namespace scenes::shop
