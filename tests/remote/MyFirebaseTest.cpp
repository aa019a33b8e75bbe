/*
 * Checks a start-up that probes the network, checks the service's dependencies, fetches and
 * activates remote values and fills the FirebaseData store, or puts the entries' defaults there
 * when a step fails. The fake web client holds the probe until the test answers it, and the fake
 * service completes its dependency check on a separate thread. Tests therefore move the sequence
 * on by hand: a frame, an answer, a frame, JoinCheck and one more frame for the work handed to the
 * game thread.
 */
#include "remote/MyFirebase.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/text/Culture.h"
#include "game/Services.h"
#include "remote/FirebaseData.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "support/FakeHttpClient.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using sdk::ValueSource;
using Value = FirebaseData::Value;

// These texts must match what the start-up writes. Two tests compare whole log lines with them, so
// a change of wording there has to be made here too.
constexpr const char* kNoInternet = "No internet. Using default values.";
constexpr const char* kDefaultsApplied = "FirebaseData defaults applied for missing values only";
constexpr const char* kFilled = "FirebaseData filled from the RemoteIds entries";

// The service as the game sees it: values set by hand, a dependency check that completes
// on a thread of its own, fetch and activation that complete at once.
class FakeRemoteConfig final : public sdk::RemoteConfig {
 public:
  // Destroying a std::thread that is still joinable ends the process, so the fake joins first. The
  // join waits for a check that is still held back.
  ~FakeRemoteConfig() override { JoinCheck(); }

  void CheckDependencies(std::function<void(sdk::DependencyStatus)> done) override {
    // Status and held are copied into the thread, so it reads none of the fake's fields while the
    // test changes them. They must be set before the check starts to have an effect. The previous
    // thread has to be joined by then, because assigning over a joinable one ends the process.
    checker_ = std::thread([status = status, held = held, done = std::move(done)] {
      // A default-constructed shared_future is not valid and must not be waited on, so without a
      // held the check runs straight through.
      if (held.valid()) held.wait();
      done(status);
    });
  }
  void Fetch(double cacheExpirationSeconds, std::function<void(bool)> done) override {
    fetchExpiration = cacheExpirationSeconds;
    fetchThread = std::this_thread::get_id();
    done(fetchSucceeds);
  }
  void Activate(std::function<void(bool)> done) override {
    ++activations;
    // The tests expect the remote fill in spite of this false, so the start-up must not take it
    // for a failure.
    done(false);
  }
  sdk::ConfigValue GetValue(std::string_view key) const override {
    const auto found = values.find(key);
    // A key that was never set must not count as remote: the entry for "absent" ends with its own
    // default, 15.
    return found == values.end() ? sdk::ConfigValue{} : found->second;
  }
  void Set(std::string key, ValueSource source, std::string text) { values[std::move(key)] = {source, std::move(text)}; }
  // Waits until the check's completion has run on its thread.
  void JoinCheck() {
    // Does nothing when no check was started or it is already joined, which lets the loops call it
    // on the offline path as well.
    if (checker_.joinable()) checker_.join();
  }

  // The std::less<> comparison lets GetValue look up a string_view without building a std::string.
  std::map<std::string, sdk::ConfigValue, std::less<>> values;
  sdk::DependencyStatus status = sdk::DependencyStatus::Available;
  bool fetchSucceeds = true;
  // Holds no value until Fetch is called, so it tells whether a fetch was made as well as which
  // cache time it asked for.
  std::optional<double> fetchExpiration;
  std::thread::id fetchThread;
  int activations = 0;
  // When set, the check completes only once it is ready.
  std::shared_future<void> held;

 private:
  std::thread checker_;
};

std::shared_ptr<RemoteIds> Entries(std::vector<RemoteConfigEntry> entries) {
  auto ids = std::make_shared<RemoteIds>();
  ids->entries = std::move(entries);
  return ids;
}

