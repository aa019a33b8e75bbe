/*
 * Sorts the player into a segment and reports it as analytics events. CheckAttribution takes the
 * record from the service and SegmentOf reads its channel; the organic flag then goes to
 * AdsManager, a status to the player preferences and the event name through SendEvent to the
 * analytics services. With no record, or an empty one, flag and status stay untouched and only
 * events go out. Start sends its own event last, however the check ended.
 */
#include "remote/SolarEngineAttribution.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "ads/AdsManager.h"
#include "engine/core/World.h"
#include "engine/net/NetworkStatus.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/Attribution.h"

namespace game {
namespace {

constexpr std::int32_t kChannelIdOrganic = -1;
constexpr std::int32_t kAttributionDataArrived = 5;

struct Segment {
  bool organic;
  std::string_view eventName;
};

// A whole number as such services read one: spaces around it and a sign allowed, within
// 32 bits; 0 when it does not read.
std::int32_t ChannelId(std::string_view text) {
  // The cast matters: std::isspace is undefined for a negative char.
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus but no plus, so "+7" loses its sign here. "+-1" keeps it and
  // reads as 0, not as -1.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [stopped, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" gives 0, as does a number beyond 32 bits. Since 0 is not
  // the organic id, such a channel counts as a campaign.
  return error == std::errc() && stopped == text.data() + text.size() ? value : 0;
}

Segment SegmentOf(const sdk::AttributionRecord& record) {
  const auto channelId = record.find("channel_id");
  if (channelId == record.end() || !record.contains("channel_name")) return {true, "NewNoChannel"};
  if (ChannelId(channelId->second) == kChannelIdOrganic) return {true, "NewOragnicUser"};
  return {false, "NewCampaignUser"};
}

}  // namespace

void SolarEngineAttribution::Start() {
  CheckAttribution();
  SendEvent("NewcheckAtt");
}

void SolarEngineAttribution::CheckAttribution() {
  const sdk::Attribution* service = Services::Outside().attribution;
  // A missing service takes the same path as a missing record.
  const std::optional<sdk::AttributionRecord> record = service ? service->GetAttribution() : std::nullopt;
  if (!record || record->empty()) {
    SendEvent("NewNoAtt");
    if (engine::NetworkStatus::Of(world()) == engine::NetworkReachability::NotReachable) SendEvent("NewNoNetwork");
    return;
  }
  const Segment segment = SegmentOf(*record);
  if (AdsManager* ads = AdsManager::Instance()) ads->IsOrganicUser = segment.organic;
  if (PlayerPreferenceManager* preferences = Services::Preferences()) {
    preferences->SetAttributionData(kAttributionDataArrived);
  }
  SendEvent(segment.eventName);
}

// A design event to the second service and a named event to the first.
void SolarEngineAttribution::SendEvent(std::string_view name) {
  const OutsideServices& outside = Services::Outside();
  if (outside.progressAnalytics) outside.progressAnalytics->AddDesignEvent(name);
  if (outside.eventAnalytics) outside.eventAnalytics->LogEvent(name);
}

}  // namespace game
