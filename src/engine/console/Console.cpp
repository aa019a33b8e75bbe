/*
 * Keeps the commands by name and runs one line at a time, passing the parsed words to the handler
 * and its outcome back to the caller.
 */
#include "engine/console/Console.h"

namespace engine {

void Console::Register(std::string name, std::string usage, Handler handler) {
  // Registering a name again replaces the earlier command.
  commands_[std::move(name)] = {std::move(usage), std::move(handler)};
}

CommandOutcome Console::Execute(std::string_view line) {
  // The cut is made before splitting, so "echo a#b" reaches its handler as "echo a".
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
    line = line.substr(0, hash);
  }
  CommandArgs args(line);
  if (args.name().empty()) return CommandOutcome::Done();
  auto found = commands_.find(args.name());
  if (found == commands_.end()) return CommandOutcome::Fail("unknown command " + Quote(args.name()));
  return found->second.handler(args);
}

std::string Console::Help() const {
  std::string help;
  for (const auto& [name, command] : commands_) {
    help += name;
    if (!command.usage.empty()) help += " " + command.usage;
    help += "\n";
  }
  return help;
}

}  // namespace engine
