#include <cstdio>

#include "app/GameSession.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "midnight-slice: %s\n", parsed.error.c_str());
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.showHelp) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("midnight-slice %s\n", MIDNIGHT_VERSION);
    return 0;
  }
  if (!options.headless) {
    std::puts("No game window yet: running headless.");
  }
  app::GameSession session(options);
  return session.RunHeadless();
}
