/*
 * Checks how the attribution service is started with the app key and what its callbacks do. Most
 * tests use a fake that keeps the calls and options it was given, so a test can play the service
 * and call back whenever it likes. The last test swaps in the sandbox service and adds the
 * attribution check to the same object, covering the path from key to reported segment. The log is
 * captured throughout, as it is the visible result of the callbacks.
 */
#include "remote/SolarEngineInit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "remote/SolarEngineAttribution.h"
#include "sdk/attribution/SandboxAttribution.h"
#include "support/AttributionFakes.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using sdk::AttributionRecord;

class SolarEngineInitTest : public ::testing::Test {
 protected:
  SolarEngineInitTest() {
    Services::ResetForTests();
    Services::Install(test::OutsideWith(&attribution, analytics));
  }
  ~SolarEngineInitTest() override { Services::ResetForTests(); }

  // The key is set while the component is being added, so it is in place when the step starts the
  // component.
  SolarEngineInit& Start(const std::string& key) {
    auto& init = *engine::ObjectBuilder(world, "SolarEngine")
                      .Add<SolarEngineInit>([&](SolarEngineInit& component) { component.AppKey = key; })
                      .Finish()
                      .GetComponent<SolarEngineInit>();
    world.Step(0.02);
    return init;
  }

  engine::World world;
  test::FakeAttribution attribution;
  test::RecordingAnalytics analytics;
  // Being a member, the capture is running before any test body, so lines logged during the start
  // are caught too.
  test::LogCapture log;
};

TEST_F(SolarEngineInitTest, PreInitialisesThenInitialisesWithTheKeyLoggingAndRemoteConfiguration) {
  Start("app-key");
  // The list keeps the order of the calls, so this also fails if the service is initialised before
  // it is pre-initialised.
  EXPECT_EQ(attribution.calls, (std::vector<std::string>{"PreInitialize app-key", "Initialize app-key"}));
  EXPECT_TRUE(attribution.options.enableLog);
  EXPECT_TRUE(attribution.options.initCallback);
  EXPECT_TRUE(attribution.options.attributionCallback);
  EXPECT_TRUE(attribution.remoteConfigOptions.enable);
  EXPECT_TRUE(attribution.remoteConfigOptions.customProperties.empty());
  EXPECT_TRUE(analytics.sent.empty()) << "starting the service decides nothing";
}

TEST_F(SolarEngineInitTest, TheNotificationsOnlyLog) {
  Start("app-key");
  const auto& options = attribution.options;
  options.initCallback(0);
  options.initCallback(101);
  // Even an organic record sends no event from here; choosing the segment belongs to the separate
  // check.
  options.attributionCallback(0, AttributionRecord{{"channel_id", "-1"}, {"channel_name", "organic"}});
  // With no record to print, the line carries the code alone.
  options.attributionCallback(102, std::nullopt);
  std::vector<std::string> lines;
  for (const engine::LogLine& line : log.Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"initialization Success: 0", "initialization Success: 101",
                                             R"(attSuccessCallback ={"channel_id":"-1","channel_name":"organic"})",
                                             "errorCode = 102"}));
  EXPECT_TRUE(analytics.sent.empty());
}

// A real service may answer after the scene has gone.
TEST_F(SolarEngineInitTest, ANotificationAfterTheComponentIsGoneDoesNothing) {
  SolarEngineInit& init = Start("app-key");
  world.Destroy(init.gameObject());
  world.Step(0.02);
  // The fake still holds the callbacks after the component has been destroyed, so they must cope
  // with its absence themselves.
  attribution.options.initCallback(0);
  attribution.options.attributionCallback(0, AttributionRecord{{"channel_id", "1"}});
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SolarEngineInitTest, WithoutAServiceNothingHappens) {
  // The null service replaces the fake, and the start must pass over it without a log line.
  Services::Install(test::OutsideWith(nullptr, analytics));
  Start("app-key");
  EXPECT_TRUE(log.Lines().empty());
}

// The whole start as a run has it: the sandbox service, then the check on the same object.
TEST_F(SolarEngineInitTest, WithTheSandboxTheKeyNeverReachesTheLog) {
  const std::string key = "5be1f00d-midnight-app-key";
  struct Case {
    std::string key;
    std::optional<AttributionRecord> record;
    std::vector<std::string> sent;
  };
  const AttributionRecord organic{{"channel_id", "-1"}, {"channel_name", "organic"}};
  // The third case has an organic record but an empty key, and the result is still no attribution:
  // the sandbox gives out its record only when started with a key.
  for (const Case& c : {Case{key, organic, {"design NewOragnicUser", "event NewOragnicUser"}},
                        Case{key, std::nullopt, {"design NewNoAtt", "event NewNoAtt"}},
                        Case{"", organic, {"design NewNoAtt", "event NewNoAtt"}}}) {
    log.Clear();
    analytics.sent.clear();
    sdk::SandboxAttribution sandbox(c.record);
    Services::Install(test::OutsideWith(&sandbox, analytics));
    // The initialising component is added before the check, and one step must be enough for both.
    // The check decides on its first frame, so the record has to be available by then.
    engine::GameObject& object = engine::ObjectBuilder(world, "SolarEngine")
                                     .Add<SolarEngineInit>([&](SolarEngineInit& init) { init.AppKey = c.key; })
                                     .Add<SolarEngineAttribution>()
                                     .Finish();
    world.Step(0.02);
    std::vector<std::string> expected = c.sent;
    expected.insert(expected.end(), {"design NewcheckAtt", "event NewcheckAtt"});
    EXPECT_EQ(analytics.sent, expected);
    // Guards the search below, which would pass without testing anything if the log were empty.
    EXPECT_FALSE(log.Lines().empty());
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    // Clears the object away so that the next case's events come from its own components alone.
    world.Destroy(object);
    world.Step(0.02);
  }
}

}  // namespace
}  // namespace game
