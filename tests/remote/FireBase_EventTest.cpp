/*
 * Checks how one front component passes game events on to two analytics services and to the log.
 * Both fakes append to one shared list, so a test compares a single sequence that includes the
 * order between them, while log lines are captured apart. The fixture installs the fakes, builds
 * the front, runs a frame for its Start and then clears the list, so each test begins with an
 * empty record.
 */
#include "remote/FireBase_Event.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using sdk::ProgressionStatus;

// Both services write to one list, so the order between them shows:
// "firebase NAME", "design ID", "design ID VALUE", "progression STATUS P1[:P2[:P3]] SCORE".
struct Sent {
  std::vector<std::string> lines;
};

class FakeFirebase final : public sdk::EventAnalytics {
 public:
  explicit FakeFirebase(Sent& sent) : sent_(sent) {}
  void SetCollectionEnabled(bool) override {}
  void LogEvent(std::string_view name, const sdk::EventParameters& parameters) override {
    // The line written below holds the name alone, so this check is what would show parameters
    // being sent.
    EXPECT_TRUE(parameters.empty()) << "the front sends bare names";
    sent_.lines.push_back("firebase " + std::string(name));
  }

 private:
  Sent& sent_;
};

class FakeSecondService final : public sdk::ProgressAnalytics {
 public:
  explicit FakeSecondService(Sent& sent) : sent_(sent) {}
  void Initialize() override { sent_.lines.push_back("initialize"); }
  void AddDesignEvent(std::string_view id) override { sent_.lines.push_back("design " + std::string(id)); }
  // The value follows the id after a space; a whole number shows no fraction, so 250 gives "design
  // coins_spent 250".
  void AddDesignEvent(std::string_view id, float value) override {
    sent_.lines.push_back(fmt::format("design {} {}", id, value));
  }
  // The three overloads join their names with colons, so a recorded line shows which one was
  // called: "world", "world:area" or "world:area:spot".
  void AddProgressionEvent(ProgressionStatus status, std::string_view p1, int score) override {
    sent_.lines.push_back(fmt::format("progression {} {} {}", sdk::ProgressionStatusName(status), p1, score));
  }
  void AddProgressionEvent(ProgressionStatus status, std::string_view p1, std::string_view p2, int score) override {
    sent_.lines.push_back(fmt::format("progression {} {}:{} {}", sdk::ProgressionStatusName(status), p1, p2, score));
  }
  void AddProgressionEvent(ProgressionStatus status, std::string_view p1, std::string_view p2, std::string_view p3,
                           int score) override {
    sent_.lines.push_back(
        fmt::format("progression {} {}:{}:{} {}", sdk::ProgressionStatusName(status), p1, p2, p3, score));
  }

 private:
  Sent& sent_;
};

using Lines = std::vector<std::string>;

class FireBase_EventTest : public ::testing::Test {
 protected:
  FireBase_EventTest() {
    OutsideServices outside;
    outside.eventAnalytics = &firebase;
    outside.progressAnalytics = &second;
    Services::Install(outside);
    front = engine::ObjectBuilder(world, "FireBase_Event").Add<FireBase_Event>().Finish().GetComponent<FireBase_Event>();
    world.Step(0.02);  // its Start
    // That frame makes the second service record "initialize"; dropping it lets the tests compare
    // whole lists.
    sent.lines.clear();
  }
  // The body runs before the members are destroyed, so the services are reset while both fakes
  // still exist.
  ~FireBase_EventTest() override { Services::ResetForTests(); }

  // The info lines of the log.
  Lines LogLines() const {
    Lines lines;
    // Takes the text of each captured line whatever its level, so an unexpected warning would fail
    // a comparison too.
    for (const engine::LogLine& line : log.Lines()) lines.push_back(line.text);
    return lines;
  }

  // Comes before the fakes, which hold a reference to it. The world comes after them and is
  // therefore destroyed first, while the fakes are still there.
  Sent sent;
  FakeFirebase firebase{sent};
  FakeSecondService second{sent};
  engine::World world;
  FireBase_Event* front = nullptr;
  test::LogCapture log;
};

TEST_F(FireBase_EventTest, LevelEventsNameTheModeAndLevelAndReachTheServicesInTheirOrder) {
  struct Case {
    // A plain function pointer is enough, since the lambdas below capture nothing and get the
    // front as an argument.
    void (*operation)(FireBase_Event&);
    Lines sent;
    Lines logged;
  };
  // The order differs by operation: a failed level reaches the second service first, a started or
  // completed one reaches Firebase first. A pause goes to Firebase alone and logs nothing.
  const Case cases[] = {
      {[](FireBase_Event& front) { front.MissionOrLevelStartedEventLog("Night Shift", 3); },
       {"firebase LevelStarted_Night Shift_Level_3", "progression Start LevelStarted_Night Shift_Level_3 0"},
       {"Progression event logged: Start LevelStarted_Night Shift_Level_3 with score 0"}},
      {[](FireBase_Event& front) { front.MissionOrLevelFailEventLog("Night Shift", 3); },
       {"progression Fail LevelFail_Night Shift_Level_3 0", "firebase LevelFail_Night Shift_Level_3"},
       {"Progression event logged: Fail LevelFail_Night Shift_Level_3 with score 0"}},
      {[](FireBase_Event& front) { front.MissionOrLevelCompletedEventLog("Night Shift", 3); },
       {"firebase LevelComplete_Night Shift_Level_3", "progression Complete LevelComplete_Night Shift_Level_3 0"},
       {"Progression event logged: Complete LevelComplete_Night Shift_Level_3 with score 0"}},
      {[](FireBase_Event& front) { front.MissionOrLevelPauseEventLog("Night Shift", 3); }, {"firebase LevelPaused_Night Shift_Level_3"}, {}},
  };
  for (const Case& c : cases) {
    // Both records are emptied for each case, so a line left from the one before can't satisfy or
    // spoil the comparison.
    sent.lines.clear();
    log.Clear();
    c.operation(*front);
    EXPECT_EQ(sent.lines, c.sent);
    EXPECT_EQ(LogLines(), c.logged);
  }
}

