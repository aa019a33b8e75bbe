/*
 * Erases everything before applying the single changes, so writes in the same batch survive it.
 */
#include "engine/prefs/PrefsStore.h"

namespace engine {

void ApplyChanges(const PrefsChanges& changes, PrefsEntries& entries) {
  if (changes.eraseAllFirst) entries.clear();
  for (const auto& [key, value] : changes.changes) {
    if (value) entries.insert_or_assign(key, *value);
    else entries.erase(key);
  }
}

}  // namespace engine
