/*
 * Turns the command line into an Options value, or into one message saying what was refused.
 * ParseOptions hands each argument to ReadOption, which sets a flag or takes the next argument as
 * a value, and leaves sizes and settings to helpers. They all report alike: an empty string is
 * success, and other text is the error that stops the parsing. One table of known settings serves
 * both the check of --set and the help text, so a row added there reaches both.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/console/CommandArgs.h"
#include "engine/text/Culture.h"
#include "sdk/review/SandboxStoreReview.h"

namespace app {
namespace {

using engine::CommandArgs;
using engine::Quote;

// Walks the arguments; an option's value is the next argument.
class ArgumentReader {
 public:
  ArgumentReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}
  bool HasMore() const { return next_ < argc_; }
  // Call it only while HasMore() holds: the index is not checked against argc here.
  std::string_view Next() { return argv_[next_++]; }
  std::optional<std::string> Value() {
    if (!HasMore()) return std::nullopt;
    return std::string(Next());
  }

 private:
  int argc_;
  const char* const* argv_;
  // argv[0] is the program's name, so reading starts at 1.
  int next_ = 1;
};

// http://, https:// or file://, with something after it.
bool IsWebAddress(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://", "file://"}) {
    if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

std::string ReadSetting(const std::string& text, Options& options) {
  // The split is at the first '=', so a value may hold more of them: "attribution.file=a=b.json"
  // gives the value "a=b.json". An empty key is refused here, while an empty value goes on to the
  // setting's own check.
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) return "--set needs KEY=VALUE, not " + Quote(text);
  std::string key = text.substr(0, equals);
  std::string value = text.substr(equals + 1);
  for (const KnownSetting& known : KnownSettings()) {
    if (known.key != key) continue;
    if (!known.accepts(value)) return "--set " + key + " does not take " + Quote(value) + " (see --help)";
    // A repeated key adds another pair instead of replacing the earlier one, which keeps the
    // command line's order for whoever looks up the last value.
    options.settings.emplace_back(std::move(key), std::move(value));
    return {};
  }
  return "unknown setting " + Quote(key) + " (see --help)";
}

// "1280x720": each side a whole number of pixels from 1 to 16384.
std::string ReadSize(const std::optional<std::string>& text, Options& options) {
  const std::string usage = "--size needs WIDTHxHEIGHT in pixels, such as 1280x720";
  if (!text) return usage;
  const std::size_t cross = text->find('x');
  if (cross == std::string::npos) return usage;
  // For "1280x720" the cross is at index 4, so the sides are "1280" and "720". Neither is stored
  // until both have passed, so a refused size leaves the defaults in place.
  const auto width = CommandArgs::ParseInt(std::string_view(*text).substr(0, cross));
  const auto height = CommandArgs::ParseInt(std::string_view(*text).substr(cross + 1));
  constexpr int kLargest = 16384;
  if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) return usage;
  options.windowWidth = *width;
  options.windowHeight = *height;
  return {};
}

// Handles one option. The flags and the checked numbers run on to the empty string at the end; the
// other branches return early with a helper's answer or a refusal.
std::string ReadOption(std::string_view option, ArgumentReader& reader, Options& options) {
  // The next argument is taken as it stands, even when it looks like an option: "--scene --demo"
  // asks for a scene called "--demo". This also lets "--exec -" through.
  auto needValue = [&](std::optional<std::string>& into) -> std::string {
    into = reader.Value();
    return into ? "" : std::string(option) + " needs a value";
  };
  if (option == "--headless") options.headless = true;
  else if (option == "--demo") options.demo = true;
  else if (option == "--version") options.showVersion = true;
  else if (option == "--help" || option == "-h") options.showHelp = true;
  else if (option == "--data-dir") return needValue(options.dataDir);
  else if (option == "--scene") return needValue(options.scene);
  else if (option == "--exec") return needValue(options.execPath);
  else if (option == "--screenshot") return needValue(options.screenshotPath);
  else if (option == "--size") return ReadSize(reader.Value(), options);
  else if (option == "--seed") {
    const auto text = reader.Value();
    // A missing value and one that is not a number both end up as nullopt, so one test and one
    // message cover them.
    const auto seed = text ? CommandArgs::ParseInt(*text) : std::nullopt;
    if (!seed) return "--seed needs a whole number";
    options.seed = *seed;
  } else if (option == "--frame-dt") {
    const auto text = reader.Value();
    const auto seconds = text ? CommandArgs::ParseFloat(*text) : std::nullopt;
    // Shorter frames would make a one-second wait take hours of real time.
    constexpr float kShortest = 0.0001f;
    if (!seconds || *seconds < kShortest || *seconds > 1) return "--frame-dt needs seconds from 0.0001 to 1";
    options.frameSeconds = *seconds;
  } else if (option == "--demo-minutes") {
    const auto text = reader.Value();
    const auto minutes = text ? CommandArgs::ParseInt(*text) : std::nullopt;
    constexpr int kLongestShift = 1440;  // a whole day
    if (!minutes || *minutes < 1 || *minutes > kLongestShift) return "--demo-minutes needs whole minutes from 1 to 1440";
    options.demoMinutes = *minutes;
  } else if (option == "--set") {
    const auto text = reader.Value();
    if (!text) return "--set needs KEY=VALUE";
    return ReadSetting(*text, options);
  } else {
    return "unknown option " + Quote(option) + " (see --help)";
  }
  return {};
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions parsed;
  ArgumentReader reader(argc, argv);
  while (reader.HasMore() && parsed.error.empty()) {
    // Next() has already run when ReadOption starts, so the reader it gets stands at the option's
    // value. After an error the options read so far stay in the result, and a caller has to look
    // at the error before using them.
    parsed.error = ReadOption(reader.Next(), reader, parsed.options);
  }
  return parsed;
}

const std::vector<KnownSetting>& KnownSettings() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The checks are plain function pointers, so their lambdas cannot capture anything.
  static const std::vector<KnownSetting> settings = {
      {"culture", "regional settings for numbers and dates: en-US (default), en-GB, de-DE",
       [](std::string_view name) { return engine::Culture::Find(name) != nullptr; }},
      {"remote.url", "the remote values' document: http://, https:// or file:// (default none: the built-in values)",
       IsWebAddress},
      {"remote.probe_url", "where the start-up asks whether the network is there (default the document's host)",
       IsWebAddress},
      // Any text: a key is never judged here, so it is never quoted back in a refusal.
      {"attribution.app_key", "the attribution service's key (never logged or shown)",
       [](std::string_view) { return true; }},
      {"attribution.file", "a JSON object file, the attribution record of this install",
       [](std::string_view) { return true; }},
      {"review.result", "what the store's review dialog answers: ok (default), request_failed, launch_failed",
       [](std::string_view text) { return sdk::ReviewOutcomeFromText(text).has_value(); }},
      {"analytics.url", "where batches of analytics events are POSTed (http:// or https://)",
       [](std::string_view url) {
         return (url.starts_with("http://") && url.size() > 7) || (url.starts_with("https://") && url.size() > 8);
       }},
  };
  return settings;
}

std::string UsageText() {
  std::string text =
      "usage: midnight-slice [options]\n"
      "  --headless         run without a window, frame after frame as fast as possible\n"
      "  --demo             run the automatic demo: the tutorial, then a shift of serving\n"
      "                     customers, and a report of it\n"
      "  --demo-minutes N   the demo's shift in game minutes, the tutorial included,\n"
      "                     from 1 to 1440 (default 10)\n"
      "  --data-dir DIR     keep preferences and logs in DIR\n"
      "  --scene NAME       start in the scene NAME instead of Boot, where every run starts:\n"
      "                     Boot, Splash, Menu, Loading, Game (the shop) or Demo (a tray that\n"
      "                     spins for 3 s and ends the run, shown by a bare --headless run); the\n"
      "                     services a boot makes come first\n"
      "  --seed N           seed the random numbers, so a run can be repeated\n"
      "  --exec FILE        run the console commands in FILE ('-' for standard input)\n"
      "  --frame-dt S       length of a headless frame in seconds (default 1/60)\n"
      "  --screenshot FILE  run like --headless but drawn (offscreen without a display),\n"
      "                     and save the last frame to FILE as a PNG picture\n"
      "  --size WxH         the window's size in pixels (default 1280x720)\n"
      "  --set KEY=VALUE    change a setting:\n";
  for (const KnownSetting& setting : KnownSettings()) {
    text += "                       " + setting.key + ": " + setting.description + "\n";
  }
  text +=
      "  --version          print the version\n"
      "  --help             print this text\n";
  return text;
}

}  // namespace app