// Leaves the defaults of all types untouched; each typed helper below sets just the one that goes
// with its type.
RemoteConfigEntry Entry(std::string id, std::string key, RemoteValueType type) {
  RemoteConfigEntry entry;
  entry.id = std::move(id);
  entry.firebaseKey = std::move(key);
  entry.type = type;
  return entry;
}
RemoteConfigEntry Bool(std::string id, std::string key, bool fallback = false) {
  RemoteConfigEntry entry = Entry(std::move(id), std::move(key), RemoteValueType::Bool);
  entry.defaultBool = fallback;
  return entry;
}
RemoteConfigEntry Int(std::string id, std::string key, std::int32_t fallback = 0) {
  RemoteConfigEntry entry = Entry(std::move(id), std::move(key), RemoteValueType::Int);
  entry.defaultInt = fallback;
  return entry;
}
RemoteConfigEntry Double(std::string id, std::string key, double fallback = 0) {
  RemoteConfigEntry entry = Entry(std::move(id), std::move(key), RemoteValueType::Double);
  entry.defaultDouble = fallback;
  return entry;
}
RemoteConfigEntry Text(std::string id, std::string key, std::string fallback = "") {
  RemoteConfigEntry entry = Entry(std::move(id), std::move(key), RemoteValueType::String);
  entry.defaultString = std::move(fallback);
  return entry;
}

// Gives the default in the store's own variant, so a comparison with a property's reading checks
// type and value together. The return after the switch is reached just by a type outside the four
// cases.
Value EntryDefaultOf(const RemoteConfigEntry& entry) {
  switch (entry.type) {
    case RemoteValueType::Bool: return entry.defaultBool;
    case RemoteValueType::Int: return entry.defaultInt;
    case RemoteValueType::String: return entry.defaultString;
    case RemoteValueType::Double: return entry.defaultDouble;
  }
  return false;
}

// The store and the start-up in a world of their own, with a web client and the service
// that the test answers by hand.
class MyFirebaseTest : public ::testing::Test {
 protected:
  // Fills the set of services but doesn't install it; Build or the test does that, so a test can
  // first swap a pointer.
  MyFirebaseTest() {
    Services::ResetForTests();
    outside.http = &http;
    outside.remoteConfig = &service;
    outside.reachabilityUrl = "http://probe.test/";
  }
  ~MyFirebaseTest() override {
    Services::ResetForTests();
    // The culture belongs to the process and not to the world, so a number format set by the
    // version test would otherwise reach later tests.
    engine::Culture::SetCurrent("en-US");
  }

  // Builds the store ahead of the start-up that writes to it, and the panel inactive so that its
  // being shown can be seen. Nothing runs before the first Frame, so a test can still set fields
  // on the returned component, as the version test on the defaults path does.
  MyFirebase& Build(std::shared_ptr<const RemoteIds> ids) {
    Services::Install(outside);
    engine::ObjectBuilder(world, "FirebaseData").Add<FirebaseData>().Finish();
    engine::GameObject& panel = world.CreateGameObject("UpdatePanel");
    panel.SetActive(false);
    engine::ObjectBuilder builder(world, "MyFirebase");
    builder.Add<MyFirebase>([&](MyFirebase& startUp) {
      startUp.remoteIds = std::move(ids);
      startUp.updateDialogueBox = panel;
    });
    return *builder.Finish().GetComponent<MyFirebase>();
  }
  void Frame() { world.Step(0.02); }
  // Starts, the probe answered as the test says; the start-up goes on at the next frame.
  void Start(bool reachable) {
    // This frame sends the probe; nothing further happens until the answer below.
    Frame();
    ASSERT_EQ(http.unanswered(), 1);
    http.Answer("", reachable ? "" : "could not connect");
    Frame();
  }
  // The whole way with the network there: the check completes on its thread, and the frame
  // after hands the rest to the game thread.
  void StartOnline() {
    Start(true);
    service.JoinCheck();
    Frame();
  }
  FirebaseData& data() { return *FirebaseData::Instance(); }
  // The panel starts inactive and has to be found in that state too, hence the second argument.
  engine::GameObject& panel() { return *world.Find("UpdatePanel", true); }

