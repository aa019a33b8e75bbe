/*
 * Registers one console command that either prints the newest lines of the analytics journal or
 * sends an event by hand, choosing the form by the number of arguments.
 */
#include "remote/AnalyticsCommands.h"

#include <string>

#include "engine/console/Console.h"
#include "remote/FireBase_Event.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace game {
namespace {

using engine::CommandArgs;
using engine::CommandOutcome;

constexpr int kDefaultCount = 10;

// The cast would turn a negative count into a huge one, so callers must rule that out first.
CommandOutcome PrintLast(const engine::Console& console, const sdk::AnalyticsJournal& journal, int count) {
  for (const std::string& line : journal.LastLines(std::size_t(count))) console.Print(line);
  return CommandOutcome::Done();
}

CommandOutcome SendThroughFront(const std::string& name) {
  FireBase_Event* front = FireBase_Event::instance();
  if (!front) return CommandOutcome::Fail("no analytics front in this run");
  front->Log_FB_Event(name);
  return CommandOutcome::Done();
}

}  // namespace

void RegisterAnalyticsCommands(engine::Console& console, const sdk::AnalyticsJournal& journal) {
  // The handler keeps references to both objects, so they must outlive the registration.
  console.Register("events", "[N] | log NAME", [&console, &journal](const CommandArgs& args) {
    if (args.count() == 0) return PrintLast(console, journal, kDefaultCount);
    if (args.count() == 2 && args[0] == "log") return SendThroughFront(args[1]);
    // A lone word is read as a count, so "events log" without a name fails here.
    if (args.count() == 1) {
      const auto count = CommandArgs::ParseInt(args[0]);
      if (!count || *count < 0) return CommandOutcome::Fail(engine::Quote(args[0]) + " is not a count of events");
      return PrintLast(console, journal, *count);
    }
    return CommandOutcome::Fail("usage: events [N] | log NAME");
  });
}

}  // namespace game
