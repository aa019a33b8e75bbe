#include "shell/OpenLink.h"

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "sdk/links/WebLinks.h"

namespace game {

void OpenLink::OpenURL(const std::string& url) {
  if (url.empty()) {
    engine::Log::Warning("URL empty hai!");
    return;
  }
  sdk::WebLinks* links = world().GetService<sdk::WebLinks>();
  if (!links) {
    engine::Log::Warning("OpenLink: nothing here opens web pages; " + url + " is not opened");
    return;
  }
  links->Open(url);
}

// Coming back from the page (or from anything else that took the focus).
void OpenLink::OnApplicationFocus(bool focused) {
  if (!focused) return;
  if (AdsManager* ads = Services::Ads()) ads->ShowAppOpenWithMediation();
}

}  // namespace game