  engine::World world;
  test::FakeHttpClient http;
  FakeRemoteConfig service;
  OutsideServices outside;
  test::LogCapture log;
};

// The game's own asset has one entry of the property's type for every id of the table; a
// first launch without network puts each entry's default in.
TEST_F(MyFirebaseTest, FirstLaunchWithoutNetworkEveryListedIdHoldsItsEntryDefault) {
  // Having no web client and having a probe that fails are two ways to be without network, and
  // both must leave the same store and the same log lines.
  for (bool probeAnswers : {false, true}) {
    SCOPED_TRACE(probeAnswers ? "the probe fails" : "no web client");
    Services::ResetForTests();
    log.Clear();
    // Goes away at the end of the round, so the next round's store and start-up can register as
    // the first of their kind; a later copy would remove itself.
    engine::World fresh;
    outside.http = probeAnswers ? &http : nullptr;
    Services::Install(outside);
    const std::shared_ptr<const RemoteIds> asset = RemoteIds::Game();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(log.Lines().empty()) << "the game's asset reads without a fault";
    engine::ObjectBuilder(fresh, "FirebaseData").Add<FirebaseData>().Finish();
    engine::ObjectBuilder(fresh, "MyFirebase").Add<MyFirebase>([&](MyFirebase& s) { s.remoteIds = asset; }).Finish();
    // Without a web client this one frame completes the defaults path; with one, the answer and a
    // second frame are needed.
    fresh.Step(0.02);
    if (probeAnswers) {
      ASSERT_EQ(http.unanswered(), 1);
      EXPECT_EQ(http.sent.back().request.method, "HEAD");
      EXPECT_EQ(http.sent.back().request.url, "http://probe.test/");
      EXPECT_EQ(http.sent.back().request.timeoutSeconds, MyFirebase::kProbeTimeoutSeconds);
      http.Answer("", "could not connect");
      fresh.Step(0.02);
    }
    EXPECT_EQ(log.Count(kNoInternet), 1);
    EXPECT_TRUE(log.Contains(kDefaultsApplied));
    EXPECT_FALSE(service.fetchExpiration) << "no fetch without network";

    // Together with the match for each property below, equal sizes mean that the asset has no
    // entry beyond the table, as long as the table's ids are distinct.
    ASSERT_EQ(asset->entries.size(), FirebaseData::Properties().size());
    for (const FirebaseData::Property& property : FirebaseData::Properties()) {
      const auto entry = std::find_if(asset->entries.begin(), asset->entries.end(),
                                      [&](const RemoteConfigEntry& e) { return e.id == property.id; });
      ASSERT_NE(entry, asset->entries.end()) << property.id;
      EXPECT_EQ(property.read(*FirebaseData::Instance()), EntryDefaultOf(*entry)) << property.id;
      EXPECT_EQ(MyFirebase::Instance()->OriginOf(property.id), MyFirebase::Origin::EntryDefault);
    }
  }
}

// A key activated in an earlier launch is still reported as remote: the defaults path stores
// nothing for it, so its property reads neither that value nor the entry's default.
TEST_F(MyFirebaseTest, TheDefaultsPathStoresNothingForAKeyTheServiceHoldsAsRemote) {
  service.Set("enableAutoAd", ValueSource::Remote, "true");
  service.Set("autoAd_Time_S1", ValueSource::Remote, "45");
  // The service's false and the entry's true differ on purpose, so the result shows which of them
  // was stored.
  service.Set("closeAllAds", ValueSource::Default, "false");
  Build(Entries({Bool("enableAutoAd", "enableAutoAd", true), Double("autoAd_Time_S1", "autoAd_Time_S1", 30),
                 Bool("closeAllAds", "closeAllAds", true)}));
  Start(false);
  EXPECT_FALSE(data().enableAutoAd());
  EXPECT_EQ(data().autoAd_Time_S1(), 0.0);
  // The readings above would also be false and 0.0 if those values had been stored; this shows
  // that nothing was.
  EXPECT_FALSE(data().remoteValues.contains("enableAutoAd"));
  EXPECT_FALSE(data().remoteValues.contains("autoAd_Time_S1"));
  EXPECT_TRUE(data().closeAllAds()) << "a value the service has only as a default takes the entry's";
}

