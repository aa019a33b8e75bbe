/*
 * Checks PosixAppendOnlyFile against real files: each Append returns an empty string on success or
 * the reason it failed. Beyond plain appending, the tests remove the file between two appends,
 * stop a write halfway and start from a file with an unfinished last line. After these, the whole
 * content is compared, so a stray or missing byte shows up. The tests share a fixture that gives
 * them a folder and removes it afterwards.
 */
#include "platform/PosixAppendOnlyFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class PosixAppendOnlyFileTest : public ::testing::Test {
 protected:
  ~PosixAppendOnlyFileTest() override { fs::remove_all(folder); }
  fs::path folder = test::FreshTestFolder("midnight-append");
};

TEST_F(PosixAppendOnlyFileTest, MakesTheFileAndAddsToItsEnd) {
  PosixAppendOnlyFile file((folder / "events.jsonl").string());
  EXPECT_EQ(file.Append("one\n"), "");
  EXPECT_EQ(file.Append("two\n"), "");
  EXPECT_EQ(Read(folder / "events.jsonl"), "one\ntwo\n");
}

// The same object must notice that its path is gone: writing on through an old descriptor would
// succeed, but into a file no longer reachable by name.
TEST_F(PosixAppendOnlyFileTest, AFileRemovedDuringTheRunIsMadeAfresh) {
  PosixAppendOnlyFile file((folder / "events.jsonl").string());
  EXPECT_EQ(file.Append("before\n"), "");
  fs::remove(folder / "events.jsonl");
  EXPECT_EQ(file.Append("after\n"), "");
  EXPECT_EQ(Read(folder / "events.jsonl"), "after\n");
}

TEST_F(PosixAppendOnlyFileTest, SaysWhyItCannotWrite) {
  fs::create_directory(folder / "a folder");
  EXPECT_EQ(PosixAppendOnlyFile((folder / "a folder").string()).Append("x"), "cannot open: Is a directory");
  EXPECT_EQ(PosixAppendOnlyFile((folder / "missing" / "events.jsonl").string()).Append("x"),
            "cannot open: No such file or directory");
  // A device that is always full, as a disk can be.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(PosixAppendOnlyFile("/dev/full").Append("x"), "cannot write: No space left on device");
  }
}

// The process may write files of at most `bytes` while it lives; a write past that is cut
// short, as on a disk that fills up mid-write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
    // the write fails with EFBIG instead, the "File too large" of the test.
    oldSignal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered. The hard one stays, so an unprivileged process may raise the
    // limit again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_;
};

TEST_F(PosixAppendOnlyFileTest, AWriteCutShortLeavesTheFileAsItWas) {
  PosixAppendOnlyFile file((folder / "events.jsonl").string());
  ASSERT_EQ(file.Append("12345\n"), "");
  {
    // The file holds 6 bytes and the new line has 9, so just 4 of them, "abcd", fit under the
    // limit of 10. They have to be taken out again when the rest fails.
    FileSizeLimit limit(10);
    EXPECT_EQ(file.Append("abcdefgh\n"), "cannot write: File too large");
  }
  EXPECT_EQ(Read(folder / "events.jsonl"), "12345\n") << "no half line is left behind";
  EXPECT_EQ(file.Append("abcdefgh\n"), "");
  EXPECT_EQ(Read(folder / "events.jsonl"), "12345\nabcdefgh\n");
}

TEST_F(PosixAppendOnlyFileTest, ALineTornByAKilledRunIsCutOffBeforeTheFirstAppend) {
  struct Case {
    std::string left;   // what a killed run left
    std::string after;  // the file after two appends of this run
  };
  // In turn: a torn tail after a whole line, a file with no line end at all, a file that needs no
  // cut, and a tail of 9000 bytes, for which the last line end must be sought far back.
  const Case cases[] = {
      {"one\ntw", "one\nthree\nfour\n"},
      {"torn without a line before it", "three\nfour\n"},
      {"one\n", "one\nthree\nfour\n"},
      {std::string(5000, 'x') + "\n" + std::string(9000, 'y'), std::string(5000, 'x') + "\nthree\nfour\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.left.substr(0, 20));
    std::ofstream(folder / "events.jsonl", std::ios::binary | std::ios::trunc) << test.left;
    // The second argument names the byte that ends a record; whatever follows its last occurrence
    // counts as torn.
    PosixAppendOnlyFile file((folder / "events.jsonl").string(), '\n');
    EXPECT_EQ(file.Append("three\n"), "");
    EXPECT_EQ(file.Append("four\n"), "");
    EXPECT_EQ(Read(folder / "events.jsonl"), test.after);
  }
}

TEST_F(PosixAppendOnlyFileTest, WithoutARecordEndNothingIsCut) {
  std::ofstream(folder / "events.jsonl", std::ios::binary) << "one\ntw";
  PosixAppendOnlyFile file((folder / "events.jsonl").string());
  EXPECT_EQ(file.Append("o\n"), "");
  EXPECT_EQ(Read(folder / "events.jsonl"), "one\ntwo\n");
}

}  // namespace
}  // namespace platform
