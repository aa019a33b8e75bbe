/*
 * Checks the animator as a store of named parameters: the first set creates one and fixes its
 * type, and later reads and writes must agree with that type. Misuse changes nothing; it logs a
 * warning, once for a name, and a read gives the default of the type asked for. That is why many
 * of the tests check the captured log as well as the value.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "support/LogCapture.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Writes each described field as "name=value".
class FieldList : public FieldVisitor {
 public:
  std::vector<std::string> lines;
  void Field(std::string_view name, bool& value) override { Add(name, value ? "true" : "false"); }
  void Field(std::string_view name, int& value) override { Add(name, std::to_string(value)); }
  // fmt writes the shortest text that reads back as the same number, so 0.5 stays "0.5" where
  // std::to_string would give "0.500000".
  void Field(std::string_view name, float& value) override { Add(name, fmt::format("{}", value)); }
  void Field(std::string_view name, double& value) override { Add(name, fmt::format("{}", value)); }
  void Field(std::string_view name, std::string& value) override { Add(name, value); }
  // The parameters described here are bools, ints, floats and triggers, so the other kinds of
  // field are dropped.
  void Field(std::string_view, Vector2&) override {}
  void Field(std::string_view, Vector3&) override {}
  void Field(std::string_view, Quaternion&) override {}
  void Field(std::string_view, RefBase&) override {}

 private:
  void Add(std::string_view name, std::string_view value) {
    lines.push_back(fmt::format("{}={}", name, value));
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  World world;
  Animator& animator = world.CreateGameObject("Customer").AddComponent<Animator>();
  // Captures from here on, so a test sees the messages of its own calls to the animator.
  test::LogCapture log;
};

TEST_F(AnimatorTest, KeepsEachTypeOfParameterByName) {
  animator.SetBool("walk", true);
  animator.SetInteger("order", 3);
  animator.SetFloat("speed", 1.5f);
  EXPECT_TRUE(animator.GetBool("walk"));
  EXPECT_EQ(animator.GetInteger("order"), 3);
  EXPECT_EQ(animator.GetFloat("speed"), 1.5f);
  animator.SetBool("walk", false);
  EXPECT_FALSE(animator.GetBool("walk"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
  animator.SetTrigger("wave");
  world.Step(0.1);
  world.Step(0.1);
  EXPECT_TRUE(animator.ConsumeTrigger("wave")) << "frames alone do not clear a trigger";
  EXPECT_FALSE(animator.ConsumeTrigger("wave")) << "consuming clears it";

  animator.SetTrigger("wave");
  animator.ResetTrigger("wave");
  EXPECT_FALSE(animator.ConsumeTrigger("wave"));
  // A consumed or reset trigger is still a known parameter, so reading it gives false without a
  // warning.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnimatorTest, UnknownParameterReadsTheDefaultAndWarnsOncePerName) {
  EXPECT_FALSE(animator.GetBool("wlak"));
  EXPECT_FALSE(animator.GetBool("wlak"));
  EXPECT_EQ(animator.GetInteger("count"), 0);
  EXPECT_EQ(animator.GetFloat("speed"), 0.0f);
  EXPECT_FALSE(animator.ConsumeTrigger("jump"));
  EXPECT_EQ(log.Count("Animator on \"Customer\": parameter \"wlak\" does not exist; reading the "
                      "bool default"),
            1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Animator on \"Customer\": parameter \"jump\" does not exist; "
                           "reading the trigger default"));
  // Five reads but four warnings, as "wlak" is read twice.
  EXPECT_EQ(log.Lines().size(), 4u) << "one warning for each of the four names";
  EXPECT_FALSE(animator.HasParameter("wlak")) << "reading does not create";
}

TEST_F(AnimatorTest, OtherTypeIsRefusedAndReadsTheDefault) {
  animator.SetBool("walk", true);
  animator.SetInteger("walk", 7);
  animator.SetTrigger("walk");
  EXPECT_TRUE(animator.GetBool("walk")) << "the bool is left as it was";
  EXPECT_EQ(animator.GetInteger("walk"), 0);
  EXPECT_EQ(log.Count("Animator on \"Customer\": parameter \"walk\" has type bool, not int; left "
                      "unchanged"),
            1);
  // SetInteger, SetTrigger and GetInteger all clash with the bool, and the one message comes from
  // the first of them.
  EXPECT_EQ(log.Lines().size(), 1u) << "warned once for the name";
  // Stops the test if the list is empty, since the next line reads its first element.
  ASSERT_EQ(animator.parameters().size(), 1u);
  EXPECT_EQ(animator.parameters()[0].type, AnimatorParameterType::Bool);
}

TEST_F(AnimatorTest, FloatThatIsNotANumberIsRefused) {
  animator.SetFloat("speed", 2);
  animator.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  // Infinity is refused just as NaN is, and this second refusal adds no message.
  animator.SetFloat("speed", std::numeric_limits<float>::infinity());
  EXPECT_EQ(animator.GetFloat("speed"), 2.0f);
  EXPECT_EQ(log.Count("Animator on \"Customer\": parameter \"speed\" was given a value that is "
                      "not a finite number; keeping the old one"),
            1);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AnimatorTest, DescribesParametersInTheOrderTheyWereFirstSet) {
  for (const char* name : {"walk", "talk", "idle", "pwalk"}) animator.SetBool(name, false);
  // Setting talk again changes its value but keeps its second place. The trigger below is
  // described as a bool, true while it waits to be consumed.
  animator.SetBool("talk", true);
  animator.SetInteger("stage", 2);
  animator.SetFloat("speed", 0.5f);
  animator.SetTrigger("pay");
  FieldList fields;
  animator.Describe(fields);
  EXPECT_EQ(fields.lines,
            (std::vector<std::string>{"walk=false", "talk=true", "idle=false", "pwalk=false",
                                      "stage=2", "speed=0.5", "pay=true"}));
}

TEST_F(AnimatorTest, CopyHasItsOwnParameters) {
  animator.SetBool("walk", true);
  Animator& copy = world.Instantiate(animator);
  copy.SetBool("walk", false);
  // Both sides are read: a store shared between the two would have turned the original false as
  // well.
  EXPECT_TRUE(animator.GetBool("walk"));
  EXPECT_FALSE(copy.GetBool("walk"));
}

TEST_F(AnimatorTest, ParametersSurviveDeactivation) {
  animator.SetBool("idle", true);
  animator.gameObject().SetActive(false);
  animator.gameObject().SetActive(true);
  EXPECT_TRUE(animator.GetBool("idle"));
}

}  // namespace
}  // namespace engine
