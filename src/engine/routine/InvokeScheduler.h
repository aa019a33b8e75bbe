#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Time;

// Delayed and repeating calls of behaviours' member functions, on game time. Calls come
// due just before Update, never in the frame they were scheduled in; a repeating call keeps
// its first rate. They fire whether the behaviour is enabled or its object active, and are
// dropped when the behaviour is destroyed.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(const Time& time) : time_(time) {}

  // A `rate` of 0 calls once.
  void Schedule(Behaviour& owner, std::string_view name, std::function<void()> call, float delay,
                float rate);
  void Cancel(const Behaviour& owner);
  void Cancel(const Behaviour& owner, std::string_view name);
  bool IsPending(const Behaviour& owner) const;
  bool IsPending(const Behaviour& owner, std::string_view name) const;
  int PendingCount() const;

  void FireDue();

 private:
  struct Entry {
    const Behaviour* owner;
    std::string name;
    std::function<void()> call;
    double at;
    double rate;
    int frame;  // scheduled in this frame
    bool cancelled;
  };

  void RemoveCancelled();

  const Time& time_;
  std::vector<Entry> entries_;
  int firing_ = 0;
};

}  // namespace engine
