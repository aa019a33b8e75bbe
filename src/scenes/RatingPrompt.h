#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// The rating panel with its manager, for a player who has not rated yet: five stars
// ("RateStar1".."RateStar5") that pick the rating, "RateSubmit" that gives it and
// "RateLater" that closes the panel unrated. It lives over every scene, hidden until the
// manager opens it.
inline constexpr std::string_view kRateLater = "RateLater";

void BuildRatingPrompt(engine::World& world);

// The rating panel over the scenes, built in this scene or kept from an earlier one; null
// once the player has rated.
engine::GameObject* RatingPanel(engine::World& world);

}  // namespace scenes
