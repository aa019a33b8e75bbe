/*
 * Registers a console command that prints the coin balance, first adding N when asked to. The
 * handler keeps references to the console and the preferences, so both must outlive its use.
 */
#include "progress/ProgressCommands.h"

#include <string>

#include "engine/console/Console.h"
#include "progress/PlayerPreferenceManager.h"

namespace game {

using engine::CommandArgs;
using engine::CommandOutcome;

void RegisterProgressCommands(engine::Console& console, PlayerPreferenceManager& preferences) {
  console.Register("coins", "[add N]", [&console, &preferences](const CommandArgs& args) {
    // The arguments exclude the command name: "coins add" has a count of 1 and falls through to
    // the usage error.
    if (args.count() == 2 && args[0] == "add") {
      const auto amount = CommandArgs::ParseInt(args[1]);
      if (!amount) return CommandOutcome::Fail("'" + args[1] + "' is not a 32-bit whole number");
      preferences.AddCoins(*amount);
    } else if (args.count() != 0) {
      return CommandOutcome::Fail("usage: coins [add N]");
    }
    console.Print("coins = " + std::to_string(preferences.Coins()));
    return CommandOutcome::Done();
  });
}

}  // namespace game
