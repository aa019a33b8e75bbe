/*
 * Tells whether a full-screen ad is up and builds a wait on it.
 */
#include "autoplay/AdsOnScreen.h"

#include "ads/AdsManager.h"
#include "engine/core/World.h"

namespace autoplay {

bool AFullScreenAdIsUp() {
  const game::AdsManager* ads = game::AdsManager::Instance();
  return ads && ads->FullScreenAdOnScreen();
}

engine::WaitWhile WhileAFullScreenAdIsUp(const engine::World& world, float patience) {
  // Fixed at the call: at 40 s with a patience of 120, the wait gives up at 160.
  const float until = world.time().unscaledTime() + patience;
  return {[&world, until] { return AFullScreenAdIsUp() && world.time().unscaledTime() < until; }};
}

}  // namespace autoplay
