#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace test {

// A fresh folder of the running test's own under the system's temporary folder. The
// process id is in its name, since the same test may run in two processes at once (alone
// and in the shuffled run of its whole binary).
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  // A case of a table is named "Test/Case": one folder, not a folder inside another.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace test
