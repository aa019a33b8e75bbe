/*
 * Turns elapsed game time into the fill of a bar and asks for the next scene once it is full.
 * Start zeroes the bar, the timer and both flags; Update calls Fill until the fill reaches 1, and
 * a later frame sends the load. The ad calls are skipped without an ads manager.
 */
#include "shell/SplashScene.h"

#include <fmt/format.h>

#include <cmath>

#include "ads/AdsManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/Services.h"

namespace game {
namespace {

// The splash's own rounding: halves away from zero.
std::string Percent(float fill) { return fmt::format("{}%", std::lround(fill * 100)); }

}  // namespace

void SplashScene::Start() {
  AdsManager* ads = Services::Ads();
  if (ads && !dataFetching) {
    ads->ShowTopBannerWithMediation();
    ads->ShowMediumRect();
  }
  if (fillBar) fillBar->SetFillAmount(0);
  if (fillBarText) fillBarText->text = "0%";
  timer = 0;
  oneTime = false;
  once = false;
}

void SplashScene::Update() {
  if (!fillBar) return;
  if (fillBar->fillAmount() < 1) {
    Fill();
  } else if (!once) {
    world().scenes().LoadScene(NextScene);
    once = true;
  }
}

void SplashScene::Fill() {
  timer += world().time().deltaTime();
  // With the default 15 seconds, 6 seconds on the timer give a fill of 0.4 and the text 40%.
  fillBar->SetFillAmount(timer / loadingDuration);
  if (fillBarText) fillBarText->text = Percent(fillBar->fillAmount());
  if (fillBar->fillAmount() > kAppOpenFill && !oneTime) {
    AdsManager* ads = Services::Ads();
    if (!dataFetching && ads) ads->ShowAdMobAppOpenAtStart();
    // Set even when no ad was asked for, so an ads manager that appears later gets no request.
    oneTime = true;
  }
}

void SplashScene::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("fillBar", fillBar);
  inspector.Field("fillBarText", fillBarText);
  inspector.Field("loadingDuration", loadingDuration);
  inspector.Field("timer", timer);
  inspector.Field("oneTime", oneTime);
  inspector.Field("once", once);
  inspector.Field("dataFetching", dataFetching);
  inspector.Field("NextScene", NextScene);
}

}  // namespace game
