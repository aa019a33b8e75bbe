#include "autoplay/MenuWalker.h"

#include <fmt/format.h>

#include "autoplay/AdsOnScreen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace autoplay {
namespace {

// The menu's buttons, by their stable names.
constexpr std::string_view kDailyRewardButton = "DailyRewardButton";
constexpr std::string_view kDailyRewardClaim = "DailyRewardClaim";
constexpr std::string_view kDailyRewardClose = "DailyRewardClose";
// The claimed reward's popup, over the calendar.
constexpr std::string_view kDailyRewardCollect = "DailyRewardCollect";
constexpr std::string_view kPlayButton = "PlayButton";
constexpr std::string_view kRateUsButton = "RateUsButton";
constexpr std::string_view kTopStar = "RateStar5";
constexpr std::string_view kRateSubmit = "RateSubmit";
// The menu settles a moment before the first tap, and so does a popup.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void MenuWalker::Start() {
  world().DontDestroyOnLoad(gameObject());
  StartCoroutine(Walk());
}

engine::Routine MenuWalker::Walk() {
  co_await WaitForScene("Menu");
  if (failure_.empty()) Note("the menu is up after the boot and the splash");
  co_await engine::WaitForSeconds{kSettleSeconds};
  co_await ClaimTheDailyReward();
  co_await RateTheGame();
  co_await Tap(std::string(kPlayButton));
  if (failure_.empty()) Note("pressed Play");
  co_await WaitForScene("Game");
  if (failure_.empty()) Note("the loader opened the shop");
  finished_ = true;
}

engine::Routine MenuWalker::WaitForScene(std::string name) {
  if (!failure_.empty()) co_return;
  const float since = world().time().time();
  while (world().scenes().GetActiveScene().name() != name) {
    if (world().time().time() - since > kPatienceSeconds) {
      Fail("the scene " + name + " did not come");
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// The calendar's popup may be up already; otherwise its button opens it. A reward claimed
// earlier today leaves nothing to claim, and the walk goes on to Play.
engine::Routine MenuWalker::ClaimTheDailyReward() {
  if (!failure_.empty()) co_return;
  if (!IsOnScreen(kDailyRewardClaim) && IsOnScreen(kDailyRewardButton)) co_await Tap(std::string(kDailyRewardButton));
  co_await engine::WaitForSeconds{kSettleSeconds};
  if (IsOnScreen(kDailyRewardClaim)) {
    co_await Tap(std::string(kDailyRewardClaim));
    Note("claimed the daily reward");
    co_await engine::WaitForSeconds{kSettleSeconds};
    if (IsOnScreen(kDailyRewardCollect)) co_await Tap(std::string(kDailyRewardCollect));
    co_await engine::WaitForSeconds{kSettleSeconds};
  } else {
    Note("no daily reward to claim");
  }
  if (IsOnScreen(kDailyRewardClose)) co_await Tap(std::string(kDailyRewardClose));
  co_await engine::WaitForSeconds{kSettleSeconds};
}

// A happy player rates from the menu, so the shop's own prompt does not stop the shift.
// A player who has rated finds no stars.
engine::Routine MenuWalker::RateTheGame() {
  if (!failure_.empty() || !IsOnScreen(kRateUsButton)) co_return;
  co_await Tap(std::string(kRateUsButton));
  co_await engine::WaitForSecondsRealtime{kSettleSeconds};
  if (!IsOnScreen(kTopStar)) co_return;
  co_await Tap(std::string(kTopStar));
  co_await Tap(std::string(kRateSubmit));
  if (failure_.empty()) Note("gave the game five stars");
  co_await engine::WaitForSeconds{kSettleSeconds * 2};
}

engine::Routine MenuWalker::Tap(std::string name) {
  if (!failure_.empty()) co_return;
  co_await WhileAFullScreenAdIsUp(world(), kPatienceSeconds);
  if (AFullScreenAdIsUp()) {
    Fail("the ad on the screen did not end");
    co_return;
  }
  const float since = world().time().time();
  while (!IsOnScreen(name)) {
    if (world().time().time() - since > kPatienceSeconds) {
      Fail("the " + name + " did not come up");
      co_return;
    }
    co_await engine::NextFrame{};
  }
  const engine::Vector2 centre = engine::FindRectTransform(*world().Find(name))->screenRect().center();
  engine::Input& input = engine::Input::Of(world());
  input.FingerDown(kTapFinger, centre);
  co_await engine::NextFrame{};
  input.FingerUp(kTapFinger, centre);
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};  // the click lands as the lift is read
}

bool MenuWalker::IsOnScreen(std::string_view name) const {
  const engine::GameObject* object = world().Find(name);
  const engine::RectTransform* rect = object ? engine::FindRectTransform(*object) : nullptr;
  return rect && rect->isLaidOut() && !rect->screenRect().IsEmpty();
}

void MenuWalker::Note(std::string what) { notes_.emplace_back(world().time().time(), std::move(what)); }

void MenuWalker::Fail(std::string why) {
  if (failure_.empty()) failure_ = std::move(why);
  finished_ = true;
}

std::vector<std::string> MenuWalker::Report() const {
  std::vector<std::string> lines = {"Start-up, in game time:"};
  for (const auto& [seconds, what] : notes_) lines.push_back(fmt::format("{:>8}  {}", fmt::format("{:.1f} s", seconds), what));
  if (!failure_.empty()) lines.push_back("Start-up: stopped: " + failure_);
  return lines;
}

}  // namespace autoplay
