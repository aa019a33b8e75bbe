#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/attribution/Attribution.h"

namespace game {

// Starts the install-attribution service and logs what it reports. The segment is not
// decided here: SolarEngineAttribution reads the record when it starts.
class SolarEngineInit : public engine::Behaviour {
 public:
  // The service's application key, given by configuration. A credential: never logged.
  std::string AppKey;

  void Start() override;

  void onInitCallback(int code);
  void attributionCallback(int errorCode, const std::optional<sdk::AttributionRecord>& attribution);

 private:
  sdk::AttributionOptions Options();
};

}  // namespace game
