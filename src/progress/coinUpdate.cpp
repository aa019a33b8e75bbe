#include "progress/coinUpdate.h"

#include <string>

#include "engine/core/World.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

void coinUpdate::OnEnable() {
  auto* preferences = world().GetService<PlayerPreferenceManager>();
  if (!preferences) return;
  subscription_ = preferences->SubscribeOnCoinsChanged([this] { UpgradeCoinText(); });
  UpgradeCoinText();
}

void coinUpdate::OnDisable() {
  auto* preferences = world().GetService<PlayerPreferenceManager>();
  if (preferences && subscription_ != 0) preferences->UnsubscribeOnCoinsChanged(subscription_);
  subscription_ = 0;
}

void coinUpdate::UpgradeCoinText() {
  auto* preferences = world().GetService<PlayerPreferenceManager>();
  if (preferences && cointxt) cointxt->text = std::to_string(preferences->Coins());
}

void coinUpdate::Describe(engine::FieldVisitor& inspector) { inspector.Field("cointxt", cointxt); }

}  // namespace game
