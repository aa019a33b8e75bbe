/*
 * Opens an SDL window with an OpenGL core context and owns both until destruction. Open works in
 * stages: hints, video subsystem, context attributes, window, context, version check. A stage that
 * fails undoes the earlier ones and returns a reason in place of a window. Offscreen mode takes
 * the same path, but never waits for vsync, swaps buffers or goes full screen.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <GL/glcorearb.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace platform {
namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

std::string SdlError(std::string_view what) { return fmt::format("{}: {}", what, SDL_GetError()); }

// SDL reads these attributes while it creates the window and the context, so they must be set
// before SDL_CreateWindow.
void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The game draws into framebuffers of its own and only copies their colour to the
  // window, so the window's own depth and stencil would be memory never used.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// The version the driver really gave, which may be below the one asked for.
bool ContextIsAtLeast33() {
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // The minor version counts only when the major is equal: 4.0 passes, 3.2 does not.
  return major > kGlMajor || (major == kGlMajor && minor >= kGlMinor);
}

}  // namespace

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 && *x11) || (wayland && *wayland);
}

Window::Opened Window::Open(const WindowSettings& settings) {
  // SDL picks its video driver during initialisation, so this hint has to come before
  // SDL_InitSubSystem.
  if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touches arrive as touches; the mouse is read on its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {nullptr, SdlError("no video")};
  // Without a reachable display SDL falls back to drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!settings.offscreen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, "no display could be reached"};
  }
  RequestCoreContext();
  // A width or height of zero or less is raised to 1, so SDL is never asked for an empty window.
  const int width = std::max(settings.width, 1);
  const int height = std::max(settings.height, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!settings.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    // The message is built before the cleanup, since later SDL calls may replace the text
    // SDL_GetError returns.
    std::string error = SdlError("no window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, error};
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context || !ContextIsAtLeast33()) {
    // glGetString needs a current context, so the driver's version is read before the context is
    // deleted.
    std::string error = context ? fmt::format("OpenGL {}.{} core is needed, the driver gave {}",
                                              kGlMajor, kGlMinor,
                                              reinterpret_cast<const char*>(glGetString(GL_VERSION)))
                                : SdlError("no OpenGL 3.3 core context");
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, error};
  }
  // From here the Window owns the handles, and its destructor does the cleanup that the failure
  // paths above do by hand.
  std::unique_ptr<Window> opened(new Window(window, context, settings.offscreen));
  // Records what was achieved rather than what was asked: vsync_ stays false if the driver refuses
  // the interval.
  opened->vsync_ = settings.vsync && !settings.offscreen && SDL_GL_SetSwapInterval(1) == 0;
  // Turned off explicitly, because a new context may start with a swap interval of its own.
  if (!settings.vsync || settings.offscreen) SDL_GL_SetSwapInterval(0);
  return {std::move(opened), {}};
}

Window::Window(SDL_Window* window, void* context, bool offscreen)
    : window_(window), context_(context), offscreen_(offscreen) {}

Window::~Window() {
  // Reverse order of creation: the context goes before its window, and the video subsystem last.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DrawableSize Window::drawableSize() const {
  DrawableSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

bool Window::IsMinimized() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::ToggleFullscreen() {
  if (offscreen_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Passing 0 returns to a normal window. A failed switch is only logged, and the window carries
  // on as it was.
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    engine::Log::Warning(SdlError("Full screen could not be switched"));
  }
}

void Window::SwapBuffers() {
  if (!offscreen_) SDL_GL_SwapWindow(window_);
}

std::string Window::Describe() const {
  const auto text = [](GLenum name) {
    // glGetString may return null, from which a std::string must not be built.
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return value ? std::string(value) : std::string("?");
  };
  return fmt::format("OpenGL {} on {} ({} video driver{})", text(GL_VERSION), text(GL_RENDERER),
                     SDL_GetCurrentVideoDriver(), vsync_ ? ", vsync" : "");
}

}  // namespace platform
