/*
 * Exercises looking up cultures by name and switching the current one, a setting shared by the
 * whole process. A switch to an unknown name fails with a warning and changes nothing, while a
 * lookup through Get falls back to en-US with an error.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace engine {
namespace {

class CultureTest : public testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, so a switched culture does not leak into later
  // tests.
  ~CultureTest() override { Culture::SetCurrent("en-US"); }
};

TEST_F(CultureTest, StartsAsUsEnglish) {
  EXPECT_EQ(Culture::Current().name, "en-US");
  EXPECT_EQ(Culture::Current().decimalSeparator, '.');
}

TEST_F(CultureTest, SwitchesToAKnownCulture) {
  EXPECT_TRUE(Culture::SetCurrent("de-DE"));
  EXPECT_EQ(Culture::Current().name, "de-DE");
  EXPECT_EQ(Culture::Current().decimalSeparator, ',');
}

TEST_F(CultureTest, RefusesAnUnknownNameWithAWarningAndKeepsTheCurrentOne) {
  ASSERT_TRUE(Culture::SetCurrent("en-GB"));
  test::LogCapture log;
  EXPECT_FALSE(Culture::SetCurrent("fr-FR"));
  // Names match case-sensitively: en-us is not en-US.
  EXPECT_FALSE(Culture::SetCurrent("en-us"));
  EXPECT_EQ(Culture::Current().name, "en-GB");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Culture \"fr-FR\" is not known; keeping en-GB"));
}

TEST_F(CultureTest, FindsEveryCultureItLists) {
  // Compares addresses, so Find must return the listed object itself.
  for (const Culture* culture : Culture::All()) EXPECT_EQ(Culture::Find(culture->name), culture);
  EXPECT_EQ(Culture::Find(""), nullptr);
}

TEST_F(CultureTest, GetOfAnUnknownNameLogsAndGivesUsEnglish) {
  test::LogCapture log;
  EXPECT_EQ(Culture::Get("xx").name, "en-US");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Culture \"xx\" is not known; using en-US"));
}

}  // namespace
}  // namespace engine