TEST_F(FireBase_EventTest, LevelNumbersArePlainDecimals) {
  EXPECT_EQ(FireBase_Event::LevelEventName("LevelStarted_", "M", 0), "LevelStarted_M_Level_0");
  EXPECT_EQ(FireBase_Event::LevelEventName("LevelFail_", "M", -12), "LevelFail_M_Level_-12");
  // With no mode the two separators meet: "LevelComplete_" followed directly by "_Level_1000000".
  EXPECT_EQ(FireBase_Event::LevelEventName("LevelComplete_", "", 1000000), "LevelComplete__Level_1000000");
}

// An empty second name selects the one-name form, whatever the third holds.
TEST_F(FireBase_EventTest, TheProgressionFormFollowsTheSecondAndThirdNames) {
  struct Case {
    const char* p2;
    const char* p3;
    const char* sent;
    const char* logged;
  };
  // The rows go through each combination of the two names. "area" with no third name gives
  // "world:area", without a trailing colon.
  for (const Case& c : {Case{"", "", "progression Complete world 7", "Progression event logged: Complete world with score 7"},
                        Case{"", "third", "progression Complete world 7",
                             "Progression event logged: Complete world with score 7"},
                        Case{"area", "", "progression Complete world:area 7",
                             "Progression event logged: Complete world:area with score 7"},
                        Case{"area", "spot", "progression Complete world:area:spot 7",
                             "Progression event logged: Complete world:area:spot with score 7"}}) {
    sent.lines.clear();
    log.Clear();
    front->LogProgressionEvent(ProgressionStatus::Complete, "world", c.p2, c.p3, 7);
    EXPECT_EQ(sent.lines, Lines{c.sent}) << c.p2 << "/" << c.p3;
    EXPECT_EQ(LogLines(), Lines{c.logged});
  }
}

TEST_F(FireBase_EventTest, ANamedEventGoesOnceToEachServiceUnderOneName) {
  front->Log_FB_Event("shop_opened");
  EXPECT_EQ(sent.lines, (Lines{"firebase shop_opened", "design shop_opened"}));
  // One log line for two sends: it belongs to the design event, and the Firebase send adds none.
  EXPECT_EQ(LogLines(), Lines{"Design event logged: shop_opened"});
}

TEST_F(FireBase_EventTest, ADesignEventMayCarryANumber) {
  front->LogDesignEvent("coins_spent", 250);
  front->LogDesignEvent("wheel_spun");
  EXPECT_EQ(sent.lines, (Lines{"design coins_spent 250", "design wheel_spun"}));
  // The log line leaves the number out, so the 250 shows just in what the service received.
  EXPECT_EQ(LogLines(), (Lines{"Design event logged: coins_spent", "Design event logged: wheel_spun"}));
}

TEST_F(FireBase_EventTest, WithoutServicesTheLinesAreStillLogged) {
  // Replaces the fakes after the front was built and started with them, so the events below meet a
  // set with neither service in it.
  Services::Install(OutsideServices{});
  front->MissionOrLevelFailEventLog("M", 1);
  front->Log_FB_Event("x");
  EXPECT_EQ(LogLines(), (Lines{"Progression event logged: Fail LevelFail_M_Level_1 with score 0",
                               "Design event logged: x"}));
}

TEST_F(FireBase_EventTest, TheFirstFrontIsRegisteredAndOutlivesSceneLoads) {
  world.scenes().Register("Next", [](engine::World& next) {
    engine::ObjectBuilder(next, "Second").Add<FireBase_Event>().Finish();
  });
  world.scenes().LoadScene("Next");
  world.Step(0.02);
  // The load and the new front's Start need not fall in the same frame, so two are run.
  world.Step(0.02);
  EXPECT_EQ(FireBase_Event::instance(), front);
  ASSERT_NE(world.Find("FireBase_Event"), nullptr) << "it survived the load";
  ASSERT_NE(world.Find("Second"), nullptr) << "a later one stays, unregistered";
  EXPECT_NE(world.Find("Second")->GetComponent<FireBase_Event>(), nullptr);
  // The first front's line was cleared by the fixture, so this single "initialize" comes from the
  // second.
  EXPECT_EQ(sent.lines, Lines{"initialize"}) << "each front starts the second service as it first runs";
}

TEST_F(FireBase_EventTest, ItsFirstRunStartsTheSecondService) {
  // A record and a service of their own: the fixture's front has already had its Start, so a line
  // here can come just from "Other".
  Sent fresh;
  FakeSecondService another(fresh);
  OutsideServices outside;
  outside.progressAnalytics = &another;
  Services::Install(outside);
  engine::ObjectBuilder(world, "Other").Add<FireBase_Event>().Finish();
  EXPECT_TRUE(fresh.lines.empty()) << "not before its first frame";
  world.Step(0.02);
  // A further frame would show a second "initialize" if the start were repeated.
  world.Step(0.02);
  EXPECT_EQ(fresh.lines, Lines{"initialize"}) << "once";
}

}  // namespace
}  // namespace game
