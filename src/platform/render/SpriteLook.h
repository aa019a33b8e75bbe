#pragma once

#include <string_view>

namespace platform {

// The pictures the renderer draws by name, without image files. An interface image
// naming none is a panel with rounded corners (square where it spans the screen), as are
// "panel", "button", "message_box" and "oven_icon"; "square" is a plain rectangle;
// "circle" a disc, as are "crosshair", "coin", "pizza_icon", "ad_badge", "joystick_base"
// and "joystick_handle"; "ring" a circle's outline; "arrow" a triangle pointing up.
// A world sprite named "arrow" or "tutorial_arrow" is a flat arrow pointing down at what
// it marks, "circle" a disc, anything else a square. Names are read in any letter case;
// an unknown interface name warns once and draws as a panel.
enum class UiShape { Panel = 0, Glyph = 1, Circle = 2, Ring = 3, Arrow = 4, Square = 5 };

UiShape UiShapeOf(std::string_view sprite);
// The mesh (see SceneFrame.h) a world sprite is drawn with.
int SpriteMeshOf(std::string_view sprite);

}  // namespace platform
