#include "shell/PromoAdsRemove.h"

#include <limits>

#include "engine/core/FieldVisitor.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/RatingKeys.h"

namespace game {
namespace {

bool NotRatedYet() {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  return preferences && preferences->prefs().GetInt(kRateUsStatusKey, 0) == 0;
}

}  // namespace

void PromoAdsRemove::OnEnable() {
  if (isReview && NotRatedYet() && ReviewPanel) ReviewPanel->SetActive(true);
}

void PromoAdsRemove::SetCountToMax() { showCount = std::numeric_limits<int>::max(); }

void PromoAdsRemove::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("showCount", showCount);
  inspector.Field("ReviewPanel", ReviewPanel);
  inspector.Field("RateUs", RateUs);
  inspector.Field("isReview", isReview);
}

}  // namespace game
