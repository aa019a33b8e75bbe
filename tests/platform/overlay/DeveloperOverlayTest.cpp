/*
 * Draws the developer overlay into an offscreen window in a forked child process and judges by the
 * child's exit code whether text appeared where the lists belong. The child fills a world with two
 * waiting routines and a running tween, steps and draws three frames, reads the pixels back and
 * counts the light ones in a fixed rectangle. The parent waits for it and turns the code into a
 * pass, a failure or a skip.
 */
#include "platform/overlay/DeveloperOverlay.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/World.h"
#include "platform/render/OffscreenFrame.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

// The child's whole verdict: a gtest failure recorded there would be lost with the process, so the
// result crosses as an exit status.
enum ChildExit { kDrawn = 0, kBlank = 1, kNoWindow = 2 };

struct Baker : engine::Behaviour {
  // Three steps of 1/60 s make 0.05 s, far short of 2 s, so this wait is still pending when the
  // picture is read.
  engine::Routine Bake() { co_await engine::WaitForSeconds{2}; }
  engine::Routine AwaitOrder() {
    // The condition never holds, which keeps this routine waiting however many frames are drawn.
    engine::WaitUntil ordered{[] { return false; }};
    co_await std::move(ordered);
  }
};

// Text where the overlay lists routines and tweens, right of the headings that show even
// when the lists are empty: light lines on a near-black background.
int TextPixelsInLists(const Picture& picture) {
  int text = 0;
  for (int y = 50; y < 125; ++y) {
    for (int x = 900; x < 1260; ++x) {
      const std::uint32_t pixel = picture.At(x, y);
      // Red is the top byte and green the next; blue is not tested, so yellowish text counts as
      // well as white.
      if (((pixel >> 24) & 0xff) > 150 && ((pixel >> 16) & 0xff) > 150) ++text;
    }
  }
  return text;
}

Picture ReadWindow(const Window& window) {
  const DrawableSize size = window.drawableSize();
  Picture picture{size.width, size.height, {}};
  picture.rgba.resize(std::size_t(size.width) * std::size_t(size.height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // GL counts rows from the bottom.
  const std::size_t row = std::size_t(size.width) * 4;
  // With 720 rows this swaps 0 with 719 and ends at 359 with 360; an odd height leaves its middle
  // row in place.
  for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(picture.rgba.begin() + std::ptrdiff_t(std::size_t(top) * row),
                     picture.rgba.begin() + std::ptrdiff_t(std::size_t(top + 1) * row),
                     picture.rgba.begin() + std::ptrdiff_t(std::size_t(bottom) * row));
  }
  return picture;
}

// In a child process, which ends without tearing down: Mesa keeps allocations until the
// process ends, which the leak checker would lay at the test's door.
[[noreturn]] void DrawInChild() {
  WindowSettings settings;
  settings.offscreen = true;
  auto opened = Window::Open(settings);
  if (!opened.window) ::_exit(kNoWindow);
  Window& window = *opened.window;
  DeveloperOverlay overlay(window);
  overlay.Toggle();
  auto* world = new engine::World();
  engine::GameObject& oven = world->CreateGameObject("Oven");
  Baker& baker = oven.AddComponent<Baker>();
  baker.StartCoroutine(baker.Bake());
  baker.StartCoroutine(baker.AwaitOrder());
  world->tweens().LocalMove(oven.transform(), {1, 0, 0}, 2);
  const OverlayFeed feed{1.0 / 60, [](const std::string&) {}};
  for (int frame = 0; frame < 3; ++frame) {
    world->Step(1.0 / 60);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    overlay.Draw(*world, feed);
  }
  glFinish();
  const Picture picture = ReadWindow(window);
  test::KeepPicture(picture, "developer-overlay");
  ::_exit(TextPixelsInLists(picture) > 100 ? kDrawn : kBlank);
}

TEST(DeveloperOverlayTest, DrawsItsListsOffscreen) {
  const pid_t child = ::fork();
  if (child == 0) DrawInChild();
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Must come before WEXITSTATUS, which means something only for a process that exited normally.
  ASSERT_TRUE(WIFEXITED(status)) << "the drawing process died";
  if (WEXITSTATUS(status) == kNoWindow) GTEST_SKIP() << "no offscreen window on this machine";
  EXPECT_EQ(WEXITSTATUS(status), kDrawn) << "nothing drawn where the lists belong";
}

}  // namespace
}  // namespace platform
