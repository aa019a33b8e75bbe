#pragma once

namespace engine {
class Console;
}

namespace game {

// ads: per network and format whether an ad is loaded and on screen, the app-open
// lock-out, the impressions paid in this run and the last paced interstitial's time.
void RegisterAdsCommands(engine::Console& console);

}  // namespace game
