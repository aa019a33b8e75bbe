/*
 * Keeps coins, volumes, the daily reward calendar, selections and tag flags as entries in one
 * preferences store; nothing is cached here, so a read gives what the store holds now. Getters
 * supply defaults and bring odd values into range on the way out, and several setters share one
 * helper that writes and then saves. Coin and volume setters raise their event last, so a handler
 * that reads back sees the new value. The daily claim chains these setters: pay, stamp the time,
 * advance the day. Later checks compare that stamp with the clock.
 */
#include "progress/PlayerPreferenceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/calendar/DateTimeText.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr float kDefaultVolume = 1.f;
constexpr std::string_view kTagPrefix = "TAG_";

constexpr std::string_view kClaimed = "CLAIMED";
constexpr std::string_view kClaim = "CLAIM";
constexpr std::string_view kNotYet = "NOT YET";

// CanClaimDailyReward tests the same span as 24.0 hours on its own, so the two must change
// together or the next reward time and the due test will disagree.
constexpr engine::TimeSpan kClaimInterval =
    engine::TimeSpan::FromTicks(engine::TimeSpan::kTicksPerDay);

// Adds in 64 bits, where two 32-bit values cannot overflow, then clamps: 2147483647 + 1 stays
// 2147483647 rather than turning negative.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t(a) + std::int64_t(b);
  return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

std::string TagKey(std::string_view tag) { return std::string(kTagPrefix) + std::string(tag); }

}  // namespace

PlayerPreferenceManager::PlayerPreferenceManager(engine::PlayerPrefs& prefs,
                                                 const engine::WallClock& clock)
    : prefs_(prefs), clock_(clock) {}

std::int32_t PlayerPreferenceManager::Coins() const { return prefs_.GetInt(COINS_KEY, 0); }

void PlayerPreferenceManager::SetCoins(std::int32_t coins) {
  StoreInt(COINS_KEY, coins);
  onCoinsChanged_.Raise();
}

void PlayerPreferenceManager::AddCoins(std::int32_t amount) {
  SetCoins(SaturatedSum(Coins(), amount));
}

bool PlayerPreferenceManager::SpendCoins(std::int32_t amount) {
  // Subtracting a negative amount would add coins, so it is turned away before the balance is
  // read.
  if (amount < 0) {
    engine::Log::Warning(
        fmt::format("PlayerPreferenceManager: refused to spend a negative amount ({})", amount));
    return false;
  }
  const std::int32_t balance = Coins();
  // Past this test the result lies between 0 and the balance, so the subtraction cannot overflow.
  // Spending 0 from a balance of 0 succeeds and still notifies.
  if (balance < amount) return false;
  SetCoins(balance - amount);
  return true;
}

float PlayerPreferenceManager::MusicVolume() const { return Volume(MUSIC_VOLUME_KEY); }

void PlayerPreferenceManager::SetMusicVolume(float volume) {
  SetVolume(MUSIC_VOLUME_KEY, volume, onMusicVolumeChanged_);
}

float PlayerPreferenceManager::SoundVolume() const { return Volume(SOUND_VOLUME_KEY); }

void PlayerPreferenceManager::SetSoundVolume(float volume) {
  SetVolume(SOUND_VOLUME_KEY, volume, onSoundVolumeChanged_);
}

bool PlayerPreferenceManager::IsAdsRemoved() const {
  return prefs_.GetInt(REMOVE_ADS_KEY, 0) == 1;
}

void PlayerPreferenceManager::SetIsAdsRemoved(bool removed) {
  StoreInt(REMOVE_ADS_KEY, removed ? 1 : 0);
}

int PlayerPreferenceManager::DailyRewardDay() const {
  const std::int32_t day = prefs_.GetInt(DAILY_DAY_INDEX_KEY, 0);
  // A stored 7 or -1 fails this test. The store is left as it was, so each read warns again until
  // a valid day is written.
  if (day >= 0 && day < kDailyRewardDays) return day;
  engine::Log::Warning(fmt::format(
      "PlayerPreferenceManager: the stored daily reward day {} is not a day of the calendar; "
      "reading it as the first day",
      day));
  return 0;
}

void PlayerPreferenceManager::SetDailyRewardDay(int day) { StoreInt(DAILY_DAY_INDEX_KEY, day); }

engine::DateTime PlayerPreferenceManager::LastDailyRewardClaim() const {
  const std::string text = prefs_.GetString(DAILY_LAST_CLAIM_KEY, "");
  // A missing key and an empty text both end here quietly, as no claim yet; unreadable text goes
  // on to the warning.
  if (text.empty()) return engine::DateTime::MinValue();
  if (std::optional<engine::DateTime> claim = engine::ParseGeneral(text)) return *claim;
  engine::Log::Warning(fmt::format(
      "PlayerPreferenceManager: the stored last daily claim \"{}\" is not a date-time here; "
      "taking it as never claimed",
      text));
  return engine::DateTime::MinValue();
}

void PlayerPreferenceManager::SetLastDailyRewardClaim(engine::DateTime claim) {
  prefs_.SetString(DAILY_LAST_CLAIM_KEY, engine::FormatGeneral(claim));
  prefs_.Save();
}

bool PlayerPreferenceManager::CanClaimDailyReward() const {
  // With no claim stored, the earliest date-time makes the gap huge, so the first reward is due at
  // once. Exactly 24 hours counts as due; a clock set back before the last claim gives a negative
  // gap and the claim waits.
  return (clock_.Now() - LastDailyRewardClaim()).TotalHours() >= 24.0;
}

engine::DateTime PlayerPreferenceManager::GetNextDailyRewardTime() const {
  return LastDailyRewardClaim() + kClaimInterval;
}

