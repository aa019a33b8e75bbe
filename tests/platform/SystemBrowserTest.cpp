/*
 * Checks that SystemBrowser hands a web address to an opener program unchanged, turns other
 * addresses away and reports an opener that cannot be run. In place of a browser the tests start a
 * shell script that records its arguments in a file, which ArgumentsSeen waits for and reads. Open
 * answers with an empty string on success and with the reason otherwise.
 */
#include "platform/SystemBrowser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TestFolder.h"

namespace platform {
namespace {

// An opener that writes how many arguments it was given and each on a line of its own.
class SystemBrowserTest : public ::testing::Test {
 protected:
  SystemBrowserTest() : folder_(test::FreshTestFolder("midnight-browser")) {
    // The script fills args.tmp and then renames it. A rename within one folder is atomic, so once
    // `args` exists it is complete and the waiting test cannot read half of it.
    std::ofstream(opener()) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \""
                            << (folder_ / "args.tmp").string() << "\"\nmv \"" << (folder_ / "args.tmp").string()
                            << "\" \"" << written().string() << "\"\n";
    chmod(opener().c_str(), 0755);
  }
  ~SystemBrowserTest() override { std::filesystem::remove_all(folder_); }

  std::string opener() const { return (folder_ / "opener.sh").string(); }
  std::filesystem::path written() const { return folder_ / "args"; }

  // The opener runs on its own: its file appears a moment after Open returns.
  std::vector<std::string> ArgumentsSeen() const {
    // At most 500 waits of 10 ms, about five seconds. If the file never comes, the list stays
    // empty and the comparison fails instead of hanging.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(written()); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(written());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path folder_;
};

TEST_F(SystemBrowserTest, TheAddressReachesTheOpenerAsOneArgumentEvenWithShellCharacters) {
  // A shell would split this at the space and run `touch pwned` after the semicolon. The script
  // must see a count of 1 and the address as it stands.
  const std::string url = "https://example.com/a b;touch pwned&x=$(id)|`id`'\"";
  EXPECT_EQ(SystemBrowser(opener()).Open(url), "");
  EXPECT_EQ(ArgumentsSeen(), (std::vector<std::string>{"1", url}));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "pwned"));
}

TEST_F(SystemBrowserTest, OnlyWebAddressesAreHandedOver) {
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme counts in either case, but it is not enough: `https:` names no host, and a line
  // break spoils an otherwise good address. An opener could take `-h` for an option.
  for (const Case& c : std::vector<Case>{{"http://example.com", true},
                                         {"HTTPS://example.com/privacy", true},
                                         {"file:///etc/passwd", false},
                                         {"javascript:alert(1)", false},
                                         {"-h", false},
                                         {"https://example.com/\nsecond line", false},
                                         {"https:", false},
                                         {"", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsWebAddress(c.url), c.opened);
  }
  EXPECT_EQ(SystemBrowser(opener()).Open("file:///etc/passwd"), "only http and https addresses are opened");
}

TEST_F(SystemBrowserTest, AnOpenerThatCannotBeRunIsReported) {
  const std::string answer = SystemBrowser((folder_ / "no-such-opener").string()).Open("https://example.com");
  EXPECT_NE(answer.find("could not start"), std::string::npos) << answer;
  EXPECT_NE(answer.find("No such file"), std::string::npos) << answer;
}

}  // namespace
}  // namespace platform
