/*
 * Keeps delayed calls in one list, stamped with their due time and the frame they were scheduled
 * in. FireDue walks the list by index and runs what is due. Calls may schedule or cancel others
 * meanwhile, so cancelling only marks an entry, and marked entries are swept out once no FireDue
 * is running.
 */
#include "engine/routine/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

// A negative delay counts as 0. Scheduling a name that is already pending adds a second entry, and
// both fire.
void InvokeScheduler::Schedule(Behaviour& owner, std::string_view name,
                               std::function<void()> call, float delay, float rate) {
  const double start = time_.timeExact() + std::max(0.0f, delay);
  entries_.push_back(
      {&owner, std::string(name), std::move(call), start, rate, time_.frameCount(), false});
}

void InvokeScheduler::Cancel(const Behaviour& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner) entry.cancelled = true;
  }
  if (firing_ == 0) RemoveCancelled();
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner && entry.name == name) entry.cancelled = true;
  }
  if (firing_ == 0) RemoveCancelled();
}

bool InvokeScheduler::IsPending(const Behaviour& owner) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return !entry.cancelled && entry.owner == &owner;
  });
}

bool InvokeScheduler::IsPending(const Behaviour& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return !entry.cancelled && entry.owner == &owner && entry.name == name;
  });
}

int InvokeScheduler::PendingCount() const {
  return int(std::count_if(entries_.begin(), entries_.end(),
                           [](const Entry& entry) { return !entry.cancelled; }));
}

void InvokeScheduler::FireDue() {
  // A counter rather than a flag: if a call runs FireDue again, the inner pass leaves the sweep to
  // the outermost one, whose indices must stay valid.
  ++firing_;
  const double now = time_.timeExact();
  const int frame = time_.frameCount();
  const std::size_t count = entries_.size();
  // Entries keep their places while firing: new ones are appended, cancelled ones are only
  // removed afterwards.
  for (std::size_t i = 0; i < count; ++i) {
    // A repeating call that fell several periods behind catches up within the frame.
    for (;;) {
      Entry& entry = entries_[i];
      if (entry.cancelled || entry.frame >= frame || !Time::IsDue(now, entry.at)) break;
      std::function<void()> call = entry.call;  // the list may grow while it runs
      // The entry is updated before its call runs, so the call sees a single shot as no longer
      // pending and can cancel its own repeats. Adding the rate to the due time, not to now,
      // avoids drift: due at 1.0 with rate 0.5, at time 2.1 it fires for 1.0, 1.5 and 2.0, then
      // waits for 2.5.
      if (entry.rate > 0) {
        entry.at += entry.rate;
      } else {
        entry.cancelled = true;
      }
      call();
    }
  }
  if (--firing_ == 0) RemoveCancelled();
}

void InvokeScheduler::RemoveCancelled() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace engine
