/*
 * Runs the attribution service from a record fixed at construction. PreInitialize only sets a
 * flag; Initialize checks the key, marks the service started and answers both callbacks through
 * Report before it returns. Until that start GetAttribution gives nothing and ad impressions are
 * dropped.
 */
#include "sdk/attribution/SandboxAttribution.h"

#include <utility>

#include "engine/core/Log.h"

namespace sdk {

SandboxAttribution::SandboxAttribution(std::optional<AttributionRecord> record) : record_(std::move(record)) {}

void SandboxAttribution::PreInitialize(std::string_view /*appKey*/) { preInitialized_ = true; }

void SandboxAttribution::Initialize(std::string_view appKey, const AttributionOptions& options,
                                    const AttributionRemoteConfigOptions& /*remoteConfigOptions*/) {
  // A skipped PreInitialize costs only this warning; the start goes on.
  if (!preInitialized_) engine::Log::Warning("Attribution: initialised before being pre-initialised");
  if (appKey.empty()) {
    engine::Log::Warning("Attribution: no application key (setting attribution.app_key); the service stays off");
    Report(options, AttributionCode::kNoAppKey);
    return;
  }
  // Set before Report, so a callback that calls GetAttribution or TrackAdImpression already finds
  // the service running.
  started_ = true;
  if (options.enableLog) {
    engine::Log::Info(record_ ? "Attribution: started, with the attribution of this install"
                              : "Attribution: started, with no attribution for this install");
  }
  Report(options, AttributionCode::kSuccess);
}

// A service that could not start sends no attribution request, so only the start is told.
void SandboxAttribution::Report(const AttributionOptions& options, int initCode) const {
  // The start is told first and the attribution second, each only if the game set its callback.
  if (options.initCallback) options.initCallback(initCode);
  if (initCode != AttributionCode::kSuccess || !options.attributionCallback) return;
  if (record_) {
    options.attributionCallback(AttributionCode::kSuccess, record_);
  } else {
    options.attributionCallback(AttributionCode::kNoAttribution, std::nullopt);
  }
}

void SandboxAttribution::TrackAdImpression(const AdImpressionRecord& impression) {
  if (started_) adImpressions_.push_back(impression);
}

std::optional<AttributionRecord> SandboxAttribution::GetAttribution() const {
  return started_ ? record_ : std::nullopt;
}

}  // namespace sdk
