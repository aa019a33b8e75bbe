#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using EventParameter = std::pair<std::string, std::variant<std::int64_t, double, std::string>>;
using EventParameters = std::vector<EventParameter>;

// The analytics service of named events: a bare name, or a name with typed parameters (the
// ad impressions). Nothing is sent while collection is off.
class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete" or "Fail".
constexpr std::string_view ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Start";
}

// The analytics service of design events (an id, optionally a number) and progression
// events (a status, one to three progression names and a score).
class ProgressAnalytics {
 public:
  virtual ~ProgressAnalytics() = default;
  virtual void Initialize() = 0;
  virtual void AddDesignEvent(std::string_view eventId) = 0;
  virtual void AddDesignEvent(std::string_view eventId, float value) = 0;
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, int score) = 0;
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                   std::string_view progression02, int score) = 0;
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                   std::string_view progression02, std::string_view progression03, int score) = 0;
};

}  // namespace sdk
