/*
 * Builds a card of five star buttons over the scenes and finds it again for other code.
 * BuildRatingPrompt makes the panel under a "RateUs" object and gives it to the manager there,
 * whose presence later stops a second build. The buttons keep no state of their own: their clicks
 * go to the one ReviewHandling on the panel, which also holds the lit faces in star order.
 * RatingPanel can find a panel in the same build only after BuildRatingPrompt has run.
 */
#include "scenes/RatingPrompt.h"

#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "scenes/ScreenPieces.h"
#include "shell/RatingKeys.h"
#include "shell/ReviewHandling.h"
#include "shell/rateUsManager.h"

namespace scenes {
namespace {

// Over the shop's interface and its countdown, under the update panel.
constexpr int kSortingOrder = 60;
constexpr int kStars = 5;
constexpr float kStarSize = 84;
constexpr float kStarGap = 20;

const engine::Color kStarUnlit = NightColour(0.30f, 0.28f, 0.36f);
const engine::Color kStarLit = NightColour(1.00f, 0.80f, 0.15f);
const engine::Color kLaterColour = NightColour(0.30f, 0.30f, 0.36f);

// Without a preference manager the answer is false, so the prompt is still built. A missing key
// reads as 0, and any other value counts as rated.
bool AlreadyRated() {
  const game::PlayerPreferenceManager* preferences = game::Services::Preferences();
  return preferences && preferences->prefs().GetInt(game::kRateUsStatusKey, 0) != 0;
}

// A star is a button with its lit face on top, shown once the rating reaches it.
void BuildStar(engine::World& world, game::ReviewHandling& stars, engine::Transform& row, int number) {
  // Centres the row on x = 0. The step is 84 + 20 = 104, so star 1 sits at (0 - 2) * 104 = -208,
  // star 3 at 0 and star 5 at 208. Dividing by 2.0f keeps the half step an even number of stars
  // would need.
  const float x = (number - 1 - (kStars - 1) / 2.0f) * (kStarSize + kStarGap);
  engine::Button& button = CaptionedButton(world, "RateStar" + std::to_string(number), row,
                                           {kScreenCentre, {x, 0}, {kStarSize, kStarSize}}, kStarUnlit,
                                           std::to_string(number), 34);
  // The lit face covers the button's own number, hence the second one on it. Neither takes
  // pointers, so a click on a lit star still reaches the button.
  engine::GameObject& lit = ScreenFill(world, "Lit", button.transform());
  Paint(lit, kStarLit).sprite = "button";
  Caption(ScreenFill(world, "Number", lit.transform()), std::to_string(number), 34, engine::TextAnchor::MiddleCenter,
          NightColour(0.25f, 0.12f, 0.02f));
  lit.SetActive(false);
  // Stars are built from 1 upwards, so the lit face of star n is entry n - 1. Building them in
  // another order would break that match.
  stars.AllStars.emplace_back(&lit);
  button.onClick.AddPersistentListener<game::ReviewHandling>(
      stars, [number](game::ReviewHandling& handling) { handling.ChooseStars(number); });
}

engine::GameObject& BuildPanel(engine::World& world, engine::Transform& parent) {
  engine::Canvas& canvas = ScreenCanvas(world, "RatePanel", kSortingOrder, &parent);
  engine::GameObject& panel = canvas.gameObject();
  // The backdrop dims the game and takes every pointer meant for it.
  Paint(ScreenFill(world, "Backdrop", panel.transform()), NightColour(0, 0, 0, 0.55f), true);
  engine::GameObject& card = ScreenArea(world, "Card", panel.transform(), {kScreenCentre, {0, 0}, {640, 400}});
  Paint(card, kPanelGlass);
  Caption(ScreenArea(world, "Title", card.transform(), {kScreenCentre, {0, 140}, {600, 60}}),
          "Enjoying Midnight Slice?", 40);
  Caption(ScreenArea(world, "Subtitle", card.transform(), {kScreenCentre, {0, 90}, {600, 40}}),
          "Tell us how the night shift went.", 24, engine::TextAnchor::MiddleCenter, NightColour(0.8f, 0.8f, 0.9f));

  // Made before the stars and the two lower buttons, because each of them binds its click to this
  // handler.
  auto& stars = panel.AddComponent<game::ReviewHandling>();
  stars.ReviewPannel = &panel;
  engine::GameObject& row = ScreenArea(world, "Stars", card.transform(), {kScreenCentre, {0, 0}, {600, kStarSize}});
  for (int number = 1; number <= kStars; ++number) BuildStar(world, stars, row.transform(), number);

  CaptionedButton(world, std::string(kRateLater), card.transform(), {kScreenCentre, {-130, -125}, {220, 70}}, kLaterColour,
                  "Later")
      .onClick.AddPersistentListener(stars, &game::ReviewHandling::Later);
  CaptionedButton(world, "RateSubmit", card.transform(), {kScreenCentre, {130, -125}, {220, 70}}, kWarmOrange,
                  "Rate")
      .onClick.AddPersistentListener(stars, &game::ReviewHandling::SubmitChosen);
  // Hides the backdrop with the card; left awake, it would take the pointers meant for the game
  // below.
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildRatingPrompt(engine::World& world) {
  if (game::rateUsManager::instance() || AlreadyRated()) return;
  engine::ObjectBuilder builder(world, "RateUs");
  engine::GameObject& panel = BuildPanel(world, builder.object().transform());
  builder.Add<game::rateUsManager>([&](game::rateUsManager& manager) { manager.rateUsObject = &panel; });
  builder.Finish();
}

engine::GameObject* RatingPanel(engine::World& world) {
  if (game::rateUsManager* kept = game::rateUsManager::instance()) return kept->rateUsObject.Get();
  // Built in the scene now being built: its manager wakes only as the scene starts.
  for (engine::GameObject* root : world.scenes().SceneForNewObjects().GetRootGameObjects()) {
    // Looking at the roots' own components is enough, since the manager is added to "RateUs"
    // itself and not to a child.
    if (auto* manager = root->GetComponent<game::rateUsManager>()) return manager->rateUsObject.Get();
  }
  return nullptr;
}

}  // namespace scenes
