#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "sdk/ads/Consent.h"

namespace game {

// The privacy consent flow on its own, for a scene that wants it without the ads manager:
// the same update, form load and show, run side by side with the manager's when both are
// there, neither knowing of the other.
class GDPR_Manager : public engine::Behaviour {
 public:
  std::shared_ptr<sdk::ConsentForm> _consentForm;

  void Start() override;

  void OnConsentInfoUpdated(std::optional<sdk::FormError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error);
  void OnShowForm(std::optional<sdk::FormError> error);
};

}  // namespace game
