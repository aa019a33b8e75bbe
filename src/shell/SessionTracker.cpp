#include "shell/SessionTracker.h"

#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

SessionTracker* SessionTracker::Instance() { return Services::Sessions(); }

void SessionTracker::Awake() {
  if (Instance() && Instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
  TrackEntry();
}

// Flushed at once: a launch that crashes later still counts.
void SessionTracker::TrackEntry() {
  if (entryTrackedThisSession) return;
  PlayerPreferenceManager* preferences = Services::Preferences();
  if (!preferences) return;
  entryTrackedThisSession = true;
  engine::PlayerPrefs& prefs = preferences->prefs();
  // The count wraps like the 32-bit int it is stored as.
  entryCount_ = std::int32_t(std::uint32_t(prefs.GetInt(ENTRY_COUNT_KEY, 0)) + 1u);
  prefs.SetInt(ENTRY_COUNT_KEY, entryCount_);
  prefs.Save();
}

void SessionTracker::Describe(engine::FieldVisitor& inspector) { inspector.Field("EntryCount", entryCount_); }

}  // namespace game
