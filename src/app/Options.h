#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
  bool headless = false;
  bool demo = false;
  bool showVersion = false;
  bool showHelp = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> scene;
  std::optional<std::string> execPath;  // "-" reads standard input
  // Runs like a headless game (fixed frame step, script), drawn offscreen where there is
  // no display, and saves the last frame as a PNG file here.
  std::optional<std::string> screenshotPath;
  int windowWidth = 1280;
  int windowHeight = 720;
  std::optional<int> seed;
  double frameSeconds = 1.0 / 60;
  // The automatic player's shift in game minutes, the tutorial included.
  int demoMinutes = 10;
  std::vector<std::pair<std::string, std::string>> settings;  // --set KEY=VALUE, in order
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was fine
};

ParsedOptions ParseOptions(int argc, const char* const* argv);
std::string UsageText();

// A setting --set knows: what it does, and which values it takes. A setting with
// `matchesKey` stands for a family of keys, named in `key` as the help shows them.
struct KnownSetting {
  std::string key;
  std::string description;
  bool (*accepts)(std::string_view value);
  bool (*matchesKey)(std::string_view key) = nullptr;
};
const std::vector<KnownSetting>& KnownSettings();

}  // namespace app
