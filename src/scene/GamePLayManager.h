#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class NPCSpawner;
class TutorialArrow;
class orderdata;

// The game scene's controller and its registry: every component of the scene reaches the
// shared buttons, the tutorial arrow, the spawner and the order panel set-up through
// `instance`. It plays the shop's music and runs the opening (the cut scene on the very
// first launch, then the offer panel with its medium rectangle unless ads are removed), the
// rating prompt, the automatic interstitials with their countdown, the double reward after
// each served order and the skip-oven button while a pizza bakes.
class GamePLayManager : public engine::Behaviour {
 public:
  // The first live controller of the scene, as the services door holds it; a second one
  // stays unregistered.
  static GamePLayManager* instance();

  // The three action buttons shared by every kitchen item.
  engine::Ref<engine::Button> taskButton;
  engine::Ref<engine::Button> pickButton;
  engine::Ref<engine::Button> dropButton;
  // Shown while the player carries a pizza.
  engine::Ref<engine::GameObject> myPan;
  engine::Ref<TutorialArrow> tutorialArrow;
  // The order panel template each customer copies and the container that holds the copies.
  engine::Ref<orderdata> orderPanelPrefab;
  engine::Ref<engine::Transform> orderPanelParent;
  // The countdown before an automatic interstitial.
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::GameObject> timerParent;
  // Shown beside an action button when the action costs a rewarded ad.
  engine::Ref<engine::GameObject> adIcon;
  // The scene's own button; no code reads it.
  engine::Ref<engine::GameObject> buyButton;

 private:
  engine::RoutineHandle autoAdCoroutine_;

 public:
  engine::Ref<NPCSpawner> spawner;
  // Read by the scene's opening once the ads can show their offer: the game view shown and
  // the camera hidden when ads are removed, the offer panel otherwise, and the interface
  // shown when the cut scene was seen before.
  engine::Ref<engine::GameObject> gamePlay;
  engine::Ref<engine::GameObject> removeAdsPanel;
  engine::Ref<engine::GameObject> camera;
  engine::Ref<engine::GameObject> canvas;
  // The double-reward button, offered for a while after each served order.
  engine::Ref<engine::GameObject> pizzaClaimButton;
  engine::Ref<engine::Button> SkipOvenTimeButton;
  // The opening cut scene of the first launch; read by the scene's opening.
  engine::Ref<engine::GameObject> CutScene;
  float waitTime = 0;  // seconds left before the next automatic interstitial

  static constexpr float kDoubleButtonSeconds = 8;
  static constexpr float kSkipOvenButtonSeconds = 10;
  static constexpr int kDoubleRewardCoins = 40;
  static constexpr float kCutSceneSeconds = 17;
  static constexpr float kRateUsPromptSeconds = 32;
  static constexpr float kSlowTimeScale = 0.01f;

  void Awake() override;
  void Start() override;

  // The opening.
  void ActivateCutScene();
  void DisableCutScene();
  void ShowRemoveAdPanel();

  void ShowDoubleButton();
  engine::Routine ShowDoubleButtonForTime();
  // Bound to the double-reward button: the reward comes only with a watched rewarded ad.
  void GetDoubleReward();
  void GetReward();

  void ShowSkipOvenButton();
  engine::Routine ShowSkipOvenTimeButtonForTime();
  // Starts the automatic-interstitial wait over.
  void ResetAutoAdTimer();

  // One store review request, and one rating prompt, per install.
  void ShowReviewPanel();
  void Active_RateUs();

  // Handlers bound to the scene's buttons.
  void ClickButton();
  void ReloadScene();
  void ShowInterstitialAdWithLoading();
  void ShowTopBannerWithMediation();
  void ShowBigBannerWithMediation();
  void HideAllBanners();
  void timeDown();
  void timeUP();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  engine::Routine AutoShowInterstitialAd();
  float AutoAdWait() const;
  void ShowCountdown(int secondsLeft) const;
  void ShowTimerParent(bool shown) const;
};

}  // namespace game
