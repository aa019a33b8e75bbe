#include "platform/window/KeyMap.h"

#include <SDL2/SDL_scancode.h>

namespace platform {

std::optional<engine::Key> KeyFromScancode(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_W:
      return engine::Key::W;
    case SDL_SCANCODE_A:
      return engine::Key::A;
    case SDL_SCANCODE_S:
      return engine::Key::S;
    case SDL_SCANCODE_D:
      return engine::Key::D;
    case SDL_SCANCODE_E:
      return engine::Key::E;
    case SDL_SCANCODE_F:
      return engine::Key::F;
    case SDL_SCANCODE_UP:
      return engine::Key::Up;
    case SDL_SCANCODE_DOWN:
      return engine::Key::Down;
    case SDL_SCANCODE_LEFT:
      return engine::Key::Left;
    case SDL_SCANCODE_RIGHT:
      return engine::Key::Right;
    case SDL_SCANCODE_SPACE:
      return engine::Key::Space;
    case SDL_SCANCODE_ESCAPE:
      return engine::Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return engine::Key::Return;
    case SDL_SCANCODE_F1:
      return engine::Key::F1;
    case SDL_SCANCODE_F11:
      return engine::Key::F11;
    case SDL_SCANCODE_F12:
      return engine::Key::F12;
    default: return std::nullopt;
  }
}

}  // namespace platform
