#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The last frames' times at a glance, in milliseconds.
struct FrameSummary {
  float last = 0;
  float median = 0;
  float worst = 0;
  std::vector<float> history;  // oldest first, for a graph
};

// Keeps the times of the last `kept` frames.
class FrameTimes {
 public:
  explicit FrameTimes(std::size_t kept);

  void Add(double seconds);
  FrameSummary Summary() const;

 private:
  std::vector<float> milliseconds_;  // a ring once full; next_ is the oldest
  std::size_t kept_;
  std::size_t next_ = 0;
};

}  // namespace engine
