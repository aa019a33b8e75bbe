/*
 * Checks how a player is sorted into a segment from the attribution record when the component
 * starts. A test sets the record, the network state and the ads manager first, then makes the
 * component and steps the world once. The outcome is read from three places: the organic flag on
 * the ads manager, the ordered list of analytics events, and a mark in the preferences. Services
 * are global, so the fixture resets them before and after each test.
 */
#include "remote/SolarEngineAttribution.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/net/NetworkStatus.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "support/AttributionFakes.h"

namespace game {
namespace {

using sdk::AttributionRecord;

class SolarEngineAttributionTest : public ::testing::Test {
 protected:
  SolarEngineAttributionTest() {
    Services::ResetForTests();
    // The members are already built when this body runs, so the services can refer to them. The
    // destructor resets the services before those members go.
    Services::Install(preferences);
    Services::Install(test::OutsideWith(&attribution, analytics));
  }
  ~SolarEngineAttributionTest() override { Services::ResetForTests(); }

  // Call this before StartCheck, because the flag is written during the component's first frame.
  AdsManager& Ads(bool organic) {
    auto& ads = *engine::ObjectBuilder(world, "AdsManager").Add<AdsManager>().Finish().GetComponent<AdsManager>();
    ads.IsOrganicUser = organic;
    return ads;
  }
  // Tests that skip this have no network status service at all, and their expected events are the
  // online ones.
  void Offline() {
    world.AddService<engine::NetworkStatus>(
        std::make_unique<test::FixedNetworkStatus>(engine::NetworkReachability::NotReachable));
  }
  // The component starts on the first frame after it is made.
  void StartCheck() {
    engine::ObjectBuilder(world, "SolarEngine").Add<SolarEngineAttribution>().Finish();
    world.Step(0.02);
  }
  // A missing key must not read as 5 here; the tests that expect no mark ask HasKey instead.
  bool AttributionDataWritten() const {
    return prefs.GetInt(PlayerPreferenceManager::ATTRIBUTION_DATA_KEY) == 5;
  }

