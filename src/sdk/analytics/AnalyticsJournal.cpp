/*
 * Carries recorded events from memory to a file and a server. Record fills batch_, a subscription
 * to the input phase of each frame decides when Flush turns it into lines, and those lines go to
 * the appender, to recentLines_ and, when posting, to unsent_. SendUnsent and OnReply then work
 * through that queue, with sending_ allowing one POST at a time and nextSendAt_ holding back
 * retries. Batch age and retry delays are both measured on the real-time clock behind Now.
 */
#include "sdk/analytics/AnalyticsJournal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"

namespace sdk {

AnalyticsJournal::AnalyticsJournal(Settings settings, engine::World& world, engine::PlayerPrefs& prefs,
                                   std::unique_ptr<engine::AppendOnlyFile> file, engine::HttpClient* http)
    : settings_(std::move(settings)),
      world_(world),
      http_(settings_.url.empty() ? nullptr : http),
      run_(std::to_string(world.wallClock().UtcNow().Ticks())),
      unsent_(prefs, settings_.mostUnsent) {
  if (file) appender_.emplace(std::move(file));
  frameToken_ = world_.phase(engine::FramePhase::Input).Subscribe([this] { AtFrameStart(); });
}

AnalyticsJournal::~AnalyticsJournal() {
  world_.phase(engine::FramePhase::Input).Unsubscribe(frameToken_);
  *alive_ = false;
  // No POST now: the run is ending and its reply would find nobody. The queue is saved,
  // and the next run sends it.
  ending_ = true;
  Flush();
}

void AnalyticsJournal::Record(std::string_view service, std::string_view kind, std::string_view name,
                              EventParameters parameters) {
  // The first event of a batch starts its age, so batchSeconds limits how long the oldest one
  // waits.
  if (batch_.empty()) batchStartedAt_ = Now();
  batch_.push_back({service, kind, std::string(name), std::move(parameters), ++recorded_, world_.time().timeExact(),
                    world_.wallClock().UtcNow()});
}

void AnalyticsJournal::AtFrameStart() {
  const bool full = batch_.size() >= settings_.batchSize;
  const bool old = !batch_.empty() && Now() - batchStartedAt_ >= settings_.batchSeconds;
  if (full || old) {
    Flush();
  } else {
    SendUnsent();  // a retry whose time has come
  }
}

void AnalyticsJournal::Flush() {
  if (batch_.empty()) return;
  std::vector<std::string> lines = TakeBatchAsLines();
  if (appender_) {
    std::string text;
    for (const std::string& line : lines) {
      text += line;
      text += '\n';
    }
    appender_->Append(std::move(text));
  }
  // Has to come before Add, which moves the strings out of lines.
  Remember(lines);
  if (!posting()) return;
  unsent_.Add(std::move(lines));
  unsent_.Save();  // before the POST: a run killed meanwhile leaves them to the next
  SendUnsent();
}

std::vector<std::string> AnalyticsJournal::TakeBatchAsLines() {
  std::vector<std::string> lines;
  lines.reserve(batch_.size());
  for (const AnalyticsRecord& record : batch_) lines.push_back(FormatAnalyticsLine(record, run_));
  batch_.clear();
  return lines;
}

void AnalyticsJournal::Remember(const std::vector<std::string>& lines) {
  recentLines_.insert(recentLines_.end(), lines.begin(), lines.end());
  while (recentLines_.size() > kRecentKept) recentLines_.pop_front();
}

std::vector<std::string> AnalyticsJournal::LastLines(std::size_t count) const {
  std::vector<std::string> lines(recentLines_.begin(), recentLines_.end());
  for (const AnalyticsRecord& record : batch_) lines.push_back(FormatAnalyticsLine(record, run_));
  // With 1000 remembered lines, 20 more in the batch and a count of 1000, the 20 oldest are erased
  // below.
  count = std::min({count, lines.size(), kRecentKept});
  lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(count));
  return lines;
}

void AnalyticsJournal::WaitUntilWritten() {
  if (appender_) appender_->WaitUntilIdle();
}

void AnalyticsJournal::SendUnsent() {
  if (!posting() || ending_ || sending_ || unsent_.empty() || Now() < nextSendAt_) return;
  engine::HttpRequest request;
  request.method = "POST";
  request.url = settings_.url;
  request.connectTimeoutSeconds = settings_.connectTimeoutSeconds;
  request.timeoutSeconds = settings_.timeoutSeconds;
  request.body = "[";
  // Each line is already a JSON object, so commas and brackets are enough to make an array. A body
  // longer than the opening bracket means another line came before.
  for (const std::string& line : unsent_.lines()) {
    if (request.body.size() > 1) request.body += ',';
    request.body += line;
  }
  request.body += ']';
  sending_ = true;
  // The queue can grow or lose its oldest lines before the reply, so the callback carries both
  // numbers as they stood at sending.
  const std::size_t sent = unsent_.lines().size();
  const std::uint64_t droppedBefore = unsent_.droppedForRoom();
  // The callback shares ownership of the flag, so it can still read it once the journal is gone.
  http_->Send(std::move(request), [this, alive = alive_, sent, droppedBefore](engine::HttpResponse response) {
    if (*alive) OnReply(sent, droppedBefore, response);
  });
}

void AnalyticsJournal::OnReply(std::size_t sent, std::uint64_t droppedBefore, const engine::HttpResponse& response) {
  sending_ = false;
  if (response.ok()) {
    // Lines the bound dropped while the POST was under way were among those sent.
    const std::uint64_t goneMeanwhile = unsent_.droppedForRoom() - droppedBefore;
    // If 10 lines were sent and 3 of them dropped meanwhile, the 7 left at the front are removed;
    // lines queued after the POST stay.
    unsent_.DropOldest(sent > goneMeanwhile ? sent - std::size_t(goneMeanwhile) : 0);
    unsent_.Save();
    failedSends_ = 0;
    nextSendAt_ = 0;
    SendUnsent();  // what came in meanwhile
    return;
  }
  ++failedSends_;
  // With the default settings the seventh failure in a row gives 1 * 2^6 = 64 s, which the next
  // line cuts to 60. The limit of 30 on the exponent keeps the power finite however long the
  // failures go on.
  const double wait = settings_.firstRetrySeconds * std::pow(2.0, std::min(failedSends_ - 1, 30));
  nextSendAt_ = Now() + std::min(wait, settings_.longestRetrySeconds);
  if (failedSends_ == 1) {
    engine::Log::Warning("Analytics: the events could not be sent (" + response.error +
                         "); they are kept and sent again later");
  }
}

double AnalyticsJournal::Now() const { return world_.time().realtimeExact(); }

}  // namespace sdk
