/*
 * Checks how a config value's text is read as each type, how a JSON document becomes a map of
 * texts, and how SandboxRemoteConfig moves values from a fetch to its readers. The fixture puts a
 * fake HTTP client, an in-memory prefs store and a hand-moved clock under the config. A fetch only
 * brings a document in; Activate makes it visible to GetValue and keeps it in the prefs, where the
 * next launch finds it. Tests therefore fetch, answer, activate and then read, in that order.
 */
#include "sdk/remoteconfig/SandboxRemoteConfig.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/FakeHttpClient.h"
#include "support/LogCapture.h"

namespace sdk {
namespace {

// One text with the result expected from each typed reading, so a row also fixes what a type gives
// for text it can't read: false or 0.
struct Reading {
  const char* text;
  bool boolean;
  std::int64_t whole;
  double number;
};

// The readings of a value's text, as the real service gives them.
TEST(ConfigValueTest, ReadsTextAsEachType) {
  // 4294967297 is 2^32 + 1 and would come out as 1 if cut to 32 bits. A whole number must use up
  // the entire text: "1.5" and "2e3" read as 0 there, though the double readings are 1.5 and 2000.
  // "12abc" is 0 both ways, and the twenty-digit number is too big for 64 bits, so only its double
  // survives.
  for (const Reading& reading : {Reading{"true", true, 0, 0}, Reading{"TRUE", true, 0, 0}, Reading{"t", true, 0, 0},
                                 Reading{"on", true, 0, 0}, Reading{"yes", true, 0, 0}, Reading{"1", true, 1, 1},
                                 Reading{"false", false, 0, 0}, Reading{"0", false, 0, 0}, Reading{"", false, 0, 0},
                                 Reading{"-7", false, -7, -7}, Reading{"4294967297", false, 4294967297, 4294967297.0},
                                 Reading{"1.5", false, 0, 1.5}, Reading{"2e3", false, 0, 2000},
                                 Reading{"12abc", false, 0, 0}, Reading{"99999999999999999999", false, 0, 1e20}}) {
    const ConfigValue value{ValueSource::Remote, reading.text};
    EXPECT_EQ(value.BooleanValue(), reading.boolean) << reading.text;
    EXPECT_EQ(value.LongValue(), reading.whole) << reading.text;
    EXPECT_DOUBLE_EQ(value.DoubleValue(), reading.number) << reading.text;
    EXPECT_EQ(value.StringValue(), reading.text);
  }
}

TEST(RemoteDocumentTest, KeepsBooleansNumbersAndStringsAsTheirText) {
  test::LogCapture log;
  const auto values = ReadRemoteDocument(
      R"({"enableAutoAd": true, "autoAd_Time_S1": 45.5, "big": 4294967297, "name": "night", "none": null,
          "list": [1], "nested": {"a": 1}})");
  ASSERT_TRUE(values);
  // The whole map is compared, so a dropped member that slipped in under some text would fail here
  // too.
  EXPECT_EQ(*values, (std::map<std::string, std::string, std::less<>>{
                         {"autoAd_Time_S1", "45.5"}, {"big", "4294967297"}, {"enableAutoAd", "true"}, {"name", "night"}}));
  for (const char* key : {"none", "list", "nested"}) {
    EXPECT_TRUE(log.Contains("Remote values: '" + std::string(key) + "' is not a boolean, number or string; it is left out"));
  }
}

TEST(RemoteDocumentTest, RefusesWhatIsNotAJsonObjectWithOneWarning) {
  // The last three are valid JSON whose top level is not an object; they are refused like the
  // broken ones. The capture is made inside the loop so that each document's warnings are counted
  // alone.
  for (const char* document : {"", "not json", "{\"cut\": tr", "[1, 2]", "\"text\"", "42"}) {
    test::LogCapture log;
    EXPECT_FALSE(ReadRemoteDocument(document)) << document;
    EXPECT_EQ(log.Lines().size(), 1u) << document;
  }
}

class SandboxRemoteConfigTest : public ::testing::Test {
 protected:
  // Each call is a new launch over the same prefs, client and clock. In `config = Launch()` the
  // new config is built before the old one is destroyed, so what it finds in the prefs was written
  // by the activation, not by a destructor.
  std::unique_ptr<SandboxRemoteConfig> Launch(std::string url = "http://config.test/values.json") {
    return std::make_unique<SandboxRemoteConfig>(SandboxRemoteConfig::Settings{std::move(url)}, http, prefs,
                                                 [this] { return clock; });
  }
  // Fetches, answers with `document` and activates; true when the fetch succeeded.
  bool FetchAndActivate(SandboxRemoteConfig& config, std::string document) {
    bool fetched = false;
    config.Fetch(0, [&](bool succeeded) { fetched = succeeded; });
    // A fetch that finishes without a request leaves nothing to answer. When there is a request,
    // the answer runs the callback before returning, which is why `fetched` can be read on the
    // next line.
    if (http.unanswered() > 0) http.Answer(std::move(document));
    if (fetched) config.Activate([](bool) {});
    return fetched;
  }

