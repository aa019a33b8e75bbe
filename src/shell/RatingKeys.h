#pragma once

#include <string_view>

namespace game {

// 0 while the player has not rated; readers only ever test for 0.
inline constexpr std::string_view kRateUsStatusKey = "RateUsStatus";
inline constexpr int kRated = 5;
// 1 once the store's review dialog has been asked for.
inline constexpr std::string_view kReviewShownKey = "ReviewShown";

}  // namespace game
