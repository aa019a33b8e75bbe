#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// A link on a panel (the privacy policy, more games): the system opens the page, and when
// the player comes back to the game an app-open ad is asked for. The pages are opened
// through the world's web links service; a run without one opens nothing and says so.
class OpenLink final : public engine::Behaviour {
 public:
  // Bound to a link button with its address.
  void OpenURL(const std::string& url);

  void OnApplicationFocus(bool focused) override;
};

}  // namespace game
