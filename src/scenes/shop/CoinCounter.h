#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace scenes::shop {

// Makes a payment seen: the shown balance counts up to the new one instead of jumping, and
// the amount paid ("+20") rises from beside the balance and fades. The balance itself
// changes at once, as the game's rules have it: coinUpdate writes it into the label the
// moment it changes, and this rolls the shown number back and up to it. The rising labels
// come from a fixed pool made with the scene; when every one is in flight the oldest is
// taken again, so a shift of payments makes nothing new.
class CoinCounter : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> balanceText;
  // The "+N" labels, each asleep until a payment wakes it.
  std::vector<engine::Ref<engine::Text>> paymentLabels;
  float countSeconds = 0.5f;
  float riseSeconds = 1.2f;
  float riseDistance = 34;  // canvas units

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // The number the label shows now, part way through a count.
  std::int32_t shownCoins() const;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  struct Flight {
    engine::Vector2 rest{0, 0};  // where the label sits before it rises
    float age = 0;
    bool flying = false;
    std::uint64_t order = 0;  // the payment it shows, to find the oldest
  };

  void OnCoinsChanged();
  void ShowPayment(std::int32_t amount);
  std::size_t FreeOrOldestLabel() const;
  void CountUp(float deltaTime);
  void Fly(std::size_t index, float deltaTime);

  engine::SubscriptionToken subscription_ = 0;
  std::int32_t countFrom_ = 0;
  std::int32_t balance_ = 0;
  float countAge_ = 0;
  bool counting_ = false;
  std::vector<Flight> flights_;  // one per payment label
  std::uint64_t payments_ = 0;
};

}  // namespace scenes::shop
