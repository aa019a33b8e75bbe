// The analytics of a real run: the event file, the console's view of it and the POST to a
// collector on loopback, through a network that is down, comes back, and a run that is killed.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/net/HttplibClient.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/ChildProcess.h"
#include "support/LoopbackServer.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A collector of event batches on loopback. While `down` it answers 503; while `held` it
// keeps each reply back until released, as a slow server does.
class Collector {
 public:
  explicit Collector(int port = 0) : server_([this](httplib::Server& server) { Route(server); }, port) {}
  ~Collector() { Release(); }
  std::string Url() const { return server_.Url("/events"); }
  int port() const { return server_.port(); }

  void SetDown(bool isDown) {
    const std::lock_guard lock(mutex_);
    down = isDown;
  }
  void Hold() {
    const std::lock_guard lock(mutex_);
    held = true;
  }
  void Release() {
    {
      const std::lock_guard lock(mutex_);
      held = false;
    }
    released_.notify_all();
  }
  // True once at least `count` events have arrived, within ten seconds.
  bool WaitFor(std::size_t count) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, 10s, [&] { return received_.size() >= count; });
  }
  std::vector<nlohmann::json> Received() const {
    const std::lock_guard lock(mutex_);
    return received_;
  }
  int refused() const {
    const std::lock_guard lock(mutex_);
    return refused_;
  }
  // True once at least one batch has been turned away, within ten seconds.
  bool WaitForARefusal() {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, 10s, [&] { return refused_ > 0; });
  }

 private:
  void Route(httplib::Server& server) {
    server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      if (down) {
        response.status = 503;
        ++refused_;
        arrived_.notify_all();
        return;
      }
      for (const auto& line : nlohmann::json::parse(request.body)) received_.push_back(line);
      arrived_.notify_all();
      released_.wait_for(lock, 10s, [this] { return !held; });
      response.set_content("{}", "application/json");
    });
  }

  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::condition_variable released_;
  std::vector<nlohmann::json> received_;
  int refused_ = 0;
  bool down = false;
  bool held = false;
  // Last, so it stops before the state its handler reads goes.
  test::LoopbackServer server_;
};

// How many times each event id arrived.
std::map<std::string, int> CopiesById(const std::vector<nlohmann::json>& events) {
  std::map<std::string, int> copies;
  for (const auto& event : events) ++copies[event["id"].get<std::string>()];
  return copies;
}

// A journal in this process, over the game's real web client.
TEST(AnalyticsPostTest, EventsSentWhileNobodyListensArriveOnceTheCollectorIsUp) {
  int port = 0;
  {
    Collector probe;  // a port nobody listens on once it has gone
    port = probe.port();
  }
  engine::World world;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs(store);
  platform::HttplibClient http(engine::MainThread::Of(world).mailbox());
  sdk::AnalyticsJournal::Settings settings;
  settings.url = "http://127.0.0.1:" + std::to_string(port) + "/events";
  settings.timeoutSeconds = 2;
  sdk::AnalyticsJournal journal(settings, world, prefs, nullptr, &http);
  for (int i = 1; i <= 120; ++i) journal.Record("events", "event", "e" + std::to_string(i));

  // Frames of half a second of real time each, so the back-off runs its course quickly.
  const auto frames = [&](const std::function<bool()>& until) {
    for (const auto deadline = Clock::now() + 20s; Clock::now() < deadline && !until();) {
      world.Step(0.5);
      std::this_thread::sleep_for(5ms);
    }
  };
  frames([&] { return journal.unsentCount() == 120 && world.time().realtimeExact() > 8; });
  EXPECT_EQ(journal.unsentCount(), 120u) << "all kept while the network is down";

  Collector collector(port);
  ASSERT_EQ(collector.port(), port);
  frames([&] { return journal.unsentCount() == 0; });
  EXPECT_EQ(journal.unsentCount(), 0u);
  const auto copies = CopiesById(collector.Received());
  EXPECT_EQ(copies.size(), 120u);
  for (const auto& [id, count] : copies) EXPECT_EQ(count, 1) << id;
}

class AnalyticsProgramTest : public ::testing::Test {
 protected:
  AnalyticsProgramTest() : folder(test::FreshTestFolder("midnight-analytics")), dataDir(folder / "data") {}
  ~AnalyticsProgramTest() override { fs::remove_all(folder); }

