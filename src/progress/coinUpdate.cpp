/*
 * Keeps a text label equal to the coin balance by subscribing while enabled and rewriting the
 * whole label on a change.
 */
#include "progress/coinUpdate.h"

#include <string>

#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

void coinUpdate::OnEnable() {
  auto* preferences = Services::Preferences();
  if (!preferences) return;
  subscription_ = preferences->SubscribeOnCoinsChanged([this] { UpgradeCoinText(); });
  // Shows the current balance at once, without waiting for a change.
  UpgradeCoinText();
}

void coinUpdate::OnDisable() {
  auto* preferences = Services::Preferences();
  // Zero means no subscription is held.
  if (preferences && subscription_ != 0) preferences->UnsubscribeOnCoinsChanged(subscription_);
  subscription_ = 0;
}

void coinUpdate::UpgradeCoinText() {
  auto* preferences = Services::Preferences();
  if (preferences && cointxt) cointxt->text = std::to_string(preferences->Coins());
}

void coinUpdate::Describe(engine::FieldVisitor& inspector) { inspector.Field("cointxt", cointxt); }

}  // namespace game
