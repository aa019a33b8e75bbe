#include "remote/MyFirebase.h"

#include <cstdint>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/text/ParseDecimal.h"
#include "game/Services.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/remoteconfig/RemoteConfig.h"

namespace game {
namespace {

// The service's reading of the entry's type; a missing string is no value.
std::optional<FirebaseData::Value> RemoteReading(const RemoteConfigEntry& entry, const sdk::ConfigValue& value) {
  switch (entry.type) {
    case RemoteValueType::Bool: return value.BooleanValue();
    // The low 32 bits, as the devices cut a long to an int.
    case RemoteValueType::Int: return std::int32_t(std::uint32_t(std::uint64_t(value.LongValue())));
    case RemoteValueType::String: return value.StringValue();
    case RemoteValueType::Double: return value.DoubleValue();
  }
  return std::nullopt;
}

std::optional<FirebaseData::Value> EntryDefault(const RemoteConfigEntry& entry) {
  switch (entry.type) {
    case RemoteValueType::Bool: return entry.defaultBool;
    case RemoteValueType::Int: return entry.defaultInt;
    case RemoteValueType::String: return entry.defaultString;
    case RemoteValueType::Double: return entry.defaultDouble;
  }
  return std::nullopt;
}

// What the service holds for the entry's key; no service holds nothing.
sdk::ConfigValue ValueOf(const sdk::RemoteConfig* service, const RemoteConfigEntry& entry) {
  return service ? service->GetValue(entry.firebaseKey) : sdk::ConfigValue{};
}

}  // namespace

MyFirebase* MyFirebase::Instance() { return Services::RemoteStartUp(); }

void MyFirebase::Awake() {
  if (Instance() && Instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
}

// Only the run's own start-up works: a later copy is on its way out.
void MyFirebase::Start() {
  if (Instance() == this) StartCoroutine(CheckInternetAndInitialize());
}

engine::Routine MyFirebase::CheckInternetAndInitialize() {
  const OutsideServices& outside = Services::Outside();
  auto reachable = std::make_shared<std::optional<bool>>();
  if (outside.http && !outside.reachabilityUrl.empty()) {
    engine::HttpRequest probe;
    probe.method = "HEAD";
    probe.url = outside.reachabilityUrl;
    probe.connectTimeoutSeconds = kProbeTimeoutSeconds;
    probe.timeoutSeconds = kProbeTimeoutSeconds;
    outside.http->Send(std::move(probe), [reachable](engine::HttpResponse response) { *reachable = response.ok(); });
    engine::WaitUntil answered{[reachable] { return reachable->has_value(); }};
    co_await std::move(answered);
  }
  if (reachable->value_or(false)) {
    InitializeFirebase();
  } else {
    engine::Log::Warning("No internet. Using default values.");
    ApplyDefaults();
  }
}

// The check completes on a thread of the service's; what follows runs on the game thread,
// the only one that touches the store.
void MyFirebase::InitializeFirebase() {
  sdk::RemoteConfig* service = Services::Outside().remoteConfig;
  if (!service) {
    DependenciesChecked(sdk::DependencyStatus::Unavailable);
    return;
  }
  std::shared_ptr<engine::Mailbox> mailbox = engine::MainThread::Of(world()).mailbox();
  engine::Ref<MyFirebase> self(this);
  service->CheckDependencies([mailbox, self](sdk::DependencyStatus status) {
    mailbox->Post([self, status] {
      if (self) self->DependenciesChecked(status);
    });
  });
}

void MyFirebase::DependenciesChecked(sdk::DependencyStatus status) {
  if (status != sdk::DependencyStatus::Available) {
    engine::Log::Warning("Firebase dependency error");
    ApplyDefaults();
    return;
  }
  app = Services::Outside().remoteConfig;
  if (sdk::EventAnalytics* analytics = Services::Outside().eventAnalytics) analytics->SetCollectionEnabled(true);
  FetchRemoteConfig();
}

void MyFirebase::FetchRemoteConfig() {
  if (!app) return;
  engine::Ref<MyFirebase> self(this);
  app->Fetch(/*cacheExpirationSeconds=*/0, [self](bool succeeded) {
    if (self) self->FetchComplete(succeeded);
  });
}

// The activation's own result does not matter: what the service holds afterwards does.
void MyFirebase::FetchComplete(bool succeeded) {
  if (!succeeded || !app) {
    ApplyDefaults();
    return;
  }
  engine::Ref<MyFirebase> self(this);
  app->Activate([self](bool /*changed*/) {
    if (!self) return;
    self->ApplyRemoteConfigValues();
    self->ApplyVersionCheck();
  });
}

void MyFirebase::ApplyRemoteConfigValues() {
  if (!remoteIds) {
    engine::Log::Warning("MyFirebase: the RemoteIds asset is not assigned; every remote value keeps its built-in "
                         "default");
    return;
  }
  const sdk::RemoteConfig* service = Service();
  for (const RemoteConfigEntry& entry : remoteIds->entries) {
    if (entry.id.empty() || entry.firebaseKey.empty()) continue;
    const sdk::ConfigValue value = ValueOf(service, entry);
    if (value.source == sdk::ValueSource::Remote) {
      Store(entry, RemoteReading(entry, value), Origin::Remote);
    } else {
      Store(entry, EntryDefault(entry), Origin::EntryDefault);
    }
  }
  engine::Log::Info("FirebaseData filled from the RemoteIds entries");
}

// Values the service still holds from an earlier launch's activation are left out: their
// ids read the built-in defaults, neither the old remote value nor the entry's.
void MyFirebase::ApplyDefaults() {
  if (!remoteIds) return;
  const sdk::RemoteConfig* service = Service();
  for (const RemoteConfigEntry& entry : remoteIds->entries) {
    if (ValueOf(service, entry).source != sdk::ValueSource::Remote) {
      Store(entry, EntryDefault(entry), Origin::EntryDefault);
    }
  }
  // A warning, not information: the run goes on without the server's values.
  engine::Log::Warning("FirebaseData defaults applied for missing values only");
}

void MyFirebase::ApplyVersionCheck() {
  const FirebaseData* data = Services::RemoteValues();
  if (!data || !data->versionBool()) return;
  const std::optional<double> installed = engine::ParseDecimal(applicationVersion);
  if (!installed || *installed >= data->versionId()) return;
  if (updateDialogueBox) updateDialogueBox->SetActive(true);
  world().time().SetTimeScale(0);
}

std::optional<MyFirebase::Origin> MyFirebase::OriginOf(std::string_view id) const {
  const FirebaseData* data = Services::RemoteValues();
  const auto found = stored_.find(id);
  if (!data || found == stored_.end()) return std::nullopt;
  const auto now = data->remoteValues.find(id);
  if (now == data->remoteValues.end() || now->second != found->second.value) return std::nullopt;
  return found->second.origin;
}

sdk::RemoteConfig* MyFirebase::Service() const { return app ? app : Services::Outside().remoteConfig; }

void MyFirebase::Store(const RemoteConfigEntry& entry, std::optional<FirebaseData::Value> value, Origin origin) {
  FirebaseData* data = Services::RemoteValues();
  if (!data || !value) return;
  data->SetValue(entry.id, *value);
  stored_.insert_or_assign(entry.id, Stored{origin, std::move(*value)});
}

void MyFirebase::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("updateDialogueBox", updateDialogueBox);
  inspector.Field("applicationVersion", applicationVersion);
}

}  // namespace game
