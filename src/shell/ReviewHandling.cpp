/*
 * Turns a picked star into a stored rating, a next step and a closed panel. ChooseStars only
 * remembers and previews the pick; SubmitChosen hands it to FillStars, which marks the player as
 * rated and continues with ShowReview or an app-open ad. Picks count from 1 and fill amounts from
 * 0, hence the subtractions of 1 between them.
 */
#include "shell/ReviewHandling.h"

#include "ads/AdsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "sdk/analytics/Analytics.h"
#include "shell/InAppReviewManager.h"
#include "shell/RatingKeys.h"

namespace game {
namespace {

// Compared with the zero-based fill amount: picking 4 stars gives 3 and reaches the review,
// picking 3 gives 2 and does not.
constexpr float kReviewThreshold = 3;

// Null when no preferences service is registered; callers then skip storing.
engine::PlayerPrefs* Prefs() {
  PlayerPreferenceManager* preferences = Services::Preferences();
  return preferences ? &preferences->prefs() : nullptr;
}

}  // namespace

void ReviewHandling::FillStars(float fillAmount) {
  LightStars(fillAmount);
  if (fillAmount >= kReviewThreshold) {
    if (engine::PlayerPrefs* prefs = Prefs()) prefs->SetInt(kRateUsStatusKey, kRated);
    ShowReview();
  } else {
    LetterClick();
    if (AdsManager* ads = Services::Ads()) ads->ShowAppOpenWithMediation();
  }
  CloseAndResume();
}

void ReviewHandling::ShowReview() {
  InAppReviewManager* review = InAppReviewManager::Instance();
  engine::PlayerPrefs* prefs = Prefs();
  // Without preferences the dialog is not requested at all, as nothing could remember that it was.
  if (!review || !prefs || prefs->GetInt(kReviewShownKey, 0) != 0) return;
  review->RequestReview();
  prefs->SetInt(kReviewShownKey, 1);
}

void ReviewHandling::LetterClick() {
  // The same mark as for a high rating, since readers only test for 0.
  if (engine::PlayerPrefs* prefs = Prefs()) prefs->SetInt(kRateUsStatusKey, kRated);
}

void ReviewHandling::starClick(std::string_view name) {
  if (sdk::EventAnalytics* analytics = Services::Outside().eventAnalytics) analytics->LogEvent(name);
}

void ReviewHandling::ChooseStars(int stars) {
  chosenStars_ = stars;
  LightStars(float(stars - 1));
}

// Nothing is given before a star is picked.
void ReviewHandling::SubmitChosen() {
  if (chosenStars_ > 0) FillStars(float(chosenStars_ - 1));
}

// Hides the panel at once and stores nothing, so the player still counts as unrated.
void ReviewHandling::Later() {
  if (ReviewPannel) ReviewPannel->SetActive(false);
  if (Hand) Hand->SetActive(false);
  engine::AudioListener::SetVolume(world(), 1);
  world().time().SetTimeScale(1);
}

void ReviewHandling::LightStars(float fillAmount) {
  // The comparison includes fillAmount itself: 2 lights indices 0, 1 and 2. The size check comes
  // first and caps larger amounts.
  for (std::size_t index = 0; index < AllStars.size() && float(index) <= fillAmount; ++index) {
    if (AllStars[index]) AllStars[index]->SetActive(true);
  }
}

// Undoes what opening the panel did; the panel itself goes a moment later, so the lit
// stars are seen.
void ReviewHandling::CloseAndResume() {
  StartCoroutine(HidePanelAfterDelay());
  if (Hand) Hand->SetActive(false);
  engine::AudioListener::SetVolume(world(), 1);
  world().time().SetTimeScale(1);
}

engine::Routine ReviewHandling::HidePanelAfterDelay() {
  co_await engine::WaitForSeconds{kCloseDelay};
  if (ReviewPannel) ReviewPannel->SetActive(false);
}

void ReviewHandling::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("Hand", Hand);
  inspector.Field("ReviewPannel", ReviewPannel);
  inspector.Field("AllStars", AllStars);
}

}  // namespace game
