/*
 * Checks where the data folder is placed, how it is made and what is reported when it cannot be.
 * The location rules are a function of two strings and are checked by table, while the making of
 * folders runs on real files in a temporary folder.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/PrefsTestFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, LocationFollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* location;
  };
  // An absolute XDG_DATA_HOME wins. Unset, empty or relative, it gives way to HOME, so
  // "relative/data" ends in /home/sal/.local/share; without an absolute HOME either, the location
  // is empty.
  const Case cases[] = {
      {"/data", "/home/sal", "/data/midnight-slice"},
      {nullptr, "/home/sal", "/home/sal/.local/share/midnight-slice"},
      {"", "/home/sal", "/home/sal/.local/share/midnight-slice"},
      {"relative/data", "/home/sal", "/home/sal/.local/share/midnight-slice"},
      {nullptr, nullptr, ""},
      {nullptr, "not/absolute", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolderLocation(c.xdgDataHome, c.home), fs::path(c.location))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
  }
}

TEST(DataFolderTest, AMissingFolderIsMadeWithItsParents) {
  testing::TempFolder temp;
  const fs::path location = temp / "share" / "midnight-slice";
  const DataFolder folder = EnsureDataFolder(location);
  ASSERT_TRUE(folder) << folder.error;
  EXPECT_TRUE(fs::is_directory(location));
  EXPECT_EQ(folder.PreferenceFile(), location / "prefs.db");
}

TEST(DataFolderTest, AFolderThatCannotBeMadeSaysWhy) {
  testing::TempFolder temp;
  // A plain file in the parent's place makes creation fail whatever the user's permissions are.
  testing::WriteBytes(temp / "share", "a file, not a folder");
  const DataFolder folder = EnsureDataFolder(temp / "share" / "midnight-slice");
  EXPECT_FALSE(folder);
  EXPECT_NE(folder.error.find("cannot make the data folder " +
                              (temp / "share" / "midnight-slice").string()),
            std::string::npos)
      << folder.error;
  EXPECT_EQ(folder.PreferenceFile(), temp / "share" / "midnight-slice" / "prefs.db");
}

TEST(DataFolderTest, AFileWhereTheFolderBelongsIsNoFolder) {
  testing::TempFolder temp;
  // Here the last part of the path exists already, but as a file, which must not pass for an
  // existing folder.
  testing::WriteBytes(temp / "midnight-slice", "a file, not a folder");
  const DataFolder folder = EnsureDataFolder(temp / "midnight-slice");
  EXPECT_FALSE(folder);
  EXPECT_FALSE(folder.error.empty());
  EXPECT_EQ(folder.location, temp / "midnight-slice");
}

TEST(DataFolderTest, NoLocationSaysWhichVariablesWereMissing) {
  // The empty path is what DataFolderLocation gives when neither variable is usable.
  const DataFolder folder = EnsureDataFolder({});
  EXPECT_FALSE(folder);
  EXPECT_NE(folder.error.find("XDG_DATA_HOME"), std::string::npos);
}

TEST(DataFolderTest, TheDefaultFolderComesFromTheEnvironment) {
  testing::TempFolder temp;
  setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
  const DataFolder folder = DefaultDataFolder();
  // Unset before the assertion, which would leave the test on failure and let the variable reach
  // later tests.
  unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(folder) << folder.error;
  EXPECT_EQ(folder.path, temp / "midnight-slice");
  EXPECT_TRUE(fs::is_directory(folder.path));
}

}  // namespace
}  // namespace platform
