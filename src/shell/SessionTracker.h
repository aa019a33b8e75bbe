#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

// Counts the game's launches in the preferences. The first tracker of a run keeps itself
// across scene loads and counts this launch, once per process however many trackers come
// and go; a later one destroys itself.
class SessionTracker final : public engine::Behaviour {
 public:
  static constexpr std::string_view ENTRY_COUNT_KEY = "GAME_SESSION_COUNT";

  static SessionTracker* Instance();
  // Set once this process has counted its launch.
  static inline bool entryTrackedThisSession = false;

  // This run's launch number, 1 for the first launch ever; 0 until counted.
  int EntryCount() const { return entryCount_; }

  void Awake() override;
  void TrackEntry();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  int entryCount_ = 0;
};

}  // namespace game
