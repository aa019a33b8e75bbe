#pragma once

#include <functional>
#include <istream>

namespace engine {

class Console;

// Feeds a script to the console line by line and lets frames pass where it waits. Ends at
// the end of the script, at `quit`, when the game itself quits (exit code 0), or at the
// first command that cannot run, after printing "error: WHY" (exit code 2).
class ScriptRunner {
 public:
  ScriptRunner(Console& console, std::function<void()> stepFrame, double frameSeconds,
               std::function<bool()> gameQuit);

  int Run(std::istream& script);

 private:
  bool StepFrames(long frames);

  Console& console_;
  std::function<void()> stepFrame_;
  double frameSeconds_;
  std::function<bool()> gameQuit_;
};

}  // namespace engine
