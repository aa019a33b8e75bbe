/*
 * Opens the rating panel on enabling when three conditions hold together: the promotion is marked
 * isReview, rateUsManager reports no rating yet, and a panel is assigned.
 */
#include "shell/PromoAdsRemove.h"

#include <limits>

#include "engine/core/FieldVisitor.h"
#include "shell/rateUsManager.h"

namespace game {

void PromoAdsRemove::OnEnable() {
  if (isReview && rateUsManager::NotRatedYet() && ReviewPanel) ReviewPanel->SetActive(true);
}

void PromoAdsRemove::SetCountToMax() { showCount = std::numeric_limits<int>::max(); }

void PromoAdsRemove::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("showCount", showCount);
  inspector.Field("ReviewPanel", ReviewPanel);
  inspector.Field("RateUs", RateUs);
  inspector.Field("isReview", isReview);
}

}  // namespace game
