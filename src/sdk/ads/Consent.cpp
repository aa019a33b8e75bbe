/*
 * Renders a consent form error as one line of text.
 */
#include "sdk/ads/Consent.h"

#include <fmt/format.h>

namespace sdk {

std::string FormError::ToString() const {
  return fmt::format("FormError(Code: {}, Message: {})", errorCode, message);
}

}  // namespace sdk
