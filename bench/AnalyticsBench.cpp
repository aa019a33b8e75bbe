// Logging an analytics event on the game thread: it only joins the batch in memory; the
// lines are made at a frame's start and written by a thread of their own.
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/SandboxAnalytics.h"

namespace {

// The disk's share is not the game thread's; this file takes every line and keeps none.
class DiscardingFile final : public engine::AppendOnlyFile {
 public:
  std::string Append(std::string_view) override { return {}; }
};

constexpr double kMostPerEvent = 2'000;  // ns
// A batch of 50 made into lines at a frame's start costs at most a quarter of a millisecond.
constexpr double kMostPerEventWithItsLine = 5'000;  // ns

// The largest event the game sends: the ad impression with its six parameters.
const sdk::EventParameters& ImpressionParameters() {
  static const sdk::EventParameters parameters = {
      {"ad_platform", std::string("AppLovin")}, {"ad_source", std::string("AppLovin Exchange")},
      {"ad_unit_name", std::string("a1b2c3d4e5f60718")}, {"ad_format", std::string("INTER")},
      {"value", 0.00125}, {"currency", std::string("USD")}};
  return parameters;
}

struct AnalyticsRun {
  engine::World world;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  sdk::AnalyticsJournal journal{{}, world, prefs, std::make_unique<DiscardingFile>(), nullptr};
  sdk::SandboxEventAnalytics events{journal};
};

// The call alone: each batch is made into lines outside the measured time.
void BM_AnalyticsLogEvent(benchmark::State& state) {
  AnalyticsRun run;
  int inBatch = 0;
  for (auto _ : state) {
    run.events.LogEvent("ad_impression", ImpressionParameters());
    if (++inBatch == 50) {
      state.PauseTiming();
      run.journal.Flush();
      inBatch = 0;
      state.ResumeTiming();
    }
  }
  bench::SetTargetTime(state, kMostPerEvent);
}
BENCHMARK(BM_AnalyticsLogEvent);

// The call and its share of the frame's work: making the lines and handing them over.
void BM_AnalyticsLogEventWithItsShareOfTheBatch(benchmark::State& state) {
  AnalyticsRun run;
  int inBatch = 0;
  for (auto _ : state) {
    run.events.LogEvent("ad_impression", ImpressionParameters());
    if (++inBatch == 50) {
      run.journal.Flush();
      inBatch = 0;
    }
  }
  bench::SetTargetTime(state, kMostPerEventWithItsLine);
}
BENCHMARK(BM_AnalyticsLogEventWithItsShareOfTheBatch);

}  // namespace
