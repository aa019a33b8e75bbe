/*
 * Runs the consent steps as a chain of callbacks: Start asks for an update, its answer loads a
 * form if one is available, and the loaded form is shown while the status is Required. A dismissal
 * without an error loads a form again, so the chain goes round until the status changes or a step
 * fails. An error is logged and ends the chain, with no retry here.
 */
#include "ads/GDPR_Manager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/Services.h"

namespace game {
namespace {

sdk::ConsentService* Consent() { return Services::Outside().consent; }

}  // namespace

// The debug geography EEA makes the form required; no test devices are named.
void GDPR_Manager::Start() {
  sdk::ConsentService* consent = Consent();
  if (!consent) return;
  sdk::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  request.consentDebugSettings.debugGeography = sdk::DebugGeography::EEA;
  engine::Ref<GDPR_Manager> self(this);
  consent->Update(request, [self](std::optional<sdk::FormError> error) {
    if (self) self->OnConsentInfoUpdated(std::move(error));
  });
}

void GDPR_Manager::OnConsentInfoUpdated(std::optional<sdk::FormError> error) {
  if (error) {
    engine::Log::Info(error->ToString());
    return;
  }
  const sdk::ConsentService* consent = Consent();
  if (consent && consent->IsConsentFormAvailable()) LoadConsentForm();
}

void GDPR_Manager::LoadConsentForm() {
  sdk::ConsentService* consent = Consent();
  if (!consent) return;
  engine::Ref<GDPR_Manager> self(this);
  consent->LoadForm([self](std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
    if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
  });
}

void GDPR_Manager::OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
  if (error) {
    engine::Log::Info(error->ToString());
    return;
  }
  // The member keeps the form alive after this callback returns, while Show waits for the
  // dismissal.
  _consentForm = std::move(form);
  const sdk::ConsentService* consent = Consent();
  if (!_consentForm || !consent || consent->Status() != sdk::ConsentStatus::Required) return;
  engine::Ref<GDPR_Manager> self(this);
  _consentForm->Show([self](std::optional<sdk::FormError> dismissError) {
    if (self) self->OnShowForm(std::move(dismissError));
  });
}

void GDPR_Manager::OnShowForm(std::optional<sdk::FormError> error) {
  if (error) {
    engine::Log::Info(error->ToString());
    return;
  }
  // The next form is loaded whatever the user chose, but OnLoadConsentForm shows it only if the
  // status is still Required.
  LoadConsentForm();
}

}  // namespace game
