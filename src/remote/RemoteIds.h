#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "remote/RemoteConfigEntry.h"

namespace game {

// The entry asset: which service key feeds which remote value, of what type, with what
// fallback. The game's own asset is data/RemoteIds.json, built into the program.
class RemoteIds {
 public:
  std::vector<RemoteConfigEntry> entries;

  // The id of the first entry whose id is `keyName`; empty, with a warning, when none is.
  std::string GetId(std::string_view keyName) const;

  // The game's asset, read once; nullptr when it cannot be read at all.
  static std::shared_ptr<const RemoteIds> Game();
};

// Reads an entry asset: {"entries": [{"id", "firebaseKey", "type", "default"}, ...]}, the
// type one of "Bool", "Int", "String", "Double" and the default of that type. Entries are
// kept in their order, duplicates too (the later one wins when the store is filled).
// Faults are warned about once each: an entry of an unknown type is left out, a default
// of the wrong kind becomes the type's zero, an empty id or key is kept (the fill skips
// it). A text that is not such an object gives nullptr: no asset.
std::shared_ptr<const RemoteIds> ReadRemoteIds(std::string_view text);

}  // namespace game
