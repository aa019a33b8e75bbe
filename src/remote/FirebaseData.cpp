#include "remote/FirebaseData.h"

#include "engine/core/World.h"
#include "game/Services.h"

namespace game {

FirebaseData* FirebaseData::Instance() { return Services::RemoteValues(); }

void FirebaseData::Awake() {
  if (Instance() && Instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
}

void FirebaseData::SetValue(std::string_view id, Value value) {
  remoteValues.insert_or_assign(std::string(id), std::move(value));
}

}  // namespace game
