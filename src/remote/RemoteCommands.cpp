/*
 * Registers a console command that prints the listed remote properties with type, value and
 * origin. The value comes from the property's own reader, so it is what the game itself sees. The
 * origin is then worked out by comparing that reading with the raw store and with the start-up's
 * record.
 */
#include "remote/RemoteCommands.h"

#include <fmt/format.h>

#include <string>
#include <variant>

#include "engine/console/Console.h"
#include "game/Services.h"
#include "remote/FirebaseData.h"
#include "remote/MyFirebase.h"

namespace game {
namespace {

// Indexed by the variant's index, so the order must match the alternatives of FirebaseData::Value:
// index 2 is a double.
constexpr const char* kTypeNames[] = {"bool", "int", "double", "string"};

std::string Shown(const FirebaseData::Value& value) {
  const std::string_view type = kTypeNames[value.index()];
  return std::visit(
      [type](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // Only strings are quoted, so an empty one still shows: string "" as against int 5.
        if constexpr (std::is_same_v<Held, std::string>) return fmt::format("{} \"{}\"", type, held);
        else return fmt::format("{} {}", type, held);
      },
      value);
}

// The start-up's record when the store holds a value of the property's own type; else the
// property reads its built-in default, and a value of another type is named.
std::string OriginOf(const FirebaseData& data, const FirebaseData::Property& property,
                     const FirebaseData::Value& reading) {
  const auto stored = data.remoteValues.find(property.id);
  if (stored == data.remoteValues.end()) return "built-in default";
  // The reading has the property's own type, so a different index means the getter passed over the
  // stored value.
  if (stored->second.index() != reading.index()) {
    return fmt::format("built-in default; the stored {} is not read", kTypeNames[stored->second.index()]);
  }
  const MyFirebase* startUp = MyFirebase::Instance();
  const auto origin = startUp ? startUp->OriginOf(property.id) : std::nullopt;
  // Reached when there is no start-up, no record for the id, or a stored value that differs from
  // the recorded one. Setting an equal value by hand still shows the recorded origin.
  if (!origin) return "set by hand";
  return *origin == MyFirebase::Origin::Remote ? "remote" : "entry default";
}

}  // namespace

void RegisterRemoteCommands(engine::Console& console) {
  console.Register("remote", "", [&console](const engine::CommandArgs& args) {
    if (args.count() != 0) return engine::CommandOutcome::Fail("usage: remote");
    // Looked up on each run of the command, so a store that registers after the command is found
    // too.
    const FirebaseData* data = FirebaseData::Instance();
    if (!data) return engine::CommandOutcome::Fail("this run has no remote values");
    for (const FirebaseData::Property& property : FirebaseData::Properties()) {
      const FirebaseData::Value reading = property.read(*data);
      console.Print(fmt::format("{} = {} ({})", property.id, Shown(reading), OriginOf(*data, property, reading)));
    }
    return engine::CommandOutcome::Done();
  });
}

}  // namespace game
