#pragma once

namespace engine {
class Console;
class World;
}  // namespace engine

namespace autoplay {

// What a tester needs in the shop, beyond a player's fingers:
//   goto NAME                   the player stands on the floor within reach of the object,
//                               looking at it (a shortcut for tests: nobody walks)
//   aim NAME                    the body turns and the camera tilts until the crosshair is
//                               on the object; one fixed step then runs, so the aim takes
//   press task|pick|drop        clicks that action button through the event system
//   hands                       what each hand slot holds, one line per slot
//   sounds                      the clips played since the last `sounds`, one per line:
//                               name, flat or at a position, volume
//   app pause|resume|focus|blur the notices a phone sends as the game leaves and returns
void RegisterShopCommands(engine::Console& console, engine::World& world);

}  // namespace autoplay
