#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// Where the user is, as the consent service knows it.
enum class ConsentStatus { NotYet, NotRequired, Required, Obtained };

// A geography a test asks the service to pretend; EEA makes the form required.
enum class DebugGeography { Disabled, EEA, NotEEA };

// Why a consent step failed: the service's code and message.
struct FormError {
  int errorCode = 0;
  std::string message;
  // The error in one line of text, as the service writes it to a log.
  std::string ToString() const;
};

// The codes of FormError.
namespace FormErrorCode {
inline constexpr int kInternalError = 1;
inline constexpr int kNetworkError = 2;
inline constexpr int kInvalidOperation = 3;
inline constexpr int kTimeout = 4;
}  // namespace FormErrorCode

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

// What one consent information update asks for.
struct ConsentRequestParameters {
  // The user is under the age of consent: no form is ever shown to them.
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

// A loaded consent form: a dialog the user answers.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // Shows the dialog; `onDismissed` runs once it is answered (no error) or when it cannot
  // be shown (an error).
  virtual void Show(std::function<void(std::optional<FormError>)> onDismissed) = 0;
};

// The privacy consent service: the game updates what it knows, then loads and shows its
// form while consent is required. Every callback arrives on the main thread.
class ConsentService {
 public:
  virtual ~ConsentService() = default;

  // Learns whether this user needs to be asked; `done` has an error when it could not.
  virtual void Update(const ConsentRequestParameters& parameters,
                      std::function<void(std::optional<FormError>)> done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus Status() const = 0;
  // A form to show, or an error and none.
  virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) = 0;
};

}  // namespace sdk
