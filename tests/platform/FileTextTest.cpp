/*
 * Checks that ReadFileText hands back a file's bytes unchanged, and that on failure the text is
 * empty and the error names the path and the reason.
 */
#include "platform/FileText.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/PrefsTestFiles.h"

namespace platform {
namespace {

TEST(FileTextTest, ReadsEveryByteAsItIs) {
  testing::TempFolder temp;
  // The explicit length 30 keeps the zero byte, where a plain literal would end: 8 for the braces,
  // 2 for the line end, 1 zero, 19 for the tail.
  const std::string bytes("{\"a\": 1}\r\n\0tail without an end", 30);
  std::ofstream(temp / "record.json", std::ios::binary) << bytes;
  const FileText file = ReadFileText((temp / "record.json").string());
  ASSERT_TRUE(file.text) << file.error;
  EXPECT_EQ(*file.text, bytes);
}

TEST(FileTextTest, SaysWhyAFileCannotBeRead) {
  testing::TempFolder temp;
  struct Case {
    std::string path;
    std::string error;
  };
  for (const Case& c : {Case{(temp / "missing.json").string(), "No such file or directory"},
                        Case{temp.path().string(), "it is a folder"}}) {
    const FileText file = ReadFileText(c.path);
    EXPECT_FALSE(file.text) << c.path;
    EXPECT_EQ(file.error, "cannot read '" + c.path + "': " + c.error);
  }
}

}  // namespace
}  // namespace platform
