#pragma once

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "platform/render/Picture.h"

namespace platform {
class GlRenderDevice;
}  // namespace platform

namespace test {

struct OffscreenFrame {
  platform::Picture picture;
  std::string error;  // why nothing was drawn
  int scenePasses = 0;  // in the last frame (see GlRenderDevice::scenePassesInLastFrame)
  int interfacePrograms = 0;  // built by then
};

// Builds a world with `build`, plugs in the real font and the OpenGL renderer on an
// offscreen window of `width` x `height`, runs `frames` frames and returns the last one.
// It all happens in a child process, which ends without tearing down: Mesa's driver
// keeps allocations until the process ends, which the leak checker would lay at the
// test's door.
OffscreenFrame RenderOffscreen(const std::function<void(engine::World&)>& build, int frames = 2,
                               int width = 1280, int height = 720);
// The same, with the renderer at hand while the world is built.
OffscreenFrame RenderOffscreenWith(const std::function<void(engine::World&, platform::GlRenderDevice&)>& build,
                                   int frames = 2, int width = 1280, int height = 720);

// The same for a world made in the child by `make` (which keeps it alive: the child never
// tears down), such as a whole scene played to a moment; the renderer is plugged in after.
OffscreenFrame RenderWorldOffscreen(const std::function<engine::World&()>& make, int frames = 2,
                                    int width = 1280, int height = 720);

// Saves the picture as NAME.png in the folder named by MIDNIGHT_TEST_PICTURES, when that is
// set, so a person can look at what the tests saw.
void KeepPicture(const platform::Picture& picture, const std::string& name);

}  // namespace test
