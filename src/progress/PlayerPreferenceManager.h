#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/calendar/DateTime.h"
#include "engine/calendar/WallClock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/SelectionType.h"

namespace game {

// The game's typed front to the stored preferences: coins, volumes, ad removal, the daily
// reward calendar, the chosen pizza, the panel selections and per-tag flags. Every write
// is saved at once, but the attribution mark, which waits for the next save; the three
// notifications run after the value is written and saved.
//
// Stored data is not trusted: a claim time that no longer reads as a date-time counts as
// never claimed and a day index outside 0..6 reads as 0, each with a warning; a stored
// volume outside 0..1 reads clamped.
//
// Whoever owns the manager (the session's world, a test) installs it in the services door;
// it is an engine object only so that the door's reference empties itself when it dies.
class PlayerPreferenceManager : public engine::Object {
 public:
  static constexpr std::string_view COINS_KEY = "COINS";
  static constexpr std::string_view MUSIC_VOLUME_KEY = "MUSIC_VOLUME";
  static constexpr std::string_view SOUND_VOLUME_KEY = "SOUND_VOLUME";
  static constexpr std::string_view REMOVE_ADS_KEY = "REMOVE_ADS";
  static constexpr std::string_view DAILY_LAST_CLAIM_KEY = "DAILY_LAST_CLAIM";
  static constexpr std::string_view DAILY_DAY_INDEX_KEY = "DAILY_DAY_INDEX";
  static constexpr std::string_view SELECTED_PIZZA_KEY = "SELECTED_PIZZA";
  static constexpr std::string_view ATTRIBUTION_DATA_KEY = "AttributionData";

  static constexpr int kDailyRewardDays = 7;

  // Both must outlive the manager.
  PlayerPreferenceManager(engine::PlayerPrefs& prefs, const engine::WallClock& clock);

  // The balance. Additions stop at the 32-bit limits instead of wrapping round.
  std::int32_t Coins() const;
  void SetCoins(std::int32_t coins);
  void AddCoins(std::int32_t amount);  // a negative amount takes coins away
  // False, changing nothing, when the balance is short or the amount is negative.
  bool SpendCoins(std::int32_t amount);

  // 0..1, 1 when never set. Setting clamps; a NaN is refused with a warning.
  float MusicVolume() const;
  void SetMusicVolume(float volume);
  float SoundVolume() const;
  void SetSoundVolume(float volume);

  bool IsAdsRemoved() const;
  void SetIsAdsRemoved(bool removed);

  // The next day of the calendar to claim, 0..6.
  int DailyRewardDay() const;
  void SetDailyRewardDay(int day);
  // Local time of the last claim; the earliest date-time when there was none.
  engine::DateTime LastDailyRewardClaim() const;
  void SetLastDailyRewardClaim(engine::DateTime claim);

  // A claim is due 24 hours after the last one: a rolling day, not a calendar day.
  bool CanClaimDailyReward() const;
  engine::DateTime GetNextDailyRewardTime() const;
  // Pays, stamps the claim and moves to the next day (after the seventh, back to the
  // first); false and nothing changed when the claim is not yet due.
  bool ClaimDailyReward(std::int32_t rewardAmount);
  // "CLAIMED", "CLAIM" or "NOT YET" for one slot of the calendar.
  std::string_view GetDailyRewardState(int index) const;
  // Dates the last claim a day back, so the next day is due at once.
  void ForceUnlockNextDailyReward();
  // The claim without waiting for it to be due.
  void ForceClaimNextDailyReward(std::int32_t rewardAmount);

  std::int32_t SelectedPizza() const;
  void SetSelectedPizza(std::int32_t index);

  // A type outside the five panels reads as 0 and stores nothing (the save still happens).
  std::int32_t GetSelection(SelectionType type) const;
  void SetSelection(SelectionType type, std::int32_t index);

  // Marks that attribution data arrived. Nothing reads the mark, so it is not saved at once.
  void SetAttributionData(std::int32_t value);

  bool GetTagBool(std::string_view tag) const;
  void SetTagBool(std::string_view tag, bool value);

  // Erases every stored key, the other systems' too. Notifies nobody.
  void ResetAll();
  // The store itself, for the systems that keep keys of their own in it.
  engine::PlayerPrefs& prefs() const { return prefs_; }
  // The clock its dates are read from.
  const engine::WallClock& clock() const { return clock_; }

  engine::SubscriptionToken SubscribeOnCoinsChanged(std::function<void()> handler);
  void UnsubscribeOnCoinsChanged(engine::SubscriptionToken token);
  engine::SubscriptionToken SubscribeOnMusicVolumeChanged(std::function<void()> handler);
  void UnsubscribeOnMusicVolumeChanged(engine::SubscriptionToken token);
  engine::SubscriptionToken SubscribeOnSoundVolumeChanged(std::function<void()> handler);
  void UnsubscribeOnSoundVolumeChanged(engine::SubscriptionToken token);

  // The stored key of a panel, or nothing for a type outside the five.
  static std::optional<std::string_view> SelectionKey(SelectionType type);

 private:
  float Volume(std::string_view key) const;
  void SetVolume(std::string_view key, float volume, engine::Event<>& changed);
  void PayAndAdvanceDay(std::int32_t rewardAmount);
  void StoreInt(std::string_view key, std::int32_t value);

  engine::PlayerPrefs& prefs_;
  const engine::WallClock& clock_;
  engine::Event<> onCoinsChanged_;
  engine::Event<> onMusicVolumeChanged_;
  engine::Event<> onSoundVolumeChanged_;
};

}  // namespace game
