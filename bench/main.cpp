// Runs every benchmark and prints one table: each figure beside its target, how much of the
// target it takes, and how far above the plain bound loop of the same work it is where the
// benchmark measures one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// One line of the final table, already formatted except for the two ratios. ofTarget stays a
// number because Finalize decides met or missed from it; an empty ofFloor prints as a blank
// column.
struct Row {
  std::string name;
  std::string measured;
  std::string target;
  double ofTarget;  // measured / target: at most 1 is met
  std::string floor;
  std::optional<double> ofFloor;
};

// The unit is chosen before rounding: 100,000 gives "100.00 us" and 3.5e6 gives "3.500 ms", but
// 999.96 still prints as "1000.0 ns".
std::string Duration(double nanoseconds) {
  char text[64];
  if (nanoseconds >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", nanoseconds / 1e6);
  else if (nanoseconds >= 1e3) std::snprintf(text, sizeof text, "%.2f us", nanoseconds / 1e3);
  else std::snprintf(text, sizeof text, "%.1f ns", nanoseconds);
  return text;
}

// Counts 1024 x 1024 bytes to the megabyte, so 1,572,864 prints as "1.5 MB".
std::string Megabytes(double bytes) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f MB", bytes / (1024 * 1024));
  return text;
}

std::string Times(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "x%.2f", ratio);
  return text;
}

// The benchmark's name without what google-benchmark adds about how it was run.
std::string FigureName(std::string name) {
  // Each erase cuts from the match to the end of the name, so "BM_X/8/iterations:10/real_time"
  // loses its last part first, then the iterations, and ends as "BM_X/8".
  for (const char* added : {"/manual_time", "/real_time"}) {
    if (const auto at = name.find(added); at != std::string::npos) name.erase(at);
  }
  if (const auto at = name.find("/iterations:"); at != std::string::npos) name.erase(at);
  return name;
}

// Wall-clock time per iteration. The adjusted time comes in the run's own unit, so it is scaled by
// the ratio of the multipliers: 85 us becomes 85 x 1e9 / 1e6 = 85,000 ns.
double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
         benchmark::GetTimeUnitMultiplier(run.time_unit);
}

class TargetTable : public benchmark::ConsoleReporter {
 public:
  // Called as results come in, so rows gather here and wait for Finalize; the usual console lines
  // still appear as the runs finish.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) Collect(run);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    // The heading and the rows share this format, which keeps the columns aligned.
    const char* format = "%-54s %13s %15s %9s %13s %9s  %s\n";
    std::printf("\n");
    std::printf(format, "figure", "measured", "target", "/target", "floor", "/floor", "");
    int missed = 0;
    for (const Row& row : rows_) {
      // Judged on the unrounded ratio: 1.004 prints as x1.00 and is still a miss.
      const bool met = row.ofTarget <= 1;
      std::printf(format, row.name.c_str(), row.measured.c_str(), row.target.c_str(), Times(row.ofTarget).c_str(),
                  row.floor.c_str(), row.ofFloor ? Times(*row.ofFloor).c_str() : "", met ? "met" : "MISSED");
      missed += met ? 0 : 1;
    }
    std::printf("\n%zu figures, %d missed\n", rows_.size(), missed);
  }

 private:
  void Collect(const Run& run) {
    // A run that failed has no figure to hold against a target.
    if (run.error_occurred) return;
    // An absent counter gives nullopt, which keeps it apart from one set to zero.
    auto counter = [&](const char* name) -> std::optional<double> {
      auto found = run.counters.find(name);
      if (found == run.counters.end()) return std::nullopt;
      return found->second.value;
    };
    Row row{FigureName(run.benchmark_name()), "", "", 0, "", std::nullopt};
    const double nanoseconds = Nanoseconds(run);
    // The test for more than zero guards the division. 300 ns over a floor of 200 ns gives x1.50.
    if (const auto floor = counter("floor_ns"); floor && *floor > 0) {
      row.floor = Duration(*floor);
      row.ofFloor = nanoseconds / *floor;
    }
    // A ratio goes before bytes and bytes before time, and the first two need both their counters.
    // A ratio of 1.2 with 1.5 allowed takes x0.80 of its target.
    if (const auto target = counter("target_ratio"), ratio = counter("ratio"); target && ratio) {
      row.measured = Times(*ratio);
      row.target = "<= " + Times(*target);
      row.ofTarget = *ratio / *target;
    } else if (const auto most = counter("target_bytes"), bytes = counter("bytes"); most && bytes) {
      row.measured = Megabytes(*bytes);
      row.target = "<= " + Megabytes(*most);
      row.ofTarget = *bytes / *most;
    } else if (const auto budget = counter("target_ns")) {
      row.measured = Duration(nanoseconds);
      row.target = "<= " + Duration(*budget);
      row.ofTarget = nanoseconds / *budget;
    } else {
      // A run without a target gets no row; it shows only in the console lines.
      return;
    }
    rows_.push_back(std::move(row));
  }

  std::vector<Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
  // Takes the flags it knows out of argv, so whatever is left is reported as an error below.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  // Missed targets show in the table only; they do not change the exit status.
  return 0;
}
