/*
 * Plays the consent flow: an update settles whether consent is needed, a form is then loaded, and
 * showing it puts up the consent dialog. Update has to answer before LoadForm can hand out a form,
 * since only Update sets formAvailable_. The answers to both come through the clock after a short
 * wait, and the state is read at that point, not when the call was made.
 */
#include "sdk/ads/SandboxConsent.h"

#include "sdk/ads/ConsentDialog.h"
#include "sdk/ads/SandboxAdRuntime.h"

namespace sdk {

namespace {

constexpr double kAnswerSeconds = 0.3;

class SandboxConsentForm final : public ConsentForm {
 public:
  explicit SandboxConsentForm(SandboxConsent& service) : service_(service) {}
  void Show(std::function<void(std::optional<FormError>)> onDismissed) override {
    service_.ShowForm(std::move(onDismissed));
  }

 private:
  SandboxConsent& service_;
};

}  // namespace

// A recalled answer does not set status_, which stays NotYet until an update has answered.
SandboxConsent::SandboxConsent(SandboxAdRuntime& runtime)
    : runtime_(runtime), answered_(runtime.Recalls(kAnsweredKey)) {}

bool SandboxConsent::InEea(const ConsentRequestParameters& parameters) const {
  switch (parameters.consentDebugSettings.debugGeography) {
    case DebugGeography::EEA: return true;
    case DebugGeography::NotEEA: return false;
    case DebugGeography::Disabled: return runtime_.settings.inEea;
  }
  return runtime_.settings.inEea;
}

void SandboxConsent::Update(const ConsentRequestParameters& parameters,
                            std::function<void(std::optional<FormError>)> done) {
  runtime_.clock.After(kAnswerSeconds, [this, parameters, done = std::move(done)] {
    // Offline, status_ and formAvailable_ keep what the last update gave them.
    if (!runtime_.Online()) {
      if (done) done(FormError{FormErrorCode::kNetworkError, "Error making request: the device is offline."});
      return;
    }
    const bool asked = InEea(parameters) && !parameters.tagForUnderAgeOfConsent;
    formAvailable_ = asked;
    // A player who has answered before gets Obtained but keeps an available form, so the choice
    // can be opened again.
    status_ = !asked ? ConsentStatus::NotRequired : answered_ ? ConsentStatus::Obtained : ConsentStatus::Required;
    if (done) done(std::nullopt);
  });
}

void SandboxConsent::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
  runtime_.clock.After(kAnswerSeconds, [this, done = std::move(done)] {
    if (!done) return;
    if (!formAvailable_) {
      done(nullptr, FormError{FormErrorCode::kInvalidOperation, "No available form can be built."});
      return;
    }
    done(std::make_shared<SandboxConsentForm>(*this), std::nullopt);
  });
}

void SandboxConsent::ShowForm(std::function<void(std::optional<FormError>)> onDismissed) {
  if (formUp_) {
    runtime_.clock.After(0, [onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(FormError{FormErrorCode::kInvalidOperation, "A form is already being shown."});
    });
    return;
  }
  // Set before Ask, so that an answer given within that call still ends with the flag cleared.
  formUp_ = true;
  runtime_.consentDialog.Ask({"Midnight Slice",
                              "Midnight Slice and its partners would like to use your data to show you "
                              "personalised ads and measure how they do."},
                             [this, onDismissed = std::move(onDismissed)](bool) {
                               formUp_ = false;
                               answered_ = true;
                               runtime_.Keep(kAnsweredKey, true);
                               status_ = ConsentStatus::Obtained;
                               // Called last, so the game already sees Obtained and may show a
                               // form again.
                               if (onDismissed) onDismissed(std::nullopt);
                             });
}

}  // namespace sdk
