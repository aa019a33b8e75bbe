#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/console/CommandArgs.h"

namespace engine {

// The most frames one command may let pass: nearly two days of game time at 60 frames a
// second. A script asking for more would run for hours of real time without a word.
inline constexpr long kMostFramesAtOnce = 10'000'000;

// What a command asks of whoever runs the console after it returns.
struct CommandOutcome {
  enum class Kind { Done, Error, Quit, AdvanceSeconds, AdvanceFrames };
  Kind kind = Kind::Done;
  std::string error;  // for Error: why
  double seconds = 0;
  int frames = 0;

  static CommandOutcome Done() { return {}; }
  static CommandOutcome Fail(std::string why) { return {Kind::Error, std::move(why), 0, 0}; }
  static CommandOutcome Quit() { return {Kind::Quit, {}, 0, 0}; }
  static CommandOutcome Advance(double seconds) { return {Kind::AdvanceSeconds, {}, seconds, 0}; }
  static CommandOutcome AdvanceFrames(int frames) { return {Kind::AdvanceFrames, {}, 0, frames}; }
};

// The text command language that drives the game from outside: one command per line,
// `#` starts a comment. Commands print through the console's output.
class Console {
 public:
  using Handler = std::function<CommandOutcome(const CommandArgs&)>;
  using Output = std::function<void(std::string_view)>;

  // Errors go to `errors`, or to `output` when there is no separate place for them.
  explicit Console(Output output, Output errors = {})
      : output_(std::move(output)), errors_(errors ? std::move(errors) : output_) {}

  void Register(std::string name, std::string usage, Handler handler);
  CommandOutcome Execute(std::string_view line);
  void Print(std::string_view text) const { output_(text); }
  // "error: WHY", for a command that could not run.
  void PrintError(std::string_view why) const { errors_("error: " + std::string(why)); }
  // One "name usage" line per command, sorted.
  std::string Help() const;

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  Output output_;
  Output errors_;
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine
