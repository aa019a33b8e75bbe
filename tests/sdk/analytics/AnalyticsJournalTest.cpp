/*
 * Follows analytics events from recording to the file and the web server, with all storage in
 * memory and the web answers given by hand. JournalRun holds the surroundings, and can close and
 * reopen the journal over them to show what outlives it. Record adds events, stepping the world
 * lets batches and retries fall due, and Flush hands events on without waiting. Most tests name
 * their events e1, e2 and so on, so a list of names read from the file, the store or a POST shows
 * loss, repeats and wrong order at once.
 */
#include "sdk/analytics/AnalyticsJournal.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/FakeHttpClient.h"
#include "support/LogCapture.h"

namespace sdk {
namespace {

using Settings = AnalyticsJournal::Settings;

// The newline that ends the last line adds no empty entry: "a\nb\n" gives two lines, and empty
// text gives none.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Parsing throws on a line that is not JSON, so a damaged line cannot pass unnoticed.
std::string NameOf(const std::string& line) { return nlohmann::json::parse(line)["name"]; }

std::vector<std::string> NamesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) names.push_back(NameOf(line));
  return names;
}

// Both ends are included: Numbered(1, 3) is e1, e2, e3.
std::vector<std::string> Numbered(int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back("e" + std::to_string(i));
  return names;
}

// Hands the journal a file the test still reads once the journal has gone.
class BorrowedFile final : public engine::AppendOnlyFile {
 public:
  explicit BorrowedFile(engine::MemoryAppendOnlyFile& file) : file_(file) {}
  std::string Append(std::string_view bytes) override { return file_.Append(bytes); }

 private:
  // Not owned: the journal owns and destroys the wrapper, while the file with its contents stays
  // in JournalRun.
  engine::MemoryAppendOnlyFile& file_;
};

// A journal over a world, a preference store and a file in memory, and a fake web client
// the test answers by hand.
class JournalRun {
 public:
  explicit JournalRun(Settings settings = {}) { Open(std::move(settings)); }

