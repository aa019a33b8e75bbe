/*
 * Starts the attribution service, if there is one, and logs its answers. Start calls PreInitialize
 * before Initialize, with the same key for both; Options supplies the callbacks, which lead back
 * to this component's two handlers.
 */
#include "remote/SolarEngineInit.h"

#include "engine/core/Log.h"
#include "game/Services.h"

namespace game {

void SolarEngineInit::Start() {
  sdk::Attribution* service = Services::Outside().attribution;
  if (!service) return;
  sdk::AttributionRemoteConfigOptions remoteConfigOptions;
  remoteConfigOptions.enable = true;
  service->PreInitialize(AppKey);
  service->Initialize(AppKey, Options(), remoteConfigOptions);
}

// The service may answer after this component has gone: the notifications check first.
sdk::AttributionOptions SolarEngineInit::Options() {
  engine::Ref<SolarEngineInit> self(this);
  sdk::AttributionOptions options;
  options.enableLog = true;
  // Each callback holds its own copy of the Ref, since it outlives this function's local.
  options.initCallback = [self](int code) {
    if (self) self->onInitCallback(code);
  };
  options.attributionCallback = [self](int errorCode, const std::optional<sdk::AttributionRecord>& attribution) {
    if (self) self->attributionCallback(errorCode, attribution);
  };
  return options;
}

void SolarEngineInit::onInitCallback(int code) { engine::Log::Info("initialization Success: " + std::to_string(code)); }

void SolarEngineInit::attributionCallback(int errorCode, const std::optional<sdk::AttributionRecord>& attribution) {
  // Code 0 is taken as success; a record absent even then is logged as "null".
  if (errorCode != 0) {
    engine::Log::Info("errorCode = " + std::to_string(errorCode));
    return;
  }
  engine::Log::Info("attSuccessCallback =" + (attribution ? sdk::AttributionRecordText(*attribution) : "null"));
}

}  // namespace game
