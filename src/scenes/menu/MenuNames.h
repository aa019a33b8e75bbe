#pragma once

// The menu's buttons by the names the console's `click` and the automatic player use.
namespace scenes::menu {

inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kDailyRewardButton = "DailyRewardButton";
inline constexpr const char* kDailyRewardClaim = "DailyRewardClaim";
inline constexpr const char* kDailyRewardClose = "DailyRewardClose";
inline constexpr const char* kWheelButton = "WheelButton";
inline constexpr const char* kWheelSpin = "WheelSpin";
inline constexpr const char* kWheelClose = "WheelClose";
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kRemoveAdsButton = "RemoveAdsButton";
inline constexpr const char* kRateUsButton = "RateUsButton";
// In the settings panel.
inline constexpr const char* kSubtitlesSwitch = "SettingsSubtitles";
inline constexpr const char* kTextSizeSwitch = "SettingsTextSize";
inline constexpr const char* kPrivacyPolicyLink = "PrivacyPolicyLink";
inline constexpr const char* kMoreGamesLink = "MoreGamesLink";

// The scene Play leads to: the loader that takes the player into the shop.
inline constexpr const char* kLoadingScene = "Loading";

}  // namespace scenes::menu
