/*
 * Turns earned rewarded ads into ad removal. Start loads the saved count, the watch button asks
 * the ads manager for an ad, and the earned-reward callback adds one, saves and redraws the label.
 * With five ads required, the fifth sets the count back to 0 before it is saved, so the next
 * launch starts from nothing. Without preferences the count lives only as long as the object.
 */
#include "ads/AdRewardManager.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {
namespace {

engine::PlayerPrefs* Prefs() {
  PlayerPreferenceManager* preferences = Services::Preferences();
  return preferences ? &preferences->prefs() : nullptr;
}

}  // namespace

void AdRewardManager::Start() {
  const engine::PlayerPrefs* prefs = Prefs();
  adsWatched = prefs ? prefs->GetInt(AdsWatchedKey, 0) : 0;
  UpdateText();
}

void AdRewardManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("adsRequired", adsRequired);
  inspector.Field("panel", panel);
  inspector.Field("watchAdText", watchAdText);
  inspector.Field("adsWatched", adsWatched);
}

void AdRewardManager::UpdateText() {
  if (watchAdText) watchAdText->text = fmt::format("Watch Ad {}/{}", adsWatched, adsRequired);
}

void AdRewardManager::OnAdWatchedComplete() {
  AdsManager* ads = Services::Ads();
  if (!ads) return;
  // The reward may arrive after this panel is gone, so the callback tests its reference first.
  engine::Ref<AdRewardManager> self(this);
  ads->ShowRewardedWithMediation([self] {
    if (self) self->getadd();
  });
}

void AdRewardManager::getadd() {
  ++adsWatched;
  if (adsWatched >= adsRequired) {
    adsWatched = 0;
    GiveReward();
  }
  if (engine::PlayerPrefs* prefs = Prefs()) prefs->SetInt(AdsWatchedKey, adsWatched);
  UpdateText();
}

void AdRewardManager::GiveReward() {
  engine::Log::Info("🎉 Reward Mil Gaya!");
  if (AdsManager* ads = Services::Ads()) ads->RemoveADs();
  if (panel) panel->SetActive(false);
}

}  // namespace game
