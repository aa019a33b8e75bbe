#pragma once

#include <string>

#include "platform/SystemBrowser.h"
#include "sdk/links/WebLinks.h"

namespace app {

// The game's links opened in the desktop's browser; a link that cannot be opened is a
// warning in the log and the game goes on.
class DesktopWebLinks final : public sdk::WebLinks {
 public:
  bool Open(const std::string& url) override;

 private:
  platform::SystemBrowser browser_;
};

}  // namespace app
