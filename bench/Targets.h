#pragma once

#include <benchmark/benchmark.h>

// Targets travel with a run as counters, so the table printer can put each figure beside
// its target.
namespace bench {

// The run's time per iteration must stay at or below this many nanoseconds.
inline void SetTargetTime(benchmark::State& state, double nanoseconds) {
  state.counters["target_ns"] = nanoseconds;
}

// For figures measured against a baseline in the same run: the measured ratio and the
// largest ratio allowed.
inline void SetTargetRatio(benchmark::State& state, double ratio, double largestRatio) {
  state.counters["ratio"] = ratio;
  state.counters["target_ratio"] = largestRatio;
}

// For sizes: the bytes measured and the most allowed.
inline void SetTargetBytes(benchmark::State& state, double bytes, double mostBytes) {
  state.counters["bytes"] = bytes;
  state.counters["target_bytes"] = mostBytes;
}

// The plain bound loop of the same work: what the figure would be with nothing but that work
// done (a bare commit for a save, say). The table shows how far above its floor a figure is.
inline void SetFloorTime(benchmark::State& state, double nanoseconds) {
  state.counters["floor_ns"] = nanoseconds;
}

}  // namespace bench
