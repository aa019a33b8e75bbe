/*
 * Keeps one static slot per shared service and hands out plain pointers from them. A service puts
 * itself in through an Install overload, picked by the argument's type, and callers fetch it
 * through the matching getter, testing for null because a slot may be empty or its service gone.
 * The tutorial arrow has no slot and is reached through the registry, while the outside services
 * are stored together as one copied set.
 */
#include "game/Services.h"

#include "ads/AdsManager.h"
#include "guidance/PizzaHelperSystem.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/PizzaHolder.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FireBase_Event.h"
#include "remote/FirebaseData.h"
#include "remote/MyFirebase.h"
#include "scene/GamePLayManager.h"
#include "shell/InAppReviewManager.h"
#include "shell/SessionTracker.h"
#include "shell/SoundManager.h"
#include "shell/rateUsManager.h"

namespace game {

GamePLayManager* Services::Registry() { return registry_.Get(); }

PizzaHolder* Services::Hands() { return hands_.Get(); }

PizzaHelperSystem* Services::Helper() { return helper_.Get(); }

SoundManager* Services::Sound() { return sound_.Get(); }

PlayerPreferenceManager* Services::Preferences() { return preferences_.Get(); }

AdsManager* Services::Ads() { return ads_.Get(); }

FirebaseData* Services::RemoteValues() { return remoteValues_.Get(); }

MyFirebase* Services::RemoteStartUp() { return remoteStartUp_.Get(); }

SessionTracker* Services::Sessions() { return sessions_.Get(); }

FireBase_Event* Services::Analytics() { return analytics_.Get(); }

rateUsManager* Services::RateUs() { return rateUs_.Get(); }

InAppReviewManager* Services::Review() { return review_.Get(); }

const OutsideServices& Services::Outside() { return outside_; }

// Replaces the whole set, so a field the caller leaves out becomes null or empty instead of
// keeping its earlier value. The pointers inside are plain ones and do not turn null when their
// services die, unlike the slots.
void Services::Install(const OutsideServices& outside) { outside_ = outside; }

TutorialArrow* Services::Tutorial() {
  const GamePLayManager* registry = Registry();
  // Null both without a registry and when the registry names no arrow. Installing another registry
  // therefore changes the tutorial too.
  return registry ? registry->tutorialArrow.Get() : nullptr;
}

GamePLayManager& Services::Install(GamePLayManager& registry) {
  // Replaces without asking, here and in the overloads below; a service that wants the first copy
  // to stay must look at its getter before it installs itself.
  registry_ = registry;
  return registry;
}

PizzaHolder& Services::Install(PizzaHolder& hands) {
  hands_ = hands;
  return hands;
}

PizzaHelperSystem& Services::Install(PizzaHelperSystem& helper) {
  helper_ = helper;
  return helper;
}

SoundManager& Services::Install(SoundManager& sound) {
  sound_ = sound;
  return sound;
}

PlayerPreferenceManager& Services::Install(PlayerPreferenceManager& preferences) {
  preferences_ = preferences;
  return preferences;
}

AdsManager& Services::Install(AdsManager& ads) {
  ads_ = ads;
  return ads;
}

FirebaseData& Services::Install(FirebaseData& remoteValues) {
  remoteValues_ = remoteValues;
  return remoteValues;
}

MyFirebase& Services::Install(MyFirebase& remoteStartUp) {
  remoteStartUp_ = remoteStartUp;
  return remoteStartUp;
}

SessionTracker& Services::Install(SessionTracker& sessions) {
  sessions_ = sessions;
  return sessions;
}

FireBase_Event& Services::Install(FireBase_Event& analytics) {
  analytics_ = analytics;
  return analytics;
}

rateUsManager& Services::Install(rateUsManager& rateUs) {
  rateUs_ = rateUs;
  return rateUs;
}

InAppReviewManager& Services::Install(InAppReviewManager& review) {
  review_ = review;
  return review;
}

void Services::ResetForTests() {
  // Only the references are dropped; the objects themselves are not destroyed here. A new slot
  // needs its own line in this list, or it would carry over from one test to the next.
  registry_ = nullptr;
  hands_ = nullptr;
  helper_ = nullptr;
  sound_ = nullptr;
  preferences_ = nullptr;
  ads_ = nullptr;
  remoteValues_ = nullptr;
  remoteStartUp_ = nullptr;
  sessions_ = nullptr;
  // A fresh run has not counted its launch yet.
  SessionTracker::entryTrackedThisSession = false;
  analytics_ = nullptr;
  rateUs_ = nullptr;
  review_ = nullptr;
  outside_ = {};
}

}  // namespace game
