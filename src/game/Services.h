#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class HttpClient;
}  // namespace engine

namespace sdk {
class AdMob;
class Attribution;
class ConsentService;
class EventAnalytics;
class MaxSdk;
class ProgressAnalytics;
class RemoteConfig;
class StoreReview;
}  // namespace sdk

namespace game {

class AdsManager;
class FireBase_Event;
class FirebaseData;
class GamePLayManager;
class InAppReviewManager;
class MyFirebase;
class PizzaHelperSystem;
class PizzaHolder;
class PlayerPreferenceManager;
class rateUsManager;
class SessionTracker;
class SoundManager;
class TutorialArrow;

// The outside services the program starts for the whole run. Each may be missing: a test,
// or a run that does without one, simply finds none.
struct OutsideServices {
  engine::HttpClient* http = nullptr;
  sdk::RemoteConfig* remoteConfig = nullptr;
  sdk::EventAnalytics* eventAnalytics = nullptr;
  sdk::ProgressAnalytics* progressAnalytics = nullptr;
  sdk::Attribution* attribution = nullptr;
  // The two ad networks and the privacy consent service.
  sdk::AdMob* adMob = nullptr;
  sdk::MaxSdk* max = nullptr;
  sdk::ConsentService* consent = nullptr;
  // The store's review dialog.
  sdk::StoreReview* storeReview = nullptr;
  // Where the remote values' start-up asks whether the network is there (a HEAD request);
  // empty when the run has no remote document, so there is nothing to ask.
  std::string reachabilityUrl;
  // The attribution service's application key, from the settings: a credential, never
  // written to the log or shown.
  std::string attributionAppKey;
};

// The one door through which the game reaches the services shared by a whole run: the
// scene registry, the hands, the tutorial, the helper arrow, sound, preferences, ads,
// remote values and their start-up, the launch count, the analytics front, the rating
// prompt and the review flow, and the outside services.
//
// Each slot is a weak reference: it reads empty before its service is installed and again
// once the service dies, so a scene or a test that does without one simply finds none.
// Who installs what, and whether a later copy replaces the first, is the service's own
// rule (the managers install themselves as they wake); this door only keeps the slots.
class Services {
 public:
  Services() = delete;

  static GamePLayManager* Registry();
  // The registry's tutorial arrow: the scene has one tutorial, and the registry names it.
  static TutorialArrow* Tutorial();
  static PizzaHolder* Hands();
  // The kitchen's helper arrow, when the scene has one.
  static PizzaHelperSystem* Helper();
  static SoundManager* Sound();
  static PlayerPreferenceManager* Preferences();
  static AdsManager* Ads();
  static FirebaseData* RemoteValues();
  static MyFirebase* RemoteStartUp();
  static SessionTracker* Sessions();
  // The game's front to the two analytics services.
  static FireBase_Event* Analytics();
  // The rating prompt, while the player has not rated, and the store's review flow.
  static rateUsManager* RateUs();
  static InAppReviewManager* Review();
  static const OutsideServices& Outside();

  // Each puts its service into its slot, replacing the one there, and hands it back.
  static GamePLayManager& Install(GamePLayManager& registry);
  static PizzaHolder& Install(PizzaHolder& hands);
  static PizzaHelperSystem& Install(PizzaHelperSystem& helper);
  static SoundManager& Install(SoundManager& sound);
  static PlayerPreferenceManager& Install(PlayerPreferenceManager& preferences);
  static AdsManager& Install(AdsManager& ads);
  static FirebaseData& Install(FirebaseData& remoteValues);
  static MyFirebase& Install(MyFirebase& remoteStartUp);
  static SessionTracker& Install(SessionTracker& sessions);
  static FireBase_Event& Install(FireBase_Event& analytics);
  static rateUsManager& Install(rateUsManager& rateUs);
  static InAppReviewManager& Install(InAppReviewManager& review);
  // The program's, before the first scene; it installs an empty set before they go.
  static void Install(const OutsideServices& outside);

  // Empties every slot, so a test starts as a fresh run does whatever ran before it.
  static void ResetForTests();

 private:
  static inline engine::Ref<GamePLayManager> registry_;
  static inline engine::Ref<PizzaHolder> hands_;
  static inline engine::Ref<PizzaHelperSystem> helper_;
  static inline engine::Ref<SoundManager> sound_;
  static inline engine::Ref<PlayerPreferenceManager> preferences_;
  static inline engine::Ref<AdsManager> ads_;
  static inline engine::Ref<FirebaseData> remoteValues_;
  static inline engine::Ref<MyFirebase> remoteStartUp_;
  static inline engine::Ref<SessionTracker> sessions_;
  static inline engine::Ref<FireBase_Event> analytics_;
  static inline engine::Ref<rateUsManager> rateUs_;
  static inline engine::Ref<InAppReviewManager> review_;
  static inline OutsideServices outside_;
};

}  // namespace game