struct Filled {
  const char* id;
  Value stored;  // what the store holds under the id afterwards
};

// What each entry puts in the store after a fetch: the remote reading of its type, cut to
// 32 bits for an int; its own default for any other source; nothing for an empty id or key.
TEST_F(MyFirebaseTest, TheRemoteFillTakesEachTypesReadingOrTheEntryDefault) {
  // The entry for this key is an Int while its property reads a double. The fill goes by the
  // entry's type and stores the integer 30, so the getter still gives 0.0.
  service.Set("ad_wait", ValueSource::Remote, "30");
  // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The next value, 2^32 - 1, has all 32 bits
  // set and becomes -1.
  service.Set("app_open_every", ValueSource::Remote, "4294967297");
  service.Set("all_ones", ValueSource::Remote, "4294967295");
  service.Set("auto_ad", ValueSource::Remote, "true");
  service.Set("min_version", ValueSource::Remote, "1.6");
  service.Set("name", ValueSource::Remote, "night");
  // True here against false in the entry: the store must end with false, since this source is not
  // remote.
  service.Set("close_all", ValueSource::Default, "true");
  service.Set("skipped", ValueSource::Remote, "true");
  // "title" is no id of the property table and is stored all the same, so the fill doesn't limit
  // itself to known properties. The last two entries lack an id or a key and must be skipped,
  // although one of them has a remote value waiting.
  Build(Entries({Int("autoAd_Time_S1", "ad_wait"), Int("Appopen_after_Interstitial_S1", "app_open_every"),
                 Int("Appopen_after_Interstitial_S2", "all_ones"), Bool("enableAutoAd", "auto_ad"),
                 Double("versionId", "min_version"), Text("title", "name", "day"),
                 Bool("closeAllAds", "close_all", false), Double("autoAd_Time_S2", "absent", 15),
                 Bool("", "skipped", true), Bool("directGamePlay", "", true)}));
  StartOnline();
  const std::vector<Filled> expected = {
      {"autoAd_Time_S1", std::int32_t{30}},
      {"Appopen_after_Interstitial_S1", std::int32_t{1}},
      {"Appopen_after_Interstitial_S2", std::int32_t{-1}},
      {"enableAutoAd", true},
      {"versionId", 1.6},
      {"title", std::string("night")},
      {"closeAllAds", false},
      {"autoAd_Time_S2", 15.0},
  };
  for (const Filled& filled : expected) {
    // Has to hold before the next line, as at() throws for an id that is not there.
    ASSERT_TRUE(data().remoteValues.contains(filled.id)) << filled.id;
    EXPECT_EQ(data().remoteValues.at(filled.id), filled.stored) << filled.id;
  }
  // Ten entries less the two skipped make eight.
  EXPECT_EQ(data().remoteValues.size(), expected.size()) << "the entries with an empty id or key are skipped";
  EXPECT_EQ(data().autoAd_Time_S1(), 0.0) << "an int is not read as a double";
  EXPECT_EQ(data().Appopen_after_Interstitial_S1(), 1);
  EXPECT_EQ(MyFirebase::Instance()->OriginOf("enableAutoAd"), MyFirebase::Origin::Remote);
  EXPECT_EQ(MyFirebase::Instance()->OriginOf("closeAllAds"), MyFirebase::Origin::EntryDefault);
  // Fails for a missing fetch too, since an optional without a value doesn't equal 0.0.
  EXPECT_EQ(service.fetchExpiration, 0.0) << "the server is always asked";
  EXPECT_EQ(service.activations, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, kFilled));
  EXPECT_FALSE(log.Contains(kNoInternet));
}