  engine::MemoryPrefsStore store;
  engine::PlayerPrefs prefs{store};
  test::FakeHttpClient http;
  // In seconds; only the tests move it, so a fetch's age is exact.
  double clock = 100;
};

TEST_F(SandboxRemoteConfigTest, ActivatedValuesAreRemoteOnThisAndLaterLaunches) {
  auto config = Launch();
  EXPECT_EQ(config->GetValue("enableAutoAd").source, ValueSource::Static) << "nothing fetched yet";
  ASSERT_TRUE(FetchAndActivate(*config, R"({"enableAutoAd": true})"));
  EXPECT_EQ(http.sent.at(0).request.url, "http://config.test/values.json");
  EXPECT_EQ(http.sent.at(0).request.method, "GET");
  const ConfigValue value = config->GetValue("enableAutoAd");
  EXPECT_EQ(value.source, ValueSource::Remote);
  EXPECT_TRUE(value.BooleanValue());

  config = Launch();
  EXPECT_EQ(config->GetValue("enableAutoAd").source, ValueSource::Remote) << "kept from the last launch";
  // This document doesn't mention enableAutoAd: an activation replaces the whole earlier set
  // instead of merging into it.
  ASSERT_TRUE(FetchAndActivate(*config, R"({"directGamePlay": true})"));
  EXPECT_EQ(config->GetValue("enableAutoAd").source, ValueSource::Static) << "the new activation replaced it";
  EXPECT_EQ(config->GetValue("directGamePlay").source, ValueSource::Remote);
}

TEST_F(SandboxRemoteConfigTest, AFailedOrRefusedFetchKeepsTheValuesAsTheyWere) {
  auto config = Launch();
  ASSERT_TRUE(FetchAndActivate(*config, R"({"versionId": 1.6})"));
  test::LogCapture log;
  // Starts at the opposite of the expected result, so a callback that never ran would fail the
  // test.
  bool fetched = true;
  config->Fetch(0, [&](bool succeeded) { fetched = succeeded; });
  http.Answer("", "no connection");
  EXPECT_FALSE(fetched);
  EXPECT_TRUE(log.Contains("Remote values: the fetch failed: no connection"));
  // The answer arrives, but a list is not a document of values, so the fetch is reported as
  // failed.
  EXPECT_FALSE(FetchAndActivate(*config, "[]"));
  EXPECT_DOUBLE_EQ(config->GetValue("versionId").DoubleValue(), 1.6);

  bool changed = true;
  config->Activate([&](bool result) { changed = result; });
  EXPECT_FALSE(changed) << "nothing new to activate";
}

TEST_F(SandboxRemoteConfigTest, AFetchWithinTheCacheExpirationAsksNobody) {
  auto config = Launch();
  ASSERT_TRUE(FetchAndActivate(*config, "{}"));
  bool fetched = false;
  // The last fetch was at clock 100 and the clock has not moved: its age of 0 is under 60, so
  // success is reported at once from what is already there.
  config->Fetch(60, [&](bool succeeded) { fetched = succeeded; });
  EXPECT_TRUE(fetched);
  EXPECT_EQ(http.sent.size(), 1u) << "the last fetch is younger than a minute";
  // The age is now 61, past the 60 allowed, so the next fetch sends a second request.
  clock += 61;
  config->Fetch(60, [](bool) {});
  EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(SandboxRemoteConfigTest, WithoutAnAddressEveryFetchFailsAtOnce) {
  auto config = Launch("");
  bool fetched = true;
  config->Fetch(0, [&](bool succeeded) { fetched = succeeded; });
  EXPECT_FALSE(fetched);
  EXPECT_TRUE(http.sent.empty());
}

TEST_F(SandboxRemoteConfigTest, DamagedKeptValuesAreDroppedWithAWarning) {
  // Must come before Launch, because the kept values are read while the config is constructed.
  prefs.SetString(SandboxRemoteConfig::kActivatedKey, "{broken");
  test::LogCapture log;
  auto config = Launch();
  EXPECT_TRUE(log.Contains("Remote values: the kept values are damaged; they are dropped"));
  EXPECT_EQ(config->GetValue("anything").source, ValueSource::Static);
}

TEST_F(SandboxRemoteConfigTest, DefaultsShowWhereTheServerSetNothing) {
  auto config = Launch();
  config->SetDefaults({{"closeAllAds", "false"}, {"enableAutoAd", "false"}});
  // The server names only one of the two defaults; a remote value hides the default of the same
  // key and leaves the other alone.
  ASSERT_TRUE(FetchAndActivate(*config, R"({"enableAutoAd": true})"));
  EXPECT_EQ(config->GetValue("closeAllAds").source, ValueSource::Default);
  EXPECT_EQ(config->GetValue("enableAutoAd").source, ValueSource::Remote);
}

TEST_F(SandboxRemoteConfigTest, TheDependencyCheckCompletesOnAWorkerThread) {
  // Written by the worker thread. Both outlive the block below, and they are read only after the
  // config's destruction has waited for the worker, so the threads never touch them together.
  std::thread::id completedOn;
  DependencyStatus status = DependencyStatus::Unavailable;
  {
    auto config = Launch();
    config->CheckDependencies([&](DependencyStatus result) {
      completedOn = std::this_thread::get_id();
      status = result;
    });
  }  // waits for the check
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_NE(completedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace sdk
