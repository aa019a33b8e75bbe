/*
 * Keeps one rating manager for the run and opens its panel while the stored status is 0. Awake
 * registers only for such a player, and activeRateUs checks again, since a rating may be stored in
 * between. The slowed time and the muted sound last until other code sets them back.
 */
#include "shell/rateUsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/RatingKeys.h"

namespace game {
bool rateUsManager::NotRatedYet() {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  // A missing key reads as 0, so a new player counts as not rated.
  return preferences && preferences->prefs().GetInt(kRateUsStatusKey, 0) == 0;
}

rateUsManager* rateUsManager::instance() { return Services::RateUs(); }

void rateUsManager::Awake() {
  if (!NotRatedYet()) return;
  if (instance() && instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
}

void rateUsManager::activeRateUs() {
  if (!NotRatedYet()) return;
  if (rateUsObject) rateUsObject->SetActive(true);
  world().time().SetTimeScale(kPanelTimeScale);
  engine::AudioListener::SetVolume(world(), 0);
}

void rateUsManager::Describe(engine::FieldVisitor& inspector) { inspector.Field("rateUsObject", rateUsObject); }

}  // namespace game