bool PlayerPreferenceManager::ClaimDailyReward(std::int32_t rewardAmount) {
  if (!CanClaimDailyReward()) return false;
  PayAndAdvanceDay(rewardAmount);
  return true;
}

// With the stored day at 3, slots 0 to 2 read as claimed, slot 3 as claimable once due, and 4 to 6
// as not yet. After the seventh claim the day is 0 again, so the whole calendar reads as not yet
// until the next claim is due.
std::string_view PlayerPreferenceManager::GetDailyRewardState(int index) const {
  const int day = DailyRewardDay();
  if (index < day) return kClaimed;
  if (index == day && CanClaimDailyReward()) return kClaim;
  return kNotYet;
}

void PlayerPreferenceManager::ForceUnlockNextDailyReward() {
  SetLastDailyRewardClaim(clock_.Now() - kClaimInterval);
}

void PlayerPreferenceManager::ForceClaimNextDailyReward(std::int32_t rewardAmount) {
  PayAndAdvanceDay(rewardAmount);
}

std::int32_t PlayerPreferenceManager::SelectedPizza() const {
  return prefs_.GetInt(SELECTED_PIZZA_KEY, 0);
}

void PlayerPreferenceManager::SetSelectedPizza(std::int32_t index) {
  StoreInt(SELECTED_PIZZA_KEY, index);
}

std::int32_t PlayerPreferenceManager::GetSelection(SelectionType type) const {
  const std::optional<std::string_view> key = SelectionKey(type);
  return key ? prefs_.GetInt(*key, 0) : 0;
}

void PlayerPreferenceManager::SetSelection(SelectionType type, std::int32_t index) {
  if (const std::optional<std::string_view> key = SelectionKey(type)) prefs_.SetInt(*key, index);
  prefs_.Save();
}

bool PlayerPreferenceManager::GetTagBool(std::string_view tag) const {
  return prefs_.GetInt(TagKey(tag), 0) == 1;
}

void PlayerPreferenceManager::SetAttributionData(std::int32_t value) { prefs_.SetInt(ATTRIBUTION_DATA_KEY, value); }

void PlayerPreferenceManager::SetTagBool(std::string_view tag, bool value) {
  StoreInt(TagKey(tag), value ? 1 : 0);
}

void PlayerPreferenceManager::ResetAll() {
  // Afterwards the getters fall back to their defaults: 0 coins, full volume, the first day and a
  // reward due at once.
  prefs_.DeleteAll();
  prefs_.Save();
}

engine::SubscriptionToken PlayerPreferenceManager::SubscribeOnCoinsChanged(
    std::function<void()> handler) {
  return onCoinsChanged_.Subscribe(std::move(handler));
}

void PlayerPreferenceManager::UnsubscribeOnCoinsChanged(engine::SubscriptionToken token) {
  onCoinsChanged_.Unsubscribe(token);
}

engine::SubscriptionToken PlayerPreferenceManager::SubscribeOnMusicVolumeChanged(
    std::function<void()> handler) {
  return onMusicVolumeChanged_.Subscribe(std::move(handler));
}

void PlayerPreferenceManager::UnsubscribeOnMusicVolumeChanged(engine::SubscriptionToken token) {
  onMusicVolumeChanged_.Unsubscribe(token);
}

engine::SubscriptionToken PlayerPreferenceManager::SubscribeOnSoundVolumeChanged(
    std::function<void()> handler) {
  return onSoundVolumeChanged_.Subscribe(std::move(handler));
}

void PlayerPreferenceManager::UnsubscribeOnSoundVolumeChanged(engine::SubscriptionToken token) {
  onSoundVolumeChanged_.Unsubscribe(token);
}

std::optional<std::string_view> PlayerPreferenceManager::SelectionKey(SelectionType type) {
  switch (type) {
    case SelectionType::Drink: return "SELECTED_DRINK";
    case SelectionType::Freezer: return "SELECTED_FREEZER";
    case SelectionType::Shift: return "SELECTED_SHIFT";
    case SelectionType::Knife: return "SELECTED_KNIFE";
    case SelectionType::BeginTheNight: return "SELECTED_BEGIN_THE_NIGHT";
  }
  return std::nullopt;
}

float PlayerPreferenceManager::Volume(std::string_view key) const {
  return std::clamp(prefs_.GetFloat(key, kDefaultVolume), 0.f, 1.f);
}

void PlayerPreferenceManager::SetVolume(std::string_view key, float volume,
                                        engine::Event<>& changed) {
  // std::clamp compares, and comparisons with NaN are false, so a NaN would pass through it into
  // the store.
  if (std::isnan(volume)) {
    engine::Log::Warning(fmt::format(
        "PlayerPreferenceManager: refused a volume that is not a number for {}", key));
    return;
  }
  prefs_.SetFloat(key, std::clamp(volume, 0.f, 1.f));
  prefs_.Save();
  changed.Raise();
}

// The claim's writes, in order: coins (with their notification), the claim time, the day.
void PlayerPreferenceManager::PayAndAdvanceDay(std::int32_t rewardAmount) {
  // Coin handlers run inside this call, before the stamp and the day change, so they still see the
  // old claim state.
  AddCoins(rewardAmount);
  SetLastDailyRewardClaim(clock_.Now());
  const int nextDay = DailyRewardDay() + 1;
  // Day 6 gives 7, which wraps to 0.
  SetDailyRewardDay(nextDay >= kDailyRewardDays ? 0 : nextDay);
}

void PlayerPreferenceManager::StoreInt(std::string_view key, std::int32_t value) {
  prefs_.SetInt(key, value);
  prefs_.Save();
}

}  // namespace game
