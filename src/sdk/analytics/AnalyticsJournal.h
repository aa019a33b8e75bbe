#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/files/AppendOnlyFile.h"
#include "sdk/analytics/AnalyticsLine.h"
#include "sdk/analytics/BackgroundAppender.h"
#include "sdk/analytics/UnsentEvents.h"

namespace engine {
class HttpClient;
struct HttpResponse;
class PlayerPrefs;
class World;
}  // namespace engine

namespace sdk {

// Where both analytics stand-ins keep their events. Recording one only adds it to the
// batch in memory; at the start of a frame a batch that is full or old enough becomes JSON
// lines, appended to the event file on a thread of its own and, when a url is set, queued in
// the preferences and POSTed there as a JSON array. The queue is saved before each POST
// and loses a line only once the server has answered 2xx, so the events survive a network
// that is down and a run that is killed; a failed POST is tried again later and later (1 s,
// 2 s, 4 s ... at most 60 s of real time). Going away writes and queues what is left; a POST
// still under way then is sent again by the next run.
//
// Game thread only.
class AnalyticsJournal {
 public:
  struct Settings {
    std::string url;  // where batches are POSTed; empty: nowhere
    std::size_t batchSize = 50;
    double batchSeconds = 5;  // of real time: a paused game still writes its events
    std::size_t mostUnsent = 10'000;
    double firstRetrySeconds = 1;
    double longestRetrySeconds = 60;
    double connectTimeoutSeconds = 5;
    double timeoutSeconds = 10;
  };
  // The last events the console can show.
  static constexpr std::size_t kRecentKept = 1000;

  // `file` and `http` may be missing: then nothing is written or sent. The world, the
  // preferences and the client must outlive the journal.
  AnalyticsJournal(Settings settings, engine::World& world, engine::PlayerPrefs& prefs,
                   std::unique_ptr<engine::AppendOnlyFile> file, engine::HttpClient* http);
  ~AnalyticsJournal();
  AnalyticsJournal(const AnalyticsJournal&) = delete;
  AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

  // `service` and `kind` are kept as they are given: pass literals.
  void Record(std::string_view service, std::string_view kind, std::string_view name, EventParameters parameters = {});
  // Turns the batch into lines now, rather than at a frame's start.
  void Flush();
  // The last `count` events as JSON lines, oldest first (at most kRecentKept).
  std::vector<std::string> LastLines(std::size_t count) const;
  // Returns once the file holds every line flushed so far, or has refused them.
  void WaitUntilWritten();
  std::size_t unsentCount() const { return unsent_.lines().size(); }

 private:
  void AtFrameStart();
  std::vector<std::string> TakeBatchAsLines();
  void Remember(const std::vector<std::string>& lines);
  void SendUnsent();
  void OnReply(std::size_t sent, std::uint64_t droppedBefore, const engine::HttpResponse& response);
  double Now() const;
  bool posting() const { return http_ != nullptr; }

  Settings settings_;
  engine::World& world_;
  engine::HttpClient* http_;  // null unless there is a url to POST to
  std::string run_;  // tells this run's event ids from those of other runs
  std::vector<AnalyticsRecord> batch_;
  double batchStartedAt_ = 0;
  std::uint64_t recorded_ = 0;
  std::deque<std::string> recentLines_;
  UnsentEvents unsent_;
  bool sending_ = false;
  bool ending_ = false;
  int failedSends_ = 0;
  double nextSendAt_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::optional<BackgroundAppender> appender_;
  engine::SubscriptionToken frameToken_ = 0;
};

}  // namespace sdk