TEST_F(MyFirebaseTest, OfTwoEntriesWithOneIdTheLaterWinsOnEitherPath) {
  for (bool online : {false, true}) {
    SCOPED_TRACE(online ? "remote" : "defaults");
    Services::ResetForTests();
    engine::World fresh;
    service.Set("first", ValueSource::Remote, "false");
    service.Set("second", ValueSource::Remote, "true");
    // Otherwise both keys would still count as remote, the defaults path would store nothing, and
    // the false read at the end would be just the built-in default.
    if (!online) service.values.clear();
    outside.http = &http;
    Services::Install(outside);
    engine::ObjectBuilder(fresh, "FirebaseData").Add<FirebaseData>().Finish();
    engine::ObjectBuilder(fresh, "MyFirebase")
        .Add<MyFirebase>([](MyFirebase& s) {
          s.remoteIds = Entries({Bool("enableAutoAd", "first", true), Bool("enableAutoAd", "second", false)});
        })
        .Finish();
    fresh.Step(0.02);
    http.Answer("", online ? "" : "offline");
    fresh.Step(0.02);
    service.JoinCheck();
    fresh.Step(0.02);
    // Online the remote values come as false, then true; offline the entries' defaults come as
    // true, then false. The later one equals online in both rounds.
    EXPECT_EQ(FirebaseData::Instance()->enableAutoAd(), online);
  }
}

// Until the start-up has filled the store, early readers get the built-in defaults.
TEST_F(MyFirebaseTest, APropertyReadBeforeTheFillGivesItsBuiltInDefault) {
  // The remote value and the entry's default are both true, so a false reading can just mean that
  // nothing has been stored yet.
  service.Set("enableOven_InterstitialAd", ValueSource::Remote, "true");
  Build(Entries({Bool("enableOven_InterstitialAd", "enableOven_InterstitialAd", true)}));
  Frame();
  EXPECT_FALSE(data().enableOven_InterstitialAd()) << "the probe is under way";
  http.Answer("");
  Frame();
  service.JoinCheck();
  EXPECT_FALSE(data().enableOven_InterstitialAd()) << "the check is done, but its work waits for the game thread";
  Frame();
  EXPECT_TRUE(data().enableOven_InterstitialAd());
}

// The check completes on the service's own thread; the fetch, and everything that touches
// the store, runs on the game thread in the next frame.
TEST_F(MyFirebaseTest, TheDependencyCheckHandsItsWorkToTheGameThread) {
  service.Set("enableAutoAd", ValueSource::Remote, "true");
  Build(Entries({Bool("enableAutoAd", "enableAutoAd")}));
  Start(true);
  service.JoinCheck();
  // JoinCheck has waited for the completion to return, so a fetch made directly from it would
  // already show here.
  EXPECT_FALSE(service.fetchExpiration) << "nothing ran on the check's thread";
  EXPECT_TRUE(data().remoteValues.empty());
  Frame();
  EXPECT_EQ(service.fetchThread, std::this_thread::get_id());
  EXPECT_TRUE(data().enableAutoAd());
}

TEST_F(MyFirebaseTest, AStartUpGoneBeforeTheHandOverLeavesTheStoreAlone) {
  service.Set("enableAutoAd", ValueSource::Remote, "true");
  std::promise<void> release;
  // Set before the start-up runs, because the check takes its copy of held when it begins.
  service.held = release.get_future().share();
  MyFirebase& startUp = Build(Entries({Bool("enableAutoAd", "enableAutoAd")}));
  Start(true);
  // The check is still waiting at this point. Its completion then runs after the start-up is gone
  // and must not reach the destroyed component.
  world.Destroy(startUp.gameObject());
  Frame();
  release.set_value();
  service.JoinCheck();
  // Gives work that was queued for the game thread a chance to run; without this frame the checks
  // below would prove little.
  Frame();
  EXPECT_FALSE(service.fetchExpiration);
  EXPECT_TRUE(data().remoteValues.empty());
}