  // When a journal is already open, the new one is built before the old one is destroyed, so for a
  // moment both exist over the same file and preferences.
  void Open(Settings settings) {
    journal = std::make_unique<AnalyticsJournal>(std::move(settings), world, prefs,
                                                 std::make_unique<BorrowedFile>(file), &http);
  }
  // The journal goes, as it does when the run ends.
  void Close() { journal.reset(); }
  void Record(int from, int to) {
    for (const std::string& name : Numbered(from, to)) journal->Record("events", "event", name);
  }
  void Step(double seconds = 1.0 / 60) { world.Step(seconds); }
  // Frames of `step` seconds until `seconds` have passed.
  void Run(double seconds, double step = 0.1) {
    // Repeated additions of 0.1 can end a hair below the target; the small margin keeps that from
    // adding one more frame, which matters to tests that stop just short of a limit.
    for (double passed = 0; passed < seconds - 1e-9; passed += step) world.Step(step);
  }
  std::vector<std::string> FileNames() {
    // The wait lets lines already handed over reach the file before it is read. After Close there
    // is no journal left to ask.
    if (journal) journal->WaitUntilWritten();
    return NamesOf(LinesOf(file.contents));
  }
  // What the preference store would hand the next run.
  std::vector<std::string> StoredUnsent() const {
    // A missing key counts as an empty queue, so callers need not tell "never saved" from "nothing
    // left".
    const auto found = store.entries().find(std::string(UnsentEvents::kKey));
    if (found == store.entries().end()) return {};
    return NamesOf(LinesOf(std::get<std::string>(found->second)));
  }
  // The body is one JSON array with an object for each event. An index with no request behind it
  // throws.
  std::vector<std::string> PostedNames(int request) const {
    std::vector<std::string> names;
    for (const auto& line : nlohmann::json::parse(http.sent.at(std::size_t(request)).request.body)) {
      names.push_back(line["name"]);
    }
    return names;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // journal goes while the world, preferences, web client and file it uses are still there.
  engine::World world;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  test::FakeHttpClient http;
  engine::MemoryAppendOnlyFile file;
  std::unique_ptr<AnalyticsJournal> journal;
};

// A URL is what turns sending on; the default bound is far above what these tests record, so just
// the test of the bound passes its own.
Settings Posting(std::size_t mostUnsent = 10'000) {
  Settings settings;
  settings.url = "http://collector.test/events";
  settings.mostUnsent = mostUnsent;
  return settings;
}

TEST(AnalyticsJournalTest, ABatchIsWrittenWhenFullOrOldEnough) {
  JournalRun run;
  run.Record(1, 49);
  run.Step();
  EXPECT_TRUE(run.FileNames().empty()) << "49 events make no batch yet";
  run.Record(50, 50);
  run.Step();
  EXPECT_EQ(run.FileNames(), Numbered(1, 50));

  run.Record(51, 51);
  // Event 51 is 4.9 s old after this run and 5.1 s old after the next, one on each side of the
  // limit.
  run.Run(4.9);
  EXPECT_EQ(run.FileNames().size(), 50u) << "a lone event waits up to 5 s";
  run.Run(0.2);
  EXPECT_EQ(run.FileNames(), Numbered(1, 51));
}

TEST(AnalyticsJournalTest, WhatIsLeftIsWrittenAsTheJournalGoes) {
  JournalRun run;
  run.Record(1, 3);
  // Closing has to finish the writing itself, since FileNames can no longer wait for a journal
  // that is gone.
  run.Close();
  EXPECT_EQ(run.FileNames(), Numbered(1, 3));
}

TEST(AnalyticsJournalTest, EachLineCarriesItsRunAndPlaceInIt) {
  JournalRun run;
  run.Step(2);
  run.journal->Record("progress", "design", "first", {{"value", 3.0}});
  run.journal->Record("events", "event", "second");
  run.journal->Flush();
  const std::vector<std::string> lines = run.journal->LastLines(2);
  ASSERT_EQ(lines.size(), 2u);
  const auto first = nlohmann::json::parse(lines[0]);
  const auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(first["service"], "progress");
  EXPECT_EQ(first["kind"], "design");
  EXPECT_EQ(first["parameters"][0]["value"], 3.0);
  EXPECT_EQ(first["gameTime"], 0.333) << "the world's game time, at most a frame's worth in one step";
  const std::string firstId = first["id"];
  const std::string secondId = second["id"];
  // An id is the run's own part, a dash and the event's place counted from 1, so two events of one
  // run share what stands before the dash.
  EXPECT_EQ(firstId.substr(0, firstId.find('-')), secondId.substr(0, secondId.find('-')));
  EXPECT_EQ(firstId.substr(firstId.find('-')), "-1");
  EXPECT_EQ(secondId.substr(secondId.find('-')), "-2");
}

TEST(AnalyticsJournalTest, TheLastLinesIncludeEventsNotYetWritten) {
  JournalRun run;
  run.Record(1, 60);
  run.Step();  // the first 60 become a batch
  run.Record(61, 62);
  // The answer spans both sources: e60 comes from the batch, e61 and e62 are still waiting for
  // one.
  EXPECT_EQ(NamesOf(run.journal->LastLines(3)), (std::vector<std::string>{"e60", "e61", "e62"}));
  EXPECT_EQ(run.journal->LastLines(1000).size(), 62u);
  EXPECT_TRUE(run.journal->LastLines(0).empty());
}

TEST(AnalyticsJournalTest, TheConsoleSeesAtMostTheRecentThousand) {
  JournalRun run;
  run.Record(1, 1200);
  run.journal->Flush();
  const auto names = NamesOf(run.journal->LastLines(5000));
  ASSERT_EQ(names.size(), AnalyticsJournal::kRecentKept);
  // Of 1200 events the newest 1000 remain, so the first 200 are gone and e201 leads.
  EXPECT_EQ(names.front(), "e201");
  EXPECT_EQ(names.back(), "e1200");
}

// A full disk loses nothing: the refused lines go first in the next append that works, and
// the warning comes once for the whole run of failures.
TEST(AnalyticsJournalTest, AFileThatRefusesKeepsItsLinesForTheNextTry) {
  test::LogCapture log;
  JournalRun run;
  run.file.refuse = true;
  run.Record(1, 50);
  run.Step();
  run.Record(51, 100);
  run.Step();
  EXPECT_TRUE(run.FileNames().empty());
  EXPECT_EQ(log.Count("Analytics: the event file cannot be written (refused); its lines are kept for the next try"), 1);

  run.file.refuse = false;
  // The next full batch brings the next append, which must carry the 100 refused lines ahead of
  // its own 50.
  run.Record(101, 150);
  run.Step();
  EXPECT_EQ(run.FileNames(), Numbered(1, 150)) << "each line once, in order";

  run.file.refuse = true;
  run.Record(151, 200);
  run.Step();
  run.journal->WaitUntilWritten();
  // The capture still holds the first warning, so a total of 2 means one new one.
  EXPECT_EQ(log.Count("Analytics: the event file cannot be written (refused); its lines are kept for the next try"), 2)
      << "a new run of failures warns again";
}

TEST(AnalyticsJournalTest, TheQueueIsSavedBeforeThePostAndClearedOnlyByA2xx) {
  JournalRun run(Posting());
  run.Record(1, 50);
  run.Step();
  ASSERT_EQ(run.http.sent.size(), 1u);
  const auto& request = run.http.sent[0].request;
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "http://collector.test/events");
  EXPECT_EQ(request.contentType, "application/json");
  EXPECT_EQ(run.PostedNames(0), Numbered(1, 50));
  EXPECT_EQ(run.StoredUnsent(), Numbered(1, 50)) << "in the store before the POST went";

