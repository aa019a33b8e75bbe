#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PlayerPreferenceManager;

// The wheel's spins, kept in the preferences. With none left the spin button makes way for
// one that earns a spin with a rewarded ad.
class SpinCountManager final : public engine::Behaviour {
 public:
  static constexpr std::string_view SPIN_KEY = "SPIN_COUNT";

  // The first manager created.
  static SpinCountManager* Instance();

  int startingSpins = 3;  // given when no count was ever stored
  engine::Ref<engine::Text> spinCountText;
  engine::Ref<engine::GameObject> spinButton;
  engine::Ref<engine::GameObject> watchAdButton;

  void Awake() override;
  void Start() override;

  int GetSpins() const;
  bool CanSpin() const;
  void UseSpin();
  void AddSpins(int amount);
  void WatchAdToGetSpin();
  void GetOneSpin();
  void UpdateUI();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  PlayerPreferenceManager* Preferences() const;
  void StoreSpins(int spins);
  static inline engine::Ref<SpinCountManager> instance_;
};

}  // namespace game
