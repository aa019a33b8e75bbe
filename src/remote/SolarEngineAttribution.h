#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

// Decides once per start, from the record the attribution service holds at that moment,
// whether the player came by itself (organic) or through a campaign, tells AdsManager and
// reports the segment to both analytics services.
class SolarEngineAttribution : public engine::Behaviour {
 public:
  void Start() override;

  void CheckAttribution();

 private:
  void SendEvent(std::string_view name);
};

}  // namespace game
