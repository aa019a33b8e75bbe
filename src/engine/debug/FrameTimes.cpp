/*
 * Keeps a bounded run of frame times in milliseconds and sums them up on request. Once full, the
 * vector is a ring, which Summary unrolls into time order first.
 */
#include "engine/debug/FrameTimes.h"

#include <algorithm>

namespace engine {

FrameTimes::FrameTimes(std::size_t kept) : kept_(std::max<std::size_t>(kept, 1)) {
  milliseconds_.reserve(kept_);
}

void FrameTimes::Add(double seconds) {
  const auto milliseconds = float(seconds * 1000);
  if (milliseconds_.size() < kept_) {
    milliseconds_.push_back(milliseconds);
    return;
  }
  milliseconds_[next_] = milliseconds;
  next_ = (next_ + 1) % kept_;
}

FrameSummary FrameTimes::Summary() const {
  FrameSummary summary;
  if (milliseconds_.empty()) return summary;
  summary.history.reserve(milliseconds_.size());
  // With three kept and 1, 2, 3, 4 added, the ring holds 4, 2, 3 and next_ is 1, so the two
  // inserts give 2, 3, 4.
  summary.history.insert(summary.history.end(), milliseconds_.begin() + std::ptrdiff_t(next_),
                         milliseconds_.end());
  summary.history.insert(summary.history.end(), milliseconds_.begin(),
                         milliseconds_.begin() + std::ptrdiff_t(next_));
  summary.last = summary.history.back();
  summary.worst = *std::max_element(summary.history.begin(), summary.history.end());
  std::vector<float> sorted = summary.history;
  const auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
  // Works on a copy because it reorders; an even count gives the upper middle value.
  std::nth_element(sorted.begin(), middle, sorted.end());
  summary.median = *middle;
  return summary;
}

}  // namespace engine
