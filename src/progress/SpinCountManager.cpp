/*
 * Keeps a count of wheel spins in the shared preference store and reads it afresh when needed,
 * with no copy in the object. Changes go through one store-and-save helper and then a redraw,
 * which shows either the spin button or the ad button depending on the count. Other code reaches
 * the object through a static reference set in Awake, so it must have woken before it is asked
 * for.
 */
#include "progress/SpinCountManager.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

SpinCountManager* SpinCountManager::Instance() { return instance_.Get(); }

void SpinCountManager::Awake() {
  // The first to wake keeps the slot; a later one can take it once the reference has emptied.
  if (!instance_) instance_ = *this;
}

void SpinCountManager::Start() {
  PlayerPreferenceManager* preferences = Preferences();
  // Tests for the key, not for a count of 0, so a player who has used up the spins is not given
  // startingSpins again.
  if (preferences && !preferences->prefs().HasKey(SPIN_KEY)) StoreSpins(startingSpins);
  UpdateUI();
}

// Asks the services directly, without the warning that Preferences() logs, and reports 0 when
// there are none, so CanSpin says no.
int SpinCountManager::GetSpins() const {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  return preferences ? preferences->prefs().GetInt(SPIN_KEY, 0) : 0;
}

bool SpinCountManager::CanSpin() const { return GetSpins() > 0; }

void SpinCountManager::UseSpin() {
  const int spins = GetSpins();
  if (spins <= 0) return;
  StoreSpins(spins - 1);
  UpdateUI();
}

void SpinCountManager::AddSpins(int amount) {
  StoreSpins(GetSpins() + amount);
  UpdateUI();
}

void SpinCountManager::WatchAdToGetSpin() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowRewardedWithMediation([manager = engine::Ref<SpinCountManager>(*this)] {
      if (manager) manager->GetOneSpin();
    });
  }
}

void SpinCountManager::GetOneSpin() { AddSpins(1); }

void SpinCountManager::UpdateUI() {
  const int spins = GetSpins();
  if (spinCountText) spinCountText->text = fmt::format("Spins: {}", spins);
  if (spinButton) spinButton->SetActive(spins > 0);
  if (watchAdButton) watchAdButton->SetActive(spins <= 0);
}

void SpinCountManager::StoreSpins(int spins) {
  PlayerPreferenceManager* preferences = Preferences();
  if (!preferences) return;
  preferences->prefs().SetInt(SPIN_KEY, spins);
  preferences->prefs().Save();
}

PlayerPreferenceManager* SpinCountManager::Preferences() const {
  PlayerPreferenceManager* preferences = Services::Preferences();
  if (!preferences) {
    engine::Log::Warning(fmt::format(
        "SpinCountManager on \"{}\": no player preferences; the spins are not stored",
        gameObject().Path()));
  }
  return preferences;
}

void SpinCountManager::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("startingSpins", startingSpins);
  inspector.Field("spinCountText", spinCountText);
  inspector.Field("spinButton", spinButton);
  inspector.Field("watchAdButton", watchAdButton);
}

}  // namespace game