  // The second argument is the error; the calls without it stand for a success.
  run.http.Answer("", "HTTP 503");
  EXPECT_EQ(run.StoredUnsent(), Numbered(1, 50));
  // The first retry is due after 1 s, so 1.1 s brings exactly one more request.
  run.Run(1.1);
  ASSERT_EQ(run.http.sent.size(), 2u) << "tried again a second later";
  run.http.Answer("");
  EXPECT_TRUE(run.StoredUnsent().empty());
  EXPECT_EQ(run.journal->unsentCount(), 0u);
}

// Each failure doubles the wait before the next try, up to a minute; a success starts over.
TEST(AnalyticsJournalTest, RetriesBackOffUpToAMinute) {
  JournalRun run(Posting());
  run.Record(1, 1);
  run.journal->Flush();
  std::vector<double> waits;
  double failedAt = 0;
  for (int attempt = 0; attempt < 9; ++attempt) {
    ASSERT_EQ(run.http.unanswered(), 1);
    run.http.Answer("", "no connection");
    // Taken after the answer, so each wait runs from the failure to the moment the next request
    // appears.
    failedAt = run.world.time().realtimeExact();
    while (run.http.unanswered() == 0) run.Step(0.05);
    // The 0.05 s steps can notice a retry slightly late; rounding to whole seconds takes that out.
    waits.push_back(std::round(run.world.time().realtimeExact() - failedAt));
  }
  // After 32 the next doubling would give 64, which the limit cuts to 60.
  EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
  run.http.Answer("");
  run.Record(2, 2);
  run.journal->Flush();
  EXPECT_EQ(run.http.unanswered(), 1) << "after a success the next batch goes at once";
}

