/*
 * Drives the console from a text stream: each line is executed, and its outcome decides whether to
 * read on, stop with an exit code, or first run frames through the supplied callback. The quit
 * check comes before each line and each frame, so a game that ends during a wait gets neither
 * another frame nor another line.
 */
#include "engine/console/ScriptRunner.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/console/Console.h"

namespace engine {

ScriptRunner::ScriptRunner(Console& console, std::function<void()> stepFrame, double frameSeconds,
                           std::function<bool()> gameQuit)
    : console_(console),
      stepFrame_(std::move(stepFrame)),
      frameSeconds_(frameSeconds),
      gameQuit_(std::move(gameQuit)) {}

int ScriptRunner::Run(std::istream& script) {
  std::string line;
  while (!gameQuit_() && std::getline(script, line)) {
    const CommandOutcome outcome = console_.Execute(line);
    switch (outcome.kind) {
      case CommandOutcome::Kind::Done: break;
      case CommandOutcome::Kind::Quit: return 0;
      case CommandOutcome::Kind::Error:
        console_.PrintError(outcome.error);
        return 2;
      // The result can be dropped, since the loop condition asks gameQuit_ again before the next
      // line.
      case CommandOutcome::Kind::AdvanceFrames: StepFrames(outcome.frames); break;
      case CommandOutcome::Kind::AdvanceSeconds: {
        // A hair under a whole frame still counts as one: 0.5 s at 60 frames a second is 30.
        const double frames = std::ceil(outcome.seconds / frameSeconds_ - 1e-6);
        // Compared as a double, because converting a value too large for long would be undefined.
        if (frames > double(kMostFramesAtOnce)) {
          console_.PrintError(fmt::format("waiting {:g} s takes {:.0f} frames of {:g} s: at most {} at a time",
                                          outcome.seconds, frames, frameSeconds_, kMostFramesAtOnce));
          return 2;
        }
        StepFrames(long(frames));
        break;
      }
    }
  }
  return 0;
}

bool ScriptRunner::StepFrames(long frames) {
  for (long i = 0; i < frames; ++i) {
    if (gameQuit_()) return false;
    stepFrame_();
  }
  return true;
}

}  // namespace engine
