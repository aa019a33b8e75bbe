#pragma once

#include <optional>
#include <vector>

#include "sdk/attribution/Attribution.h"

namespace sdk {

// The attribution service, standing in for the real one: it starts when given an
// application key, and then holds the record it was made with (read from a document the
// program supplies), or none. It answers at once, inside Initialize. The key is passed on
// by the game and never written anywhere.
class SandboxAttribution final : public Attribution {
 public:
  // `record` is what the service learnt of this install; nullopt when it learnt nothing.
  explicit SandboxAttribution(std::optional<AttributionRecord> record);

  void PreInitialize(std::string_view appKey) override;
  void Initialize(std::string_view appKey, const AttributionOptions& options,
                  const AttributionRemoteConfigOptions& remoteConfigOptions) override;
  std::optional<AttributionRecord> GetAttribution() const override;
  // Kept while the service runs; a service that could not start drops them.
  void TrackAdImpression(const AdImpressionRecord& impression) override;

  const std::vector<AdImpressionRecord>& AdImpressions() const { return adImpressions_; }

 private:
  void Report(const AttributionOptions& options, int initCode) const;

  std::optional<AttributionRecord> record_;
  std::vector<AdImpressionRecord> adImpressions_;
  bool preInitialized_ = false;
  bool started_ = false;
};

}  // namespace sdk
