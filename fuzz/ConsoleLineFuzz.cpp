// Feeds any bytes to the console, one command per line, as a script file or standard input
// could: the engine's commands, the preference commands and the input commands on a world
// with nothing in it. Beyond not crashing: a refusal always says why, and quoting a word for
// a message keeps it short and printable.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/console/CommandArgs.h"
#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/console/InputCommands.h"
#include "engine/console/PrefCommands.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

bool Printable(std::string_view text) {
  for (const char byte : text) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

void CheckArgs(std::string_view line) {
  const engine::CommandArgs args(line);
  for (int word = 0; word < args.count(); ++word) {
    const std::string quoted = engine::Quote(args[word]);
    if (!Printable(quoted) || quoted.size() > 200) __builtin_trap();
    (void)args.Rest(word);
    (void)engine::CommandArgs::ParseInt(args[word]);
    (void)engine::CommandArgs::ParseFloat(args[word]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::World world;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs(store);
  engine::Console console([](std::string_view) {});
  engine::RegisterEngineCommands(console, world);
  engine::RegisterInputCommands(console, world);
  engine::RegisterPrefCommands(console, prefs);

  std::string_view script(reinterpret_cast<const char*>(data), size);
  while (!script.empty()) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    CheckArgs(line);
    const engine::CommandOutcome outcome = console.Execute(line);
    if (outcome.kind == engine::CommandOutcome::Kind::Error && outcome.error.empty()) __builtin_trap();
    if (outcome.kind == engine::CommandOutcome::Kind::Quit) break;
  }
  return 0;
}
