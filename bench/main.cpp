// Runs every benchmark and prints one table: each figure beside its target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Row {
  std::string name;
  std::string measured;
  std::string target;
  bool met;
};

std::string Duration(double nanoseconds) {
  char text[64];
  if (nanoseconds >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", nanoseconds / 1e6);
  else if (nanoseconds >= 1e3) std::snprintf(text, sizeof text, "%.2f us", nanoseconds / 1e3);
  else std::snprintf(text, sizeof text, "%.1f ns", nanoseconds);
  return text;
}

std::string Megabytes(double bytes) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f MB", bytes / (1024 * 1024));
  return text;
}

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
         benchmark::GetTimeUnitMultiplier(run.time_unit);
}

class TargetTable : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) Collect(run);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-60s %14s %16s  %s\n", "benchmark", "measured", "target", "");
    int missed = 0;
    for (const Row& row : rows_) {
      std::printf("%-60s %14s %16s  %s\n", row.name.c_str(), row.measured.c_str(),
                  row.target.c_str(), row.met ? "met" : "MISSED");
      missed += row.met ? 0 : 1;
    }
    std::printf("\n%zu figures, %d missed\n", rows_.size(), missed);
  }

 private:
  void Collect(const Run& run) {
    if (run.error_occurred) return;
    auto counter = [&](const char* name, double* value) {
      auto found = run.counters.find(name);
      if (found == run.counters.end()) return false;
      *value = found->second.value;
      return true;
    };
    double target = 0, ratio = 0;
    if (counter("target_ratio", &target) && counter("ratio", &ratio)) {
      char measured[32], wanted[32];
      std::snprintf(measured, sizeof measured, "x%.2f", ratio);
      std::snprintf(wanted, sizeof wanted, "<= x%.2f", target);
      rows_.push_back({run.benchmark_name(), measured, wanted, ratio <= target});
    } else if (double bytes = 0; counter("target_bytes", &target) && counter("bytes", &bytes)) {
      rows_.push_back({run.benchmark_name(), Megabytes(bytes), "<= " + Megabytes(target), bytes <= target});
    } else if (counter("target_ns", &target)) {
      double measured = Nanoseconds(run);
      rows_.push_back({run.benchmark_name(), Duration(measured), "<= " + Duration(target),
                       measured <= target});
    }
  }

  std::vector<Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