  engine::World world;
  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  // The world owns the manager and this is only a reference to it. The world and the preferences
  // must be declared above, as both are used to make it.
  PlayerPreferenceManager& preferences =
      world.AddService(std::make_unique<PlayerPreferenceManager>(prefs, world.wallClock()));
  test::FakeAttribution attribution;
  test::RecordingAnalytics analytics;
};

using Events = std::vector<std::string>;

// One record with the flag and the event name it must lead to.
struct SegmentCase {
  const char* name;
  AttributionRecord record;
  bool organic;
  const char* event;
};

class SegmentTest : public SolarEngineAttributionTest, public ::testing::WithParamInterface<SegmentCase> {};

// The flag starts at the opposite of what the record says, so the write shows.
TEST_P(SegmentTest, TheRecordSetsTheFlagStoresTheMarkAndReportsTheSegmentBeforeTheCheck) {
  const SegmentCase& c = GetParam();
  attribution.record = c.record;
  AdsManager& ads = Ads(!c.organic);
  StartCheck();
  EXPECT_EQ(ads.IsOrganicUser, c.organic);
  // Each report goes out twice, as a design event and then as a plain event, and the comparison
  // fixes the order as well as the content.
  EXPECT_EQ(analytics.sent, (Events{std::string("design ") + c.event, std::string("event ") + c.event,
                                    "design NewcheckAtt", "event NewcheckAtt"}));
  EXPECT_TRUE(AttributionDataWritten());
  EXPECT_TRUE(prefs.HasUnsavedChanges()) << "written, not saved";
}

// The id counts as organic only when it reads as the whole number -1, spaces around it allowed.
// Text that is not a 32-bit whole number reads as 0 and so means a campaign: "-1.0", "-1x", and
// "4294967295", which would become -1 if it were cut to 32 bits. A record lacking either field
// gives no channel and an organic flag, but an empty channel name still counts as present.
INSTANTIATE_TEST_SUITE_P(
    Records, SegmentTest,
    ::testing::Values(
        SegmentCase{"MinusOneIsOrganic", {{"channel_id", "-1"}, {"channel_name", "organic"}}, true, "NewOragnicUser"},
        SegmentCase{"MinusOneAmidSpacesIsOrganic", {{"channel_id", " -1 "}, {"channel_name", ""}}, true,
                    "NewOragnicUser"},
        SegmentCase{"ZeroIsACampaign", {{"channel_id", "0"}, {"channel_name", "x"}}, false, "NewCampaignUser"},
        SegmentCase{"AnyOtherNumberIsACampaign", {{"channel_id", "1042"}, {"channel_name", "x"}}, false,
                    "NewCampaignUser"},
        SegmentCase{"MinusTwoIsACampaign", {{"channel_id", "-2"}, {"channel_name", "x"}}, false, "NewCampaignUser"},
        SegmentCase{"TextReadsAsZero", {{"channel_id", "organic"}, {"channel_name", "x"}}, false, "NewCampaignUser"},
        SegmentCase{"EmptyTextReadsAsZero", {{"channel_id", ""}, {"channel_name", "x"}}, false, "NewCampaignUser"},
        SegmentCase{"AFractionReadsAsZero", {{"channel_id", "-1.0"}, {"channel_name", "x"}}, false, "NewCampaignUser"},
        SegmentCase{"TrailingTextReadsAsZero", {{"channel_id", "-1x"}, {"channel_name", "x"}}, false,
                    "NewCampaignUser"},
        SegmentCase{"BeyondThirtyTwoBitsReadsAsZero", {{"channel_id", "4294967295"}, {"channel_name", "x"}}, false,
                    "NewCampaignUser"},
        SegmentCase{"NoChannelNameIsNoChannel", {{"channel_id", "7"}}, true, "NewNoChannel"},
        SegmentCase{"NoChannelIdIsNoChannel", {{"channel_name", "video"}, {"other", "1"}}, true, "NewNoChannel"}),
    [](const auto& info) { return std::string(info.param.name); });

// An absent record and an empty one are separate rows because both must give the same events.
struct NoRecordCase {
  const char* name;
  std::optional<AttributionRecord> record;
  bool offline;
  Events events;
};

class NoRecordTest : public SolarEngineAttributionTest, public ::testing::WithParamInterface<NoRecordCase> {};

TEST_P(NoRecordTest, ReportsNoAttributionAndLeavesTheFlagAlone) {
  const NoRecordCase& c = GetParam();
  attribution.record = c.record;
  if (c.offline) Offline();
  // Both starting values are tried, since with one alone a flag set to that constant would look
  // untouched.
  for (bool organic : {false, true}) {
    analytics.sent.clear();
    AdsManager& ads = Ads(organic);
    StartCheck();
    EXPECT_EQ(ads.IsOrganicUser, organic);
    EXPECT_EQ(analytics.sent, c.events);
    // Removes this round's ads manager so that the next round's component finds the new one. The
    // earlier component stays in the world, and the exact event list shows that it does not report
    // again.
    world.Destroy(ads.gameObject());
    world.Step(0.02);
  }
  EXPECT_FALSE(prefs.HasKey(PlayerPreferenceManager::ATTRIBUTION_DATA_KEY));
}

const Events kNoAttOnline = {"design NewNoAtt", "event NewNoAtt", "design NewcheckAtt", "event NewcheckAtt"};
// Offline, the network pair comes between the missing attribution and the closing check.
const Events kNoAttOffline = {"design NewNoAtt",     "event NewNoAtt",     "design NewNoNetwork",
                              "event NewNoNetwork",  "design NewcheckAtt", "event NewcheckAtt"};

INSTANTIATE_TEST_SUITE_P(Records, NoRecordTest,
                         ::testing::Values(NoRecordCase{"AbsentOnline", std::nullopt, false, kNoAttOnline},
                                           NoRecordCase{"EmptyOnline", AttributionRecord{}, false, kNoAttOnline},
                                           NoRecordCase{"AbsentOffline", std::nullopt, true, kNoAttOffline},
                                           NoRecordCase{"EmptyOffline", AttributionRecord{}, true, kNoAttOffline}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolarEngineAttributionTest, WithoutAnAdsManagerTheEventsAreSentAndTheMarkStored) {
  attribution.record = AttributionRecord{{"channel_id", "-1"}, {"channel_name", "organic"}};
  // The flag has nowhere to go here, yet a missing ads manager must not stop the events or the
  // mark.
  StartCheck();
  EXPECT_EQ(analytics.sent,
            (Events{"design NewOragnicUser", "event NewOragnicUser", "design NewcheckAtt", "event NewcheckAtt"}));
  EXPECT_TRUE(AttributionDataWritten());
}

TEST_F(SolarEngineAttributionTest, WithoutAnAttributionServiceThereIsNoAttribution) {
  // Takes the place of the services the fixture installed; a null attribution service must act
  // like an absent record.
  Services::Install(test::OutsideWith(nullptr, analytics));
  Offline();
  StartCheck();
  EXPECT_EQ(analytics.sent, kNoAttOffline);
}

// The segment is decided when the component starts; a record that comes later waits for
// the next start.
TEST_F(SolarEngineAttributionTest, EachStartDecidesFromTheRecordOfThatMoment) {
  AdsManager& ads = Ads(false);
  StartCheck();
  attribution.record = AttributionRecord{{"channel_id", "-1"}, {"channel_name", "organic"}};
  // A further frame with the record now present changes nothing, because the first component has
  // already decided. The second StartCheck makes a new component, which reads the organic record
  // and turns the flag from false to true.
  world.Step(0.02);
  EXPECT_FALSE(ads.IsOrganicUser);
  EXPECT_EQ(analytics.sent, kNoAttOnline);
  StartCheck();
  EXPECT_TRUE(ads.IsOrganicUser);
}

}  // namespace
}  // namespace game