  std::vector<std::string> Headless(const std::string& url = "") const {
    std::vector<std::string> arguments = {MIDNIGHT_PROGRAM, "--headless", "--data-dir", dataDir.string(),
                                          "--frame-dt", "0.1", "--exec", "-"};
    if (!url.empty()) arguments.insert(arguments.begin() + 1, {"--set", "analytics.url=" + url});
    return arguments;
  }
  std::vector<std::string> FileLines() const {
    std::ifstream file(dataDir / "analytics.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    return LinesOf(text.str());
  }
  // Sends `count` named events through the front, two lines each (one per service).
  static void SendEvents(test::ChildProcess& game, int count) {
    for (int i = 1; i <= count; ++i) game.WriteLine("events log k" + std::to_string(i));
  }
  // A second run on the same data folder, kept going until the collector has `count` events
  // and the run has heard the answer: its queue is empty.
  void RestartUntilReceived(Collector& collector, std::size_t count) {
    test::ChildProcess game(Headless(collector.Url()));
    game.WriteLine("wait 1");
    EXPECT_TRUE(collector.WaitFor(count));
    bool emptied = false;
    for (int tries = 0; tries < 200 && !emptied; ++tries) {
      game.WriteLine("wait 0.5");
      game.WriteLine("pref get Analytics.unsent");
      std::string line;
      while (game.ReadLine(line) && !line.starts_with("Analytics.unsent")) {
      }
      emptied = line == "Analytics.unsent absent";
      if (!emptied) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(emptied) << "the run heard the collector's answer";
    game.WriteLine("quit");
    game.CloseInput();
    game.ReadAll();
    EXPECT_EQ(game.Wait(), 0);
  }

  fs::path folder;
  fs::path dataDir;
};

TEST_F(AnalyticsProgramTest, TheFileAndTheConsoleShowTheSameLines) {
  const auto run = test::RunProgram(Headless(), "events log shop_opened\nevents 2\nevents\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> output = LinesOf(run.output);
  ASSERT_EQ(output.size(), 5u) << run.output;
  EXPECT_EQ(output[0], "[info] Design event logged: shop_opened");
  const std::vector<std::string> shown(output.begin() + 1, output.begin() + 3);
  EXPECT_EQ(std::vector<std::string>(output.begin() + 3, output.end()), shown) << "10 unless told, of the two there are";

  EXPECT_EQ(FileLines(), shown) << "written as the run ended";
  const auto firebase = nlohmann::json::parse(shown[0]);
  const auto design = nlohmann::json::parse(shown[1]);
  EXPECT_EQ(firebase["service"], "events");
  EXPECT_EQ(firebase["name"], "shop_opened");
  EXPECT_EQ(design["service"], "progress");
  EXPECT_EQ(design["kind"], "design");
  EXPECT_EQ(design["name"], "shop_opened");
  EXPECT_EQ(design["wallTime"].get<std::string>().size(), std::string("2026-12-30T11:12:37.123Z").size());

  const auto next = test::RunProgram(Headless(), "events log again\n");
  EXPECT_EQ(next.exitCode, 0);
  EXPECT_EQ(FileLines().size(), 4u) << "a later run adds to the file";
}

TEST_F(AnalyticsProgramTest, TheCommandRefusesWhatItCannotShow) {
  for (const char* line : {"events -1", "events many", "events 1 2", "events log"}) {
    const auto run = test::RunProgram(Headless(), std::string(line) + "\n");
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_NE(run.errors.find("error: "), std::string::npos) << line;
  }
}

// Killed while the network was down: the queue saved before each POST hands every flushed
// event to the next run, which sends each exactly once, since no POST of the first run got
// through.
TEST_F(AnalyticsProgramTest, AKilledRunsEventsAreSentByTheNextRun) {
  Collector collector;
  collector.SetDown(true);
  {
    test::ChildProcess game(Headless(collector.Url()));
    SendEvents(game, 30);
    game.WriteLine("wait 6");  // more than a batch's age: the batch is queued and POSTed
    // The POST runs beside the frames: on a busy machine it may come well after the wait.
    ASSERT_TRUE(collector.WaitForARefusal());
    game.Kill();
    EXPECT_EQ(game.Wait(), -1);
  }
  collector.SetDown(false);
  RestartUntilReceived(collector, 60);
  const auto copies = CopiesById(collector.Received());
  EXPECT_EQ(copies.size(), 60u);
  for (const auto& [id, count] : copies) EXPECT_EQ(count, 1) << id;
}

// Killed while a POST was under way: the collector had the events, but the run never heard
// its answer, so the next run sends them again. Delivery is at least once; each event keeps
// its id, by which a collector drops the copies.
TEST_F(AnalyticsProgramTest, EventsUnderWayWhenARunIsKilledArriveAtLeastOnce) {
  Collector collector;
  collector.Hold();
  {
    test::ChildProcess game(Headless(collector.Url()));
    SendEvents(game, 30);
    game.WriteLine("wait 6");
    ASSERT_TRUE(collector.WaitFor(60));
    game.Kill();
    EXPECT_EQ(game.Wait(), -1);
  }
  collector.Release();
  RestartUntilReceived(collector, 120);
  const auto copies = CopiesById(collector.Received());
  EXPECT_EQ(copies.size(), 60u);
  for (const auto& [id, count] : copies) EXPECT_EQ(count, 2) << id << " arrives again";
}

}  // namespace
