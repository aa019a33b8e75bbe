/*
 * Turns the command line into one run of the game: a screenshot, a headless run or play in a
 * window. Bad options, help and version are answered before a session exists. The chosen mode's
 * exit code passes through the session's Finish.
 */
#include <cstdio>

#include "app/FrontEnd.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "platform/window/Window.h"

namespace {

// The game in its window; where none can open, says why and runs headless instead.
int PlayInWindow(app::GameSession& session) {
  if (!platform::HasDisplay()) {
    std::puts("No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless.");
    // Flushed so that the notice is out before the headless run, even when stdout is a buffered
    // pipe.
    std::fflush(stdout);
    return session.RunHeadless();
  }
  auto opened = app::FrontEnd::Open(session, false);
  if (!opened.frontEnd) {
    std::printf("No game window (%s): running headless.\n", opened.error.c_str());
    std::fflush(stdout);
    return session.RunHeadless();
  }
  return opened.frontEnd->Play();
}

// Drawn offscreen unless there is a display to draw on.
int TakeScreenshot(app::GameSession& session) {
  auto opened = app::FrontEnd::Open(session, !platform::HasDisplay());
  // A display may be there and the window still fail to open, so offscreen comes second; without a
  // display the first try was already offscreen.
  if (!opened.frontEnd && platform::HasDisplay()) opened = app::FrontEnd::Open(session, true);
  if (!opened.frontEnd) {
    std::fprintf(stderr, "midnight-slice: no screenshot without OpenGL (%s)\n", opened.error.c_str());
    return 1;
  }
  return opened.frontEnd->RunForScreenshot();
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "midnight-slice: %s\n", parsed.error.c_str());
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.showHelp) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("midnight-slice %s\n", MIDNIGHT_VERSION);
    return 0;
  }
  app::GameSession session(options);
  // A screenshot wins over headless when both are asked for.
  if (options.screenshotPath) return session.Finish(TakeScreenshot(session));
  if (options.headless) return session.Finish(session.RunHeadless());
  return session.Finish(PlayInWindow(session));
}
