#include "autoplay/ShiftTally.h"

#include <fmt/format.h>

#include <algorithm>

namespace autoplay {

bool ShiftTally::Watch(const void* customer, bool waiting, double now) {
  const auto found = std::find_if(waiting_.begin(), waiting_.end(),
                                  [customer](const Wait& wait) { return wait.customer == customer; });
  const bool known = found != waiting_.end();
  if (waiting && !known) waiting_.push_back({customer, now});
  if (waiting || !known) return false;
  longestWait_ = std::max(longestWait_, now - found->since);
  waiting_.erase(found);
  return true;
}

double ShiftTally::WaitOf(const void* customer, double now) const {
  for (const Wait& wait : waiting_) {
    if (wait.customer == customer) return now - wait.since;
  }
  return 0;
}

double ShiftTally::LongestWait(double now) const {
  double longest = longestWait_;
  for (const Wait& wait : waiting_) longest = std::max(longest, now - wait.since);
  return longest;
}

std::vector<std::string> ShiftReportLines(const ShiftFigures& figures) {
  const std::vector<int>& counts = figures.objectCounts;
  const std::string objects =
      counts.empty() ? std::string("not counted")
                     : fmt::format("{} to {}", *std::min_element(counts.begin(), counts.end()),
                                   *std::max_element(counts.begin(), counts.end()));
  return {
      "Shift report:",
      fmt::format("  customers served: {}", figures.served),
      fmt::format("  pizzas delivered: {}", figures.pizzas),
      fmt::format("  sodas delivered: {}", figures.sodas),
      fmt::format("  coins earned: {}", figures.coins),
      fmt::format("  longest wait at a counter: {:.1f} s", figures.longestWait),
      fmt::format("  game time: {:.1f} s ({} frames)", figures.gameSeconds, figures.frames),
      "  live objects, counted each minute: " + objects,
  };
}

}  // namespace autoplay