TEST(AnalyticsJournalTest, OnlyOnePostIsUnderWayAndTheNextTakesWhatCameMeanwhile) {
  JournalRun run(Posting());
  run.Record(1, 2);
  run.journal->Flush();
  run.Record(3, 4);
  run.journal->Flush();
  EXPECT_EQ(run.http.sent.size(), 1u);
  // The answer itself starts the next POST; no step of the world comes between.
  run.http.Answer("");
  ASSERT_EQ(run.http.sent.size(), 2u);
  EXPECT_EQ(run.PostedNames(1), Numbered(3, 4));
  run.http.Answer("");
  EXPECT_TRUE(run.StoredUnsent().empty());
}

TEST(AnalyticsJournalTest, TheQueueKeepsTheNewestWhenFull) {
  test::LogCapture log;
  JournalRun run(Posting(5));
  run.Record(1, 3);
  run.journal->Flush();  // e1..e3 under way
  // Three events under way and five new ones make 8 against a bound of 5, so the three oldest go.
  run.Record(4, 8);
  run.journal->Flush();  // the bound drops e1..e3
  EXPECT_EQ(run.StoredUnsent(), Numbered(4, 8));
  EXPECT_EQ(log.Count("Analytics: more than 5 events wait to be sent; the oldest are dropped"), 1);
  run.http.Answer("");  // took e1..e3, which the bound had dropped already
  // Removing as many lines as were sent from the front would take e4..e6 here; the answer must
  // remove just lines that were in that POST.
  EXPECT_EQ(run.StoredUnsent(), Numbered(4, 8)) << "none of the unsent lines go with them";
  ASSERT_EQ(run.http.sent.size(), 2u);
  EXPECT_EQ(run.PostedNames(1), Numbered(4, 8));
}

// What one run could not send, the next sends first; a POST still under way when a run ends
// is sent again (at least once).
TEST(AnalyticsJournalTest, TheNextRunSendsWhatThisOneCouldNot) {
  JournalRun run(Posting());
  run.Record(1, 2);
  run.journal->Flush();
  run.Record(3, 3);
  run.Close();  // e1, e2 under way, e3 not sent
  EXPECT_EQ(run.StoredUnsent(), Numbered(1, 3));

  // Empties the fake client, so that request 0 below is the first one of the next run and the
  // unanswered POST no longer counts.
  run.http.sent.clear();
  run.http.answered = 0;
  // Fresh preferences over the same store see what was saved there, as a new run would.
  engine::PlayerPrefs nextPrefs(run.store);
  AnalyticsJournal next(Posting(), run.world, nextPrefs, nullptr, &run.http);
  // No event is recorded in the new run; the stored queue alone must cause the POST.
  run.Step();
  ASSERT_EQ(run.http.sent.size(), 1u);
  EXPECT_EQ(run.PostedNames(0), Numbered(1, 3));
}

TEST(AnalyticsJournalTest, DamagedQueueLinesAreDroppedAndTheRestSent) {
  test::LogCapture log;
  JournalRun run;
  // Planted while the open journal has no URL and so leaves the queue alone. "[1,2]" is valid JSON
  // but no object, so it counts as damaged along with "not json".
  run.prefs.SetString(UnsentEvents::kKey, "{\"name\":\"kept\"}\nnot json\n[1,2]\n{\"name\":\"also\"}\n");
  run.prefs.Save();
  run.Open(Posting());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Analytics: 2 damaged unsent event(s) dropped"));
  run.Step();
  ASSERT_EQ(run.http.sent.size(), 1u);
  EXPECT_EQ(run.PostedNames(0), (std::vector<std::string>{"kept", "also"}));
}

TEST(AnalyticsJournalTest, WithoutAUrlNothingIsQueuedOrSent) {
  JournalRun run;
  run.Record(1, 50);
  run.Step();
  // Covers both ways out of the journal, the full batch and the closing, before checking that
  // neither touched the queue.
  run.Close();
  EXPECT_TRUE(run.http.sent.empty());
  EXPECT_TRUE(run.StoredUnsent().empty());
  EXPECT_EQ(run.store.commitCount(), 0) << "the preferences are not touched";
}

}  // namespace
}  // namespace sdk
