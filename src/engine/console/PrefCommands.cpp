/*
 * Puts the stored player preferences behind one console command, whose first word picks the
 * action. Setting has its own function, because the named type decides how the rest of the line is
 * read. The other verbs must come with their exact number of words, or they fall through to the
 * usage error. Only `save` and `reset` call Save, so a `set` or `delete` leaves that to a later
 * `pref save`.
 */
#include "engine/console/PrefCommands.h"

#include <string>

#include "engine/console/Console.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefValue.h"

namespace engine {
namespace {

using Outcome = CommandOutcome;

constexpr const char* kUsage = "get KEY | set KEY int|float|string VALUE | delete KEY | save | reset";

// Looks through the entries by key, so the caller need not know the stored type; an absent key
// gives nullopt.
std::optional<PrefValue> FindValue(const PlayerPrefs& prefs, const std::string& key) {
  for (const PrefsEntry& entry : prefs.Entries()) {
    if (entry.key == key) return entry.value;
  }
  return std::nullopt;
}

// A string value is the rest of the line; one pair of surrounding quotes is dropped.
std::string Unquoted(std::string text) {
  // The length check keeps a lone quote mark from counting as both ends: it stays as it is, while
  // "a b" in quotes loses its first and last character.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

Outcome Set(PlayerPrefs& prefs, const CommandArgs& args) {
  // The verb counts as a word, so `set KEY int 5` has a count of 4 and its value is args[3].
  if (args.count() < 4) return Outcome::Fail("usage: pref set KEY int|float|string VALUE");
  const std::string& key = args[1];
  const std::string& type = args[2];
  if (type == "string") {
    prefs.SetString(key, Unquoted(args.Rest(3)));
    return Outcome::Done();
  }
  if (args.count() != 4) return Outcome::Fail("pref set " + type + " takes one value");
  if (type == "int") {
    // Parsed before anything is written, so a bad number leaves the preference as it was.
    const auto value = CommandArgs::ParseInt(args[3]);
    if (!value) return Outcome::Fail(Quote(args[3]) + " is not a 32-bit whole number");
    prefs.SetInt(key, *value);
  } else if (type == "float") {
    const auto value = CommandArgs::ParseFloat(args[3]);
    if (!value) return Outcome::Fail(Quote(args[3]) + " is not a finite number");
    prefs.SetFloat(key, *value);
  } else {
    return Outcome::Fail("unknown preference type " + Quote(type) + " (int, float or string)");
  }
  return Outcome::Done();
}

Outcome Pref(Console& console, PlayerPrefs& prefs, const CommandArgs& args) {
  const std::string verb = args.count() > 0 ? args[0] : "";
  if (verb == "get" && args.count() == 2) {
    const auto value = FindValue(prefs, args[1]);
    console.Print(args[1] + (value ? " = " + DescribeValue(*value) : " absent"));
    return Outcome::Done();
  }
  if (verb == "set") return Set(prefs, args);
  if (verb == "delete" && args.count() == 2) {
    prefs.DeleteKey(args[1]);
    return Outcome::Done();
  }
  if (verb == "save" && args.count() == 1) {
    return prefs.Save() ? Outcome::Done() : Outcome::Fail("the preferences could not be saved");
  }
  if (verb == "reset" && args.count() == 1) {
    prefs.DeleteAll();
    // The keys are already deleted here; a failed save is reported but does not bring them back.
    return prefs.Save() ? Outcome::Done() : Outcome::Fail("the preferences could not be saved");
  }
  return Outcome::Fail(std::string("usage: pref ") + kUsage);
}

}  // namespace

void RegisterPrefCommands(Console& console, PlayerPrefs& prefs) {
  // The handler holds both by reference, so they must outlive the registered command.
  console.Register("pref", kUsage, [&console, &prefs](const CommandArgs& args) {
    return Pref(console, prefs, args);
  });
}

}  // namespace engine
