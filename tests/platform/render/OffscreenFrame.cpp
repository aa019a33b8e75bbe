/*
 * Draws a world in a forked child and brings the picture back through a pipe. The three public
 * render functions differ in how the world is made and filled, and meet in DrawInAChild. The child
 * writes a header of four 32-bit numbers and then the pixels; a first number of -1 announces an
 * error text instead. The parent reads in the same order, so the two sides must be changed
 * together.
 */
#include "platform/render/OffscreenFrame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderDevice.h"
#include "engine/ui/UiSystem.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/InterfaceFont.h"
#include "platform/window/Window.h"

namespace test {
namespace {

// A pipe may take fewer bytes than offered, so each round goes on where the last one stopped.
// After an error it gives up, and the reader notices the missing bytes.
void WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written <= 0) return;
    bytes += written;
    size -= std::size_t(written);
  }
}

// Returns false when the pipe ends early; the buffer may then be partly filled.
bool ReadAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t read = ::read(fd, bytes, size);
    if (read <= 0) return false;
    bytes += read;
    size -= std::size_t(read);
  }
  return true;
}

void SendFailure(int fd, const std::string& error) {
  const std::int32_t header[4] = {-1, std::int32_t(error.size()), 0, 0};
  WriteAll(fd, header, sizeof header);
  WriteAll(fd, error.data(), error.size());
}

using MakeWorld = std::function<engine::World&()>;
using BuildWorld = std::function<void(engine::World&, platform::GlRenderDevice&)>;

// Must not return: the child is a copy of the test process and would carry on running tests.
// Ending with _exit also skips the exit handlers and destructors it inherited.
[[noreturn]] void DrawInChild(int fd, const MakeWorld& make, const BuildWorld& build, int frames, int width,
                              int height) {
  platform::WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.offscreen = true;
  auto opened = platform::Window::Open(settings);
  if (!opened.window) {
    SendFailure(fd, opened.error);
    ::_exit(0);
  }
  platform::Window& window = *opened.window;
  engine::World* world = &make();
  engine::UiSystem::Of(*world).SetScreenSize(width, height);
  engine::UiSystem::Of(*world).SetFont(platform::LoadInterfaceFont());
  // The cast gives back the type of the device made in this very statement, which build and the
  // counters below need.
  auto& device = static_cast<platform::GlRenderDevice&>(engine::RenderSystem::Of(*world).SetDevice(
      std::make_unique<platform::GlRenderDevice>([&window] { return window.drawableSize(); })));
  build(*world, device);
  for (int frame = 0; frame < frames; ++frame) world->Step(1.0 / 60);
  const platform::Picture picture = device.ReadLastFrame();
  const std::int32_t header[4] = {picture.width, picture.height, device.scenePassesInLastFrame(),
                                  device.interfaceProgramsBuilt()};
  WriteAll(fd, header, sizeof header);
  WriteAll(fd, picture.rgba.data(), picture.rgba.size());
  ::_exit(0);
}

OffscreenFrame DrawInAChild(const MakeWorld& make, const BuildWorld& build, int frames, int width, int height) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {{}, "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    DrawInChild(pipeEnds[1], make, build, frames, width, height);
  }
  ::close(pipeEnds[1]);
  OffscreenFrame frame;
  std::int32_t header[4] = {0, 0, 0, 0};
  // The parent has closed its own writing end, so a child that dies ends this read instead of
  // leaving it waiting.
  if (!ReadAll(pipeEnds[0], header, sizeof header)) {
    frame.error = "the drawing process ended early";
  } else if (header[0] < 0) {
    frame.error.resize(std::size_t(header[1]));
    ReadAll(pipeEnds[0], frame.error.data(), frame.error.size());
  } else {
    frame.picture.width = header[0];
    frame.picture.height = header[1];
    frame.scenePasses = header[2];
    frame.interfacePrograms = header[3];
    frame.picture.rgba.resize(std::size_t(header[0]) * std::size_t(header[1]) * 4);
    if (!ReadAll(pipeEnds[0], frame.picture.rgba.data(), frame.picture.rgba.size())) {
      // Replaces the whole frame, so the half-read pixels and the counters go too.
      frame = {{}, "the picture was cut short"};
    }
  }
  ::close(pipeEnds[0]);
  // The wait comes after the reading: 1280 x 720 x 4 is 3,686,400 bytes, more than a pipe buffers
  // by default, so a child still writing could not end.
  int status = 0;
  ::waitpid(child, &status, 0);
  return frame;
}

}  // namespace

OffscreenFrame RenderOffscreen(const std::function<void(engine::World&)>& build, int frames, int width,
                               int height) {
  return RenderOffscreenWith([&build](engine::World& world, platform::GlRenderDevice&) { build(world); }, frames,
                             width, height);
}

OffscreenFrame RenderOffscreenWith(const BuildWorld& build, int frames, int width, int height) {
  // This runs in the child only, so the parent never holds a world.
  return DrawInAChild([]() -> engine::World& { return *new engine::World(); }, build, frames, width, height);
}

OffscreenFrame RenderWorldOffscreen(const std::function<engine::World&()>& make, int frames, int width,
                                    int height) {
  return DrawInAChild(make, [](engine::World&, platform::GlRenderDevice&) {}, frames, width, height);
}

void KeepPicture(const platform::Picture& picture, const std::string& name) {
  const char* folder = std::getenv("MIDNIGHT_TEST_PICTURES");
  // An empty variable counts as unset.
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  std::string error;
  platform::SavePng(picture, (std::filesystem::path(folder) / (name + ".png")).string(), error);
}

}  // namespace test
