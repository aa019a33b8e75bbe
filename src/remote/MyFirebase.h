#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "remote/FirebaseData.h"
#include "remote/RemoteIds.h"

namespace sdk {
class RemoteConfig;
struct ConfigValue;
enum class DependencyStatus;
}  // namespace sdk

namespace game {

// Fills FirebaseData once per run: asks whether the network is there, starts the remote
// configuration service, fetches and activates its values and copies them in by the entry
// asset; without network or service, the entries' fallbacks go in instead. After a fetch it
// checks the installed version against the remote minimum and may freeze the game behind
// the update panel. The first one of a run keeps itself across scene loads; a later one
// destroys itself.
class MyFirebase final : public engine::Behaviour {
 public:
  // Where a value in the store came from.
  enum class Origin { Remote, EntryDefault };

  // The probe has no limit of its own on the devices; here it gives up after this long.
  static constexpr double kProbeTimeoutSeconds = 10;

  static MyFirebase* Instance();

  std::shared_ptr<const RemoteIds> remoteIds;
  // The service, kept once its dependencies are known to be there.
  sdk::RemoteConfig* app = nullptr;
  engine::Ref<engine::GameObject> updateDialogueBox;
  // The installed version, read as a decimal number by the version check.
  std::string applicationVersion = MIDNIGHT_VERSION;

  void Awake() override;
  void Start() override;
  void Describe(engine::FieldVisitor& inspector) override;

  engine::Routine CheckInternetAndInitialize();
  void InitializeFirebase();
  void FetchRemoteConfig();
  void FetchComplete(bool succeeded);
  void ApplyRemoteConfigValues();
  void ApplyDefaults();
  void ApplyVersionCheck();

  // Where the store's value of `id` came from; nothing when this start-up stored none, or
  // when the store no longer holds what it stored.
  std::optional<Origin> OriginOf(std::string_view id) const;

 private:
  void DependenciesChecked(sdk::DependencyStatus status);
  sdk::RemoteConfig* Service() const;
  void Store(const RemoteConfigEntry& entry, std::optional<FirebaseData::Value> value, Origin origin);

  struct Stored {
    Origin origin;
    FirebaseData::Value value;
  };
  std::map<std::string, Stored, std::less<>> stored_;
};

}  // namespace game
