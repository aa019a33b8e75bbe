// Feeds any command line to the option reader, the words split at NUL bytes. Beyond not
// crashing: a line it refuses says why, and one it takes holds every value in its range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

namespace {

bool InRange(const app::Options& options) {
  // The frame's length is read as a float: its shortest is the float nearest 0.0001.
  return options.windowWidth >= 1 && options.windowWidth <= 16384 && options.windowHeight >= 1 &&
         options.windowHeight <= 16384 && options.frameSeconds >= double(0.0001f) && options.frameSeconds <= 1 &&
         options.demoMinutes >= 1 && options.demoMinutes <= 1440;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"midnight-slice"};
  std::string_view line(reinterpret_cast<const char*>(data), size);
  while (!line.empty()) {
    const std::size_t end = line.find('\0');
    words.emplace_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  const app::ParsedOptions parsed = app::ParseOptions(int(words.size()), argv.data());
  if (parsed.error.empty() && !InRange(parsed.options)) __builtin_trap();
  return 0;
}
