/*
 * Checks two text rules for remote addresses: which settings the command line accepts, and which
 * address is probed for a given document. Both are tables run through a single call, ParseOptions
 * or ReachabilityUrlFor, with no network involved.
 */
#include "app/RemoteServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace app {
namespace {

struct SettingCase {
  const char* setting;
  bool accepted;
};

TEST(RemoteServicesTest, TheRemoteSettingsTakeWebAndFileAddressesOnly) {
  for (const SettingCase& line : std::vector<SettingCase>{
           {"remote.url=http://127.0.0.1:8080/remote.json", true},
           {"remote.url=https://config.example/night", true},
           {"remote.url=file:///home/me/remote.json", true},
           {"remote.probe_url=https://example.org/", true},
           {"remote.url=http://", false},
           {"remote.url=ftp://example.org/remote.json", false},
           {"remote.url=example.org/remote.json", false},
           {"remote.url=", false},
           {"remote.probe_url=/tmp/here", false},
       }) {
    // The first word stands for the program's name, as in main's arguments.
    std::vector<const char*> words = {"midnight-slice", "--set", line.setting};
    const ParsedOptions parsed = ParseOptions(int(words.size()), words.data());
    EXPECT_EQ(parsed.error.empty(), line.accepted) << line.setting << ": " << parsed.error;
  }
}

struct ProbeCase {
  const char* document;
  const char* probe;
};

// The probe asks the document's web site at its root, or looks for the file itself.
TEST(RemoteServicesTest, TheProbeAsksTheDocumentsHost) {
  // Path and query are both cut, even where a query follows the host with no slash between; the
  // root slash is then added. A port is kept.
  for (const ProbeCase& probe : std::vector<ProbeCase>{
           {"http://127.0.0.1:8080/remote/values.json", "http://127.0.0.1:8080/"},
           {"https://config.example", "https://config.example/"},
           {"https://config.example/v1?app=night", "https://config.example/"},
           {"https://config.example?app=night", "https://config.example/"},
           {"file:///srv/remote.json", "file:///srv/remote.json"},
           {"", ""},
       }) {
    EXPECT_EQ(ReachabilityUrlFor(probe.document), probe.probe) << probe.document;
  }
}

}  // namespace
}  // namespace app
