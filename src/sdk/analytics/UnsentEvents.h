#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PlayerPrefs;
}  // namespace engine

namespace sdk {

// The event lines the server has not taken yet, oldest first, kept in the preferences so a
// run that ends before they are sent (or is killed) hands them to the next one. The queue
// is bounded: beyond `most` lines the oldest go, with a warning.
class UnsentEvents {
 public:
  // One line per event, in the event file's form, one after the other.
  static constexpr std::string_view kKey = "Analytics.unsent";

  // Reads what an earlier run left; lines that are not JSON objects are dropped with a warning.
  UnsentEvents(engine::PlayerPrefs& prefs, std::size_t most);

  void Add(std::vector<std::string> lines);
  void DropOldest(std::size_t count);
  // Writes the queue to the preferences and saves them; false when the store refused.
  bool Save();

  const std::deque<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }
  // How many lines the bound has dropped since the queue was made.
  std::uint64_t droppedForRoom() const { return droppedForRoom_; }

 private:
  void Load();

  engine::PlayerPrefs& prefs_;
  std::size_t most_;
  std::deque<std::string> lines_;
  std::uint64_t droppedForRoom_ = 0;
  bool warnedFull_ = false;
};

}  // namespace sdk
