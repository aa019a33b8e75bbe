#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// The rating panel's five stars. A rating of 3 or more (as a star's value counts, the
// first star being 0) sends the player to the store's review dialog once per install;
// a lower one only closes the panel and brings back an app-open ad. Either way the player
// counts as having rated, and the game gets its speed and sound back.
class ReviewHandling final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Hand;         // the pointing hint
  engine::Ref<engine::GameObject> ReviewPannel;  // the panel itself
  std::vector<engine::Ref<engine::GameObject>> AllStars;  // first star first

  static constexpr float kCloseDelay = 0.5f;

  // The rating: lights the stars up to `fillAmount` and decides where the player goes.
  void FillStars(float fillAmount);
  void ShowReview();
  void LetterClick();
  // Logs the star's analytics event, named per button.
  void starClick(std::string_view name);

  // The panel's own buttons on a desktop: a star picks the rating (lighting it and those
  // before it), the submit button gives it, and "later" closes the panel unrated.
  void ChooseStars(int stars);
  void SubmitChosen();
  void Later();
  int chosenStars() const { return chosenStars_; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void LightStars(float fillAmount);
  void CloseAndResume();
  engine::Routine HidePanelAfterDelay();

  int chosenStars_ = 0;
};

}  // namespace game