// One way for the service to fail. With installed false no service is set, and the status and
// fetchSucceeds of that row go unused.
struct ServiceFault {
  const char* what;
  bool installed;
  sdk::DependencyStatus status;
  bool fetchSucceeds;
  const char* message;  // besides the defaults line; nullptr for none
};

TEST_F(MyFirebaseTest, AServiceThatFailsFallsBackToTheDefaults) {
  const std::vector<ServiceFault> faults = {
      {"dependencies missing", true, sdk::DependencyStatus::Unavailable, true, "Firebase dependency error"},
      {"no service at all", false, sdk::DependencyStatus::Available, true, "Firebase dependency error"},
      {"the fetch fails", true, sdk::DependencyStatus::Available, false, nullptr},
  };
  for (const ServiceFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    Services::ResetForTests();
    log.Clear();
    engine::World fresh;
    FakeRemoteConfig failing;
    failing.status = fault.status;
    failing.fetchSucceeds = fault.fetchSucceeds;
    // Opposes the entry's default of true, so a true reading at the end can't have come from the
    // service.
    failing.Set("enableAutoAd", ValueSource::Default, "false");
    outside.remoteConfig = fault.installed ? &failing : nullptr;
    Services::Install(outside);
    engine::ObjectBuilder(fresh, "FirebaseData").Add<FirebaseData>().Finish();
    engine::ObjectBuilder(fresh, "MyFirebase")
        .Add<MyFirebase>([](MyFirebase& s) { s.remoteIds = Entries({Bool("enableAutoAd", "enableAutoAd", true)}); })
        .Finish();
    fresh.Step(0.02);
    http.Answer("");
    fresh.Step(0.02);
    failing.JoinCheck();
    fresh.Step(0.02);
    EXPECT_TRUE(FirebaseData::Instance()->enableAutoAd()) << "the entry's default";
    EXPECT_EQ(failing.activations, 0);
    EXPECT_FALSE(log.Contains(kNoInternet));
    EXPECT_FALSE(log.Contains(kFilled));
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) lines.push_back(line.text);
    std::vector<std::string> expected;
    if (fault.message) expected.emplace_back(fault.message);
    expected.emplace_back(kDefaultsApplied);
    // Compares the whole log, so it also fixes the order: the fault first, then the defaults line.
    // A failed fetch gives the defaults line alone.
    EXPECT_EQ(lines, expected);
    // The installed set may point at this round's local service, so it is reset before that goes
    // out of scope.
    Services::ResetForTests();
  }
}

TEST_F(MyFirebaseTest, WithoutTheEntryAssetTheRemotePathWarnsAndTheDefaultsPathSaysNothing) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "remote" : "defaults");
    Services::ResetForTests();
    log.Clear();
    engine::World fresh;
    Services::Install(outside);
    engine::ObjectBuilder(fresh, "FirebaseData").Add<FirebaseData>().Finish();
    // No callback here, so remoteIds keeps its initial state and the start-up has no entries to
    // work through.
    engine::ObjectBuilder(fresh, "MyFirebase").Add<MyFirebase>().Finish();
    fresh.Step(0.02);
    http.Answer("", online ? "" : "offline");
    fresh.Step(0.02);
    service.JoinCheck();
    fresh.Step(0.02);
    EXPECT_TRUE(FirebaseData::Instance()->remoteValues.empty());
    // A single line on either path: online the warning about the asset, without the "filled" line;
    // offline the missing network, without the "defaults applied" line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, online ? "MyFirebase: the RemoteIds asset is not assigned; every remote value "
                                            "keeps its built-in default"
                                          : kNoInternet);
  }
}

