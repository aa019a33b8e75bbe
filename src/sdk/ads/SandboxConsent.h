#pragma once

#include "sdk/ads/Consent.h"

namespace sdk {

struct SandboxAdRuntime;

// The consent service, standing in for the real one. An update answers after a moment:
// offline it fails with a network error; a user tagged under the age of consent, or one
// outside the EEA (by the settings' region unless the request pretends a debug geography),
// needs no consent and gets no form; anyone else needs it until they have answered the
// form once, which the device remembers from launch to launch. The form is the consent
// dialog; answering it either way obtains consent, as the real service's status does.
class SandboxConsent final : public ConsentService {
 public:
  // The key the device keeps whether the form was answered under.
  static constexpr const char* kAnsweredKey = "ConsentFormAnswered";

  explicit SandboxConsent(SandboxAdRuntime& runtime);

  void Update(const ConsentRequestParameters& parameters,
              std::function<void(std::optional<FormError>)> done) override;
  bool IsConsentFormAvailable() const override { return formAvailable_; }
  ConsentStatus Status() const override { return status_; }
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) override;

  // Shows the dialog for a form; with one up already, the dismissal reports an error.
  void ShowForm(std::function<void(std::optional<FormError>)> onDismissed);

 private:
  bool InEea(const ConsentRequestParameters& parameters) const;

  SandboxAdRuntime& runtime_;
  ConsentStatus status_ = ConsentStatus::NotYet;
  bool formAvailable_ = false;
  bool answered_ = false;
  bool formUp_ = false;
};

}  // namespace sdk
