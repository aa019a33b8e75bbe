#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "support/LogCapture.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/Ingredient.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/PizzaPan.h"
#include "kitchen/SelectableItem.h"
#include "progress/PlayerPreferenceManager.h"
#include "scene/GamePLayManager.h"
#include "shell/GameSounds.h"
#include "shell/SoundManager.h"
#include "shell/SoundsLoader.h"

namespace game::test {

// An ads manager that counts what it is asked for and, when told to, grants rewards.
class RecordingAdsManager : public AdsManager {
 public:
  int rewardedRequests = 0;
  int interstitialRequests = 0;
  bool grantRewards = false;

  void ShowRewardedWithMediation(RewardCallback onReward) override {
    ++rewardedRequests;
    if (grantRewards && onReward) onReward();
  }
  void ShowInterstitialWithMediation() override { ++interstitialRequests; }
};

enum class Press { Task, Pick, Drop };

// A small shop kitchen built the way the scene builds it, with every shared service the
// kitchen reaches for: the registry with its buttons, the hands, the tutorial arrow, sound,
// ads and stored preferences. Items are made on demand.
class KitchenTestScene {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kTutorialSteps = 18;

  KitchenTestScene();
  ~KitchenTestScene();
  KitchenTestScene(const KitchenTestScene&) = delete;
  KitchenTestScene& operator=(const KitchenTestScene&) = delete;

  // Items.
  SelectableItem& Item(ItemType type, const std::string& name);
  SelectableItem& Dough(const std::string& name = "Dough");
  SelectableItem& MakingPan(const std::string& name = "MakingPan");
  SelectableItem& SalePan(const std::string& name = "SalePan");
  SelectableItem& IngredientItem(int state, const std::string& name = "Ingredient");
  SelectableItem& OvenItem(float cookTime = 180);
  // A box or a drink; `size` is the scale of the item itself, as a model carries its size.
  SelectableItem& Box(const std::string& name = "PizzaBox", const engine::Vector3& size = {1, 1, 1});
  SelectableItem& Drink(const std::string& tag, const std::string& name = "ColdDrink",
                        const engine::Vector3& size = {1, 1, 1});
  // A counter with its standing spot and two drink slots, and a customer owing `order`.
  SelectableItem& Counter(CustomerNPC::Order order, const std::string& name = "Counter");
  // A pizza carried in the hands, of any stage, as the kitchen makes them.
  engine::GameObject& HeldPizza(Pizza::pizzaState state);

  // Aiming and pressing, as the aim component and the player do it.
  void Aim(SelectableItem& item);
  void AimAway();
  // Presses the button the aimed item bound; fails the test if it is not shown.
  void Tap(Press button);
  // Aims at the item and presses whichever button it shows.
  void Use(SelectableItem& item);
  bool Shown(Press button) const;

  // Time.
  void Frames(int count);
  void Seconds(double seconds);

  // What happened.
  int PlaysOf(const std::string& clip);
  int Refusals() { return PlaysOf("notSelected"); }
  void ClearPlays();

  engine::Button& ButtonOf(Press button) const;
  PizzaPan& PanOf(SelectableItem& item) { return *item.GetComponent<PizzaPan>(); }
  Oven& OvenOf(SelectableItem& item) { return *item.GetComponent<Oven>(); }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  engine::World world;
  PlayerPreferenceManager& preferences;
  engine::RecordingAudioDevice& device;
  ::test::LogCapture log;

  RecordingAdsManager* ads = nullptr;
  GamePLayManager* registry = nullptr;
  TutorialArrow* tutorial = nullptr;
  PizzaHolder* hands = nullptr;
  engine::GameObject* myPan = nullptr;
  engine::GameObject* adIcon = nullptr;
  engine::Button* skipOvenButton = nullptr;
  CustomerNPC* customer = nullptr;

 private:
  engine::Button& MakeButton(const std::string& name);
  engine::GameObject& StageVisual(engine::Transform& pan, const std::string& name,
                                  Pizza::pizzaState state, bool shown);
  SelectableItem& AddItem(engine::ObjectBuilder& builder, ItemType type);

  SelectableItem* aimed_ = nullptr;
  int built_ = 0;
};

}  // namespace game::test
