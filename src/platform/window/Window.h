#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowSettings {
  std::string title = "Midnight Slice";
  int width = 1280;
  int height = 720;
  // No screen at all: SDL's offscreen driver with an EGL context (Mesa's software
  // rasteriser where there is no GPU). Nothing is shown; frames are only read back.
  bool offscreen = false;
  bool vsync = true;
};

// Pixels a frame is drawn at; either side may be 0 while the window is minimised.
struct DrawableSize {
  int width = 0;
  int height = 0;
  bool IsEmpty() const { return width < 1 || height < 1; }
};

// The SDL window with its OpenGL 3.3 core context, current on the calling thread. Opening
// fails with a reason (no display, no OpenGL, a context below 3.3) rather than crashing.
class Window {
 public:
  struct Opened {
    std::unique_ptr<Window> window;
    std::string error;  // why there is no window
  };
  static Opened Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  bool offscreen() const { return offscreen_; }
  bool vsync() const { return vsync_; }
  DrawableSize drawableSize() const;
  bool IsMinimized() const;
  void ToggleFullscreen();
  void SwapBuffers();
  // The GL version and renderer, for the log.
  std::string Describe() const;

 private:
  Window(SDL_Window* window, void* context, bool offscreen);

  SDL_Window* window_;
  void* context_;
  bool offscreen_;
  bool vsync_ = false;
};

// Whether this process can show a window at all: a display named by the environment.
bool HasDisplay();

}  // namespace platform
