/*
 * Turns the browser's refusal text into a yes or no; empty text means it opened.
 */
#include "app/DesktopWebLinks.h"

#include "engine/core/Log.h"

namespace app {

bool DesktopWebLinks::Open(const std::string& url) {
  const std::string refused = browser_.Open(url);
  if (refused.empty()) return true;
  engine::Log::Warning("The link " + url + " is not opened: " + refused);
  return false;
}

}  // namespace app
