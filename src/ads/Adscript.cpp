/*
 * The button handlers look up a service at the moment of the call and skip the work when it is
 * absent. The rewarded ad is the one path that finishes later: it leaves a callback with the ads
 * manager, and the coins are added when that runs. Start and RemoveAd share one helper, which
 * reads the ads-removed state afresh.
 */
#include "ads/Adscript.h"

#include "ads/AdsManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "remote/FirebaseData.h"
#include "shell/GameSounds.h"
#include "shell/SessionTracker.h"
#include "shell/SoundManager.h"

namespace game {

void Adscript::Start() {
  checkClaim();
  SetButtonWithPLayerPref(removeAdButton.Get());
}

void Adscript::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("removeAdButton", removeAdButton);
  inspector.Field("claimpanel", claimpanel);
}

// A reward waits when the calendar's next day can be claimed.
void Adscript::checkClaim() {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  if (preferences && preferences->CanClaimDailyReward() && claimpanel) claimpanel->SetActive(true);
}

void Adscript::SetButtonWithPLayerPref(engine::GameObject* button) {
  const AdsManager* ads = Services::Ads();
  if (button && ads && ads->AreAdsRemoved()) button->SetActive(false);
}

void Adscript::GetCashAfterRewardedVideo() {
  AdsManager* ads = Services::Ads();
  if (!ads) return;
  // The reward can arrive long after this call, so the callback checks the Ref first: if this
  // component is gone by then, no coins are added. With no ad ready, the manager drops the
  // callback unrun.
  engine::Ref<Adscript> self(this);
  ads->ShowRewardedWithMediation([self] {
    if (self) self->GetCash();
  });
}

void Adscript::GetCash() {
  if (PlayerPreferenceManager* preferences = Services::Preferences()) preferences->AddCoins(kCashReward);
}

void Adscript::RemoveAd() {
  if (AdsManager* ads = Services::Ads()) ads->RemoveADs();
  // Must follow RemoveADs: the helper hides the button only if AreAdsRemoved already answers true.
  SetButtonWithPLayerPref(removeAdButton.Get());
}

void Adscript::ShowInterstitialAdWithLoading() {
  if (AdsManager* ads = Services::Ads()) ads->ShowInterstitialWithMediation();
}

bool Adscript::IsShowConsectiveAd() const {
  const FirebaseData* remote = FirebaseData::Instance();
  if (!remote) return false;
  const SessionTracker* sessions = SessionTracker::Instance();
  // Without a tracker the remote rule is asked about entry 1; without remote data the answer above
  // is no.
  return remote->showConsectiveAd(sessions ? sessions->EntryCount() : 1);
}

void Adscript::ShowConsectiveAd() {
  AdsManager* ads = Services::Ads();
  if (ads && IsShowConsectiveAd()) ads->ShowOnlyMaxInterstitial();
}

void Adscript::ShowTopBannerWithMediation() {
  if (AdsManager* ads = Services::Ads()) ads->ShowTopBannerWithMediation();
}

void Adscript::ShowBigBannerWithMediation() {
  // The big banner is the manager's medium rectangle.
  if (AdsManager* ads = Services::Ads()) ads->ShowMediumRect();
}

void Adscript::HideAllBanners() {
  if (AdsManager* ads = Services::Ads()) ads->HideAllBanners();
}

void Adscript::ClickButton() {
  if (SoundManager* sound = Services::Sound()) sound->PlayButtonSound(GameSounds::buttonClick);
}

void Adscript::quitGame() { world().Quit(); }

}  // namespace game
