// Every write, sync and rename of the files the game writes itself (screenshots, WAV files,
// the event file, a damaged preference file moved aside), failed in turn: afterwards the
// folder holds the old files or the new ones, never a part of either, and a write that did
// not happen is said once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "platform/FaultFiles.h"
#include "platform/PosixAppendOnlyFile.h"
#include "platform/PrefsTestFiles.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/audio/WavFiles.h"
#include "platform/render/Picture.h"
#include "sdk/analytics/BackgroundAppender.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::FaultFiles;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A folder as a case compares it: file names (time stamps taken out) and what each holds.
using FolderView = std::map<std::string, std::string>;

FolderView EveryFile(const fs::path& folder) {
  FolderView view;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // prefs.db.corrupt-YYYYMMDD-HHMMSS...: the moment is not the case's business.
    constexpr std::string_view kAside = ".corrupt-";
    if (const auto at = name.find(kAside); at != std::string::npos) name.replace(at + kAside.size(), 15, "STAMP");
    view[name] = ReadBytes(entry.path());
  }
  return view;
}

std::string Describe(const FolderView& view) {
  std::string text;
  for (const auto& [name, bytes] : view) text += name + " (" + std::to_string(bytes.size()) + " bytes) ";
  return text.empty() ? "nothing" : text;
}

Picture Checkers(std::uint8_t shade) {
  Picture picture{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = std::uint8_t(shade + i % 7 * 30);
  return picture;
}

std::shared_ptr<const engine::AudioClip> Tone(int samples) {
  return engine::AudioClip::Create("tone", std::vector<std::int16_t>(std::size_t(samples), 1200), 1, 8000);
}

// The bytes of a damaged preference file and of its log.
const std::string kDamaged = "not a database, but the player's all the same";
const std::string kDamagedLog = "a log of the same";

// A path the game writes: the files before, the write itself and how much it said (lines in
// the log, and a reason returned to the caller, who logs it once).
struct WritePath {
  const char* name;
  std::function<void(const fs::path& folder)> prepare;
  std::function<int(const fs::path& folder)> write;
  // What a write that worked says: setting a damaged file aside is news in itself.
  int saidWhenWritten = 0;
  // The folder as it may be compared: the preference file that replaces a damaged one is
  // made by SQLite, whose bytes are not ours to compare.
  std::function<FolderView(const fs::path& folder)> view = EveryFile;
  // A third outcome a case may allow, besides the old files and the new.
  std::function<bool(const FolderView&)> alsoWhole = [](const FolderView&) { return false; };
};

int Said(const test::LogCapture& log, const std::string& returned) {
  int lines = 0;
  for (const engine::LogLine& line : log.Lines()) {
    lines += line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error ? 1 : 0;
  }
  return lines + (returned.empty() ? 0 : 1);
}

const WritePath kPaths[] = {
    {"Screenshot",
     [](const fs::path& folder) {
       std::string error;
       ASSERT_TRUE(SavePng(Checkers(10), (folder / "shot.png").string(), error)) << error;
     },
     [](const fs::path& folder) {
       const test::LogCapture log;
       std::string error;
       SavePng(Checkers(90), (folder / "shot.png").string(), error);
       return Said(log, error);
     }},
    {"Wav",
     [](const fs::path& folder) { ASSERT_EQ(SaveWav(*Tone(10), folder / "tone.wav"), ""); },
     [](const fs::path& folder) {
       const test::LogCapture log;
       return Said(log, SaveWav(*Tone(4000), folder / "tone.wav"));
     }},
    {"EventFile",
     [](const fs::path& folder) { WriteBytes(folder / "analytics.jsonl", "{\"id\":\"1-1\"}\n"); },
     [](const fs::path& folder) {
       const test::LogCapture log;
       {
         sdk::BackgroundAppender appender(
             std::make_unique<PosixAppendOnlyFile>((folder / "analytics.jsonl").string()));
         appender.Append("{\"id\":\"2-1\"}\n{\"id\":\"2-2\"}\n");
         appender.WaitUntilIdle();
       }  // the last try, as a run that ends makes
       return Said(log, "");
     }},
    {"DamagedPreferencesMovedAside",
     [](const fs::path& folder) {
       WriteBytes(folder / "prefs.db", kDamaged);
       WriteBytes(folder / "prefs.db-wal", kDamagedLog);
     },
     [](const fs::path& folder) {
       const test::LogCapture log;
       SqlitePrefsStore store(folder / "prefs.db");
       return Said(log, "");
     },
     1,
     [](const fs::path& folder) {
       FolderView view = EveryFile(folder);
       for (const char* made : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
         const auto file = view.find(made);
         if (file != view.end() && file->second != kDamaged && file->second != kDamagedLog) view.erase(file);
       }
       return view;
     },
     // The log goes aside first and comes back when the file cannot follow; a disk gone for
     // good between the two leaves the log aside and the file in place, both whole.
     [](const FolderView& view) {
       return view == FolderView{{"prefs.db", kDamaged}, {"prefs.db.corrupt-STAMP-wal", kDamagedLog}};
     }},
};

struct FaultMode {
  const char* name;
  FaultFiles::After after;
  FaultFiles::Failure failure;
};

const FaultMode kModes[] = {
    {"OneFailure", FaultFiles::After::Recovers, FaultFiles::Failure::Clean},
    {"OneTornWrite", FaultFiles::After::Recovers, FaultFiles::Failure::Torn},
    {"DiskGoneAway", FaultFiles::After::StaysDown, FaultFiles::Failure::Clean},
    {"TornThenGone", FaultFiles::After::StaysDown, FaultFiles::Failure::Torn},
};

void PrintTo(const WritePath& path, std::ostream* out) { *out << path.name; }
void PrintTo(const FaultMode& mode, std::ostream* out) { *out << mode.name; }

class FileFaultTest : public ::testing::TestWithParam<std::tuple<WritePath, FaultMode>> {
 protected:
  const WritePath& path() const { return std::get<0>(GetParam()); }
  const FaultMode& mode() const { return std::get<1>(GetParam()); }

  FaultFiles faults_;
};

TEST_P(FileFaultTest, AFailedWriteLeavesTheOldFileOrTheNewAndSaysSoOnce) {
  FolderView before, after;
  {
    TempFolder folder;
    path().prepare(folder.path());
    before = path().view(folder.path());
    EXPECT_EQ(path().write(folder.path()), path().saidWhenWritten) << "the write fails without a fault";
    after = path().view(folder.path());
    ASSERT_NE(before, after) << "the write changes nothing";
  }
  for (int failAt = 1;; ++failAt) {
    SCOPED_TRACE("failing operation " + std::to_string(failAt));
    TempFolder folder;
    path().prepare(folder.path());
    faults_.Arm(failAt, mode().after, mode().failure);
    const int said = path().write(folder.path());
    const bool fired = faults_.fired();
    faults_.Disarm();
    const FolderView now = path().view(folder.path());
    if (now == before || path().alsoWhole(now)) {
      EXPECT_EQ(said, 1) << "a write that did not happen must be said, once";
    } else {
      EXPECT_EQ(now, after) << "neither the old files nor the new: " << Describe(now);
      EXPECT_LE(said, 1) << "said more than once";
    }
    if (failAt == 1) {
      EXPECT_TRUE(fired) << "the faults do not reach the write";
    }
    if (!fired) break;  // past the write's last operation
    ASSERT_LT(failAt, 50) << "the write never stops";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FileFaultTest, ::testing::Combine(::testing::ValuesIn(kPaths), ::testing::ValuesIn(kModes)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace platform