// The first and third texts are what the service reports, the second is the installed version. The
// flag stands for two results, the panel shown and time stopped.
struct VersionCase {
  const char* versionBool;
  const char* installed;
  const char* minimum;
  const char* culture;
  bool frozen;
};

// The installed version is read with the culture's number format and compared strictly;
// text that is no plain number ends the check without the panel.
TEST_F(MyFirebaseTest, AnOlderVersionFreezesTheGameBehindTheUpdatePanel) {
  // 1.5 is below 1.6 and freezes the game, while an equal or higher version doesn't. "1.5.2" is no
  // plain number, so even a minimum of 9 has no effect. "1,5" counts as 1.5 under de-DE.
  const std::vector<VersionCase> cases = {
      {"true", "1.5", "1.6", "en-US", true},   {"true", "1.5", "1.5", "en-US", false},
      {"true", "1.7", "1.6", "en-US", false},  {"false", "1.5", "1.6", "en-US", false},
      {"true", "1.5.2", "9", "en-US", false},  {"true", "1,5", "1.6", "de-DE", true},
      {"true", "", "1", "en-US", false},       {"true", "beta", "1", "en-US", false},
  };
  for (const VersionCase& version : cases) {
    SCOPED_TRACE(std::string(version.installed) + " against " + version.minimum + " in " + version.culture);
    Services::ResetForTests();
    engine::World fresh;
    // Set before the frames below, in which the version text is read.
    engine::Culture::SetCurrent(version.culture);
    service.Set("versionBool", ValueSource::Remote, version.versionBool);
    service.Set("versionId", ValueSource::Remote, version.minimum);
    Services::Install(outside);
    engine::GameObject& updatePanel = fresh.CreateGameObject("UpdatePanel");
    updatePanel.SetActive(false);
    engine::ObjectBuilder(fresh, "FirebaseData").Add<FirebaseData>().Finish();
    engine::ObjectBuilder(fresh, "MyFirebase")
        .Add<MyFirebase>([&](MyFirebase& s) {
          s.remoteIds = Entries({Bool("versionBool", "versionBool"), Double("versionId", "versionId")});
          s.updateDialogueBox = updatePanel;
          s.applicationVersion = version.installed;
        })
        .Finish();
    fresh.Step(0.02);
    http.Answer("");
    fresh.Step(0.02);
    service.JoinCheck();
    fresh.Step(0.02);
    EXPECT_EQ(updatePanel.activeSelf(), version.frozen);
    // The time scale belongs to the world, so a round that stopped time leaves the next one
    // running at 1.
    EXPECT_EQ(fresh.time().timeScale(), version.frozen ? 0.0f : 1.0f);
  }
}

TEST_F(MyFirebaseTest, TheDefaultsPathChecksNoVersion) {
  MyFirebase& startUp = Build(Entries({Bool("versionBool", "versionBool", true), Double("versionId", "versionId", 9)}));
  // 1.0 is below the minimum of 9 and the switch is on, so the same values on the remote path
  // would freeze the game. The assignment comes before the first frame and so is in time.
  startUp.applicationVersion = "1.0";
  Start(false);
  EXPECT_TRUE(data().versionBool());
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(MyFirebaseTest, ALaterCopyDestroysItselfAndTheFirstStartsUpOnce) {
  MyFirebase& first = Build(Entries({Bool("enableAutoAd", "enableAutoAd", true)}));
  engine::ObjectBuilder(world, "Second").Add<MyFirebase>().Finish();
  // One frame both removes the copy and lets the first start-up send its probe.
  Frame();
  EXPECT_EQ(MyFirebase::Instance(), &first);
  EXPECT_EQ(world.Find("Second"), nullptr);
  // A probe from the copy would have made this 2.
  EXPECT_EQ(http.unanswered(), 1) << "one probe for the run";
}

}  // namespace
}  // namespace game
