#pragma once

namespace engine {

class Console;
class World;

// What a player's fingers and keys can do:
//   tap X Y                    a finger down and up at a screen point; two frames pass, so
//                              its Began and Ended are both seen
//   drag X1 Y1 X2 Y2 SECONDS   a finger down at the first point, moved along the line every
//                              frame, lifted at the second; SECONDS of frames pass
//   touch down|move|up ID X Y  one report about finger ID, seen at the next frame
//   stick H V [SECONDS]        holds the joystick at a deflection, for SECONDS if given;
//                              `stick 0 0` lets it go
//   click PATH                 presses and releases the interface element at PATH at the
//                              centre of its rectangle, through the event system, at once
//   key NAME down|up           a key pressed or released, seen at the next frame
// Screen points are pixels from the lower-left corner, y up.
void RegisterInputCommands(Console& console, World& world);

}  // namespace engine
