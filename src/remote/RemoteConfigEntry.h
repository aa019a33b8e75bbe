#pragma once

#include <cstdint>
#include <string>

#include "remote/RemoteValueType.h"

namespace game {

// One remote value: the id code reads it by, the key the service keeps it under, its type
// and its fallback; only the default matching `type` is used.
struct RemoteConfigEntry {
  // Unique ID to reference this key in code
  std::string id;
  // Exact Firebase Remote Config key
  std::string firebaseKey;
  RemoteValueType type = RemoteValueType::Bool;
  bool defaultBool = false;
  std::int32_t defaultInt = 0;
  std::string defaultString;
  double defaultDouble = 0;
};

}  // namespace game
