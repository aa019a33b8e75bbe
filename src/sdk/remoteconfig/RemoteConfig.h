#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sdk {

// Where a value came from: nowhere (static), the app's own defaults, or the server's
// document as last activated.
enum class ValueSource { Static, Default, Remote };

// One key's value as the service keeps it: text, read as each type the way such services
// read text.
struct ConfigValue {
  ValueSource source = ValueSource::Static;
  std::string text;

  // "1", "true", "t", "yes", "y", "on" in any case are true; anything else is false.
  bool BooleanValue() const;
  // Whole decimal text within 64 bits; anything else is 0.
  std::int64_t LongValue() const;
  // Decimal text, exponent allowed; anything else is 0.
  double DoubleValue() const;
  const std::string& StringValue() const { return text; }
};

enum class DependencyStatus { Available, Unavailable };

// The remote configuration service as the game uses it. Completions of Fetch and Activate
// run on the game thread; the dependency check completes on a worker thread of the
// service's own, as the real one does, and the caller hands its work over.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Asks the server unless the last fetch is younger than `cacheExpirationSeconds`.
  virtual void Fetch(double cacheExpirationSeconds, std::function<void(bool succeeded)> done) = 0;
  // Makes the last fetched document the values, kept for later launches too.
  virtual void Activate(std::function<void(bool changed)> done) = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace sdk
