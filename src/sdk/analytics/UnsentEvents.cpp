/*
 * Keeps a bounded queue of event lines in memory and mirrors it to one preferences key as
 * newline-separated text. Load fills it at construction; later changes reach the preferences only
 * when Save is called.
 */
#include "sdk/analytics/UnsentEvents.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace sdk {

UnsentEvents::UnsentEvents(engine::PlayerPrefs& prefs, std::size_t most) : prefs_(prefs), most_(most) { Load(); }

void UnsentEvents::Load() {
  const std::string stored = prefs_.GetString(kKey);
  std::size_t damaged = 0;
  std::size_t start = 0;
  while (start < stored.size()) {
    std::size_t end = stored.find('\n', start);
    if (end == std::string::npos) end = stored.size();
    const std::string_view line(stored.data() + start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object,
    // so broken text counts as damaged.
    if (nlohmann::json::parse(line, nullptr, false).is_object()) {
      lines_.emplace_back(line);
    } else {
      ++damaged;
    }
  }
  if (damaged > 0) {
    engine::Log::Warning(fmt::format("Analytics: {} damaged unsent event(s) dropped", damaged));
  }
  Add({});  // trims to the bound, should this run have a smaller one than the last
}

void UnsentEvents::Add(std::vector<std::string> lines) {
  for (std::string& line : lines) lines_.push_back(std::move(line));
  if (lines_.size() <= most_) return;
  // With a bound of 3, two lines queued and two added, the excess is 1 and the front line goes.
  const std::size_t excess = lines_.size() - most_;
  lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(excess));
  droppedForRoom_ += excess;
  if (!warnedFull_) {
    engine::Log::Warning(fmt::format("Analytics: more than {} events wait to be sent; the oldest are dropped", most_));
    warnedFull_ = true;
  }
}

void UnsentEvents::DropOldest(std::size_t count) {
  // These lines are not added to droppedForRoom_, which the journal compares across a POST to
  // learn what the bound alone removed.
  count = std::min(count, lines_.size());
  lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(count));
  // The warning can come again only after the queue has been emptied, not each time it dips below
  // the bound.
  if (lines_.empty()) warnedFull_ = false;
}

bool UnsentEvents::Save() {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  if (text.empty()) {
    prefs_.DeleteKey(kKey);
  } else {
    prefs_.SetString(kKey, text);
  }
  return prefs_.Save();
}

}  // namespace sdk
