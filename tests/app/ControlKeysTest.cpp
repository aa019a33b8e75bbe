/*
 * Checks the player's key choices from the rules to the disk. KeyBindings decides which key may do
 * what and turns the table into text and back; ControlKeys loads that text from a file, hands the
 * walking keys to the world's Input, and saves the table after a change. The tests compare the
 * three places a choice has to reach: the table, the file and the Input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ControlSettings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"

namespace {

using app::KeyAction;
using app::KeyBindings;
using engine::Key;

int LinesAbout(const test::LogCapture& log, std::string_view words) {
  int lines = 0;
  // Adds one for each line that holds the words, however often they occur in it.
  for (const engine::LogLine& line : log.Lines()) lines += line.text.find(words) != std::string::npos;
  return lines;
}

TEST(KeyBindingsTest, AKeyAlreadyUsedOrNotTheGamesToGiveIsRefusedWithItsReason) {
  struct Case {
    KeyAction action;
    Key key;
    const char* refused;  // empty when bound
  };
  // The rows run in order on one table, so later ones rest on earlier ones: Pick is refused Q only
  // because the first row gave Q to Task.
  const Case cases[] = {
      {KeyAction::Task, Key::Q, ""},
      {KeyAction::Task, Key::Q, ""},  // its own key again
      {KeyAction::Pick, Key::Q, "Q already does Task"},
      {KeyAction::Drop, Key::W, "W already does Walk forward"},
      {KeyAction::WalkForward, Key::Up, "Up always walks"},
      {KeyAction::Pause, Key::F11, "F11 is the window's"},
      {KeyAction::Pick, Key::PadA, "only keyboard keys can be bound"},
      {KeyAction::Pause, Key::P, ""},
      {KeyAction::Drop, Key::Escape, ""},  // free once pause moved to P
  };
  KeyBindings keys;
  for (const Case& c : cases) {
    // Kept so that a refusal can be shown to leave the action on its old key. An empty reason
    // means the key was bound, which is what the test of its first character below decides.
    const Key before = keys.KeyOf(c.action);
    EXPECT_EQ(keys.Bind(c.action, c.key), c.refused) << engine::KeyName(c.key);
    EXPECT_EQ(keys.KeyOf(c.action), *c.refused ? before : c.key) << engine::KeyName(c.key);
  }
  // Pick was refused both Q and PadA, so it still has its default.
  EXPECT_EQ(keys.KeyOf(KeyAction::Pick), Key::F);
}

TEST(KeyBindingsTest, TheFileTextReadsBackAndBadTextGivesTheDefaultsWithTheReason) {
  KeyBindings chosen;
  ASSERT_EQ(chosen.Bind(KeyAction::Task, Key::Q), "");
  ASSERT_EQ(chosen.Bind(KeyAction::WalkForward, Key::I), "");
  std::string error;
  EXPECT_EQ(KeyBindings::Read(chosen.Write(), error), chosen);
  EXPECT_EQ(error, "");
  // After the first line F does both Task and Pick, whose default it is, and only the second line
  // clears that up. Clashes can therefore be judged only once the whole text is read; "Pick = E"
  // alone fails below because Task keeps E. Comments, blank lines, carriage returns and missing
  // spaces are all accepted.
  EXPECT_EQ(KeyBindings::Read("# mine\n\nTask = F\r\nPick=E\n", error).KeyOf(KeyAction::Task), Key::F)
      << "two keys swapped, the others left out";
  EXPECT_EQ(error, "");
  const std::pair<const char*, const char*> bad[] = {
      {"Task E", "line 1 is not ACTION = KEY"},
      {"Jump = E", "line 1 is not ACTION = KEY"},
      {"\nTask = Banana", "line 2 is not ACTION = KEY"},
      {"Task = Q\nTask = R", "line 2 gives Task a second key"},
      {"Pick = E", "E does both Task and Pick"},
      {"Pause = F1", "line 1: F1 is the window's"},
      {"\x01\xff\xfe", "line 1 is not ACTION = KEY"},
  };
  for (const auto& [text, reason] : bad) {
    error.clear();
    // One bad line discards the whole text: after "Task = Q" and "Task = R", Task is back on its
    // default and not on Q.
    EXPECT_EQ(KeyBindings::Read(text, error), KeyBindings()) << text;
    EXPECT_EQ(error, reason) << text;
  }
}

class ControlKeysTest : public ::testing::Test {
 protected:
  std::string ReadFile() const {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Members are built in this order, and file needs folder just as input needs world.
  std::filesystem::path folder = test::FreshTestFolder("control-keys");
  std::string file = (folder / app::ControlKeys::kFileName).string();
  engine::World world;
  engine::Input& input = engine::Input::Of(world);
};

TEST_F(ControlKeysTest, ChosenKeysAreKeptInTheFileAndWalkAtOnce) {
  test::LogCapture log;
  {
    // The inner scope ends this object before the next one is built, so the J found later must
    // have come from the file.
    app::ControlKeys keys(input, file);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a first launch writes nothing";
    EXPECT_EQ(keys.Bind(KeyAction::WalkLeft, Key::J), "");
    EXPECT_EQ(input.walkKeys().left, Key::J);
    EXPECT_NE(ReadFile().find("WalkLeft = J\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file + ".new")) << "written beside and renamed over";
  }
  app::ControlKeys again(input, file);
  EXPECT_EQ(again.bindings().KeyOf(KeyAction::WalkLeft), Key::J);
  again.Reset();
  EXPECT_EQ(again.bindings(), KeyBindings());
  EXPECT_EQ(input.walkKeys().left, Key::A);
  EXPECT_EQ(ReadFile(), KeyBindings().Write());
  EXPECT_EQ(LinesAbout(log, "key bindings"), 0);
}

TEST_F(ControlKeysTest, AFileThatDoesNotParseGivesOneWarningAndTheDefaultsUntilAKeyIsChosen) {
  // The first line is good on its own, yet Task must not become Q, since the file is taken whole
  // or not at all.
  std::ofstream(file) << "Task = Q\nthis is not a binding\n";
  // Has to be listening before ControlKeys is built, because the file is read and the warning
  // given during construction.
  test::LogCapture log;
  app::ControlKeys keys(input, file);
  EXPECT_EQ(keys.bindings(), KeyBindings());
  EXPECT_EQ(LinesAbout(log, "key bindings"), 1);
  EXPECT_EQ(LinesAbout(log, "(line 2 is not ACTION = KEY); the keys are the defaults"), 1);
  EXPECT_NE(ReadFile().find("not a binding"), std::string::npos) << "left as it was";
  // The first key chosen replaces the whole file, and the unreadable line goes with it.
  keys.Bind(KeyAction::Drop, Key::R);
  EXPECT_EQ(ReadFile(), keys.bindings().Write());
}

TEST_F(ControlKeysTest, AKeyFileThatCannotBeWrittenSaysSoAndTheKeysStillHold) {
  test::LogCapture log;
  // The folder "missing" is never created, so the save fails. Bind still returns no reason,
  // because the key did take effect; the failure is told only in the log.
  app::ControlKeys keys(input, (folder / "missing" / "keys.txt").string());
  EXPECT_EQ(keys.Bind(KeyAction::WalkForward, Key::I), "");
  EXPECT_EQ(input.walkKeys().forward, Key::I);
  EXPECT_EQ(LinesAbout(log, "The key bindings were not kept: cannot write"), 1);
}

}  // namespace
