/*
 * Checks how date-times are written as text in a culture's general form and how that text is read
 * back. FormatGeneral and ParseGeneral are tested as a pair: a table of cases goes through both,
 * and further tables list text that must be refused. Reading is strict, so a stored text never
 * turns silently into a different moment; failure is an empty optional. The cultures used are
 * en-US with a 12-hour clock, and en-GB and de-DE with 24-hour clocks.
 */
#include "engine/calendar/DateTimeText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // value() throws on parts that name no date, so a mistyped table entry cannot pass as some other
  // time.
  return DateTime::FromParts(year, month, day, hour, minute, second).value();
}

// The text serves twice, as the expected output of formatting and as the input of parsing.
struct WrittenCase {
  DateTime time;
  const char* culture;
  const char* text;
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.culture << ' ' << c.text; }

class DateTimeWritten : public testing::TestWithParam<WrittenCase> {};

TEST_P(DateTimeWritten, InTheGeneralFormOfTheCultureAndReadsBack) {
  const WrittenCase& c = GetParam();
  const Culture& culture = Culture::Get(c.culture);
  EXPECT_EQ(FormatGeneral(c.time, culture), c.text);
  // Reading back gives the same time only because the cases hold whole seconds; the text has no
  // room for a fraction.
  EXPECT_EQ(ParseGeneral(c.text, culture), c.time);
}

// Midnight and noon are the traps of the 12-hour clock: 00:30 is written 12:30 AM and 12:00 is
// written 12:00 PM. Years are padded to four digits in each culture.
INSTANTIATE_TEST_SUITE_P(Cultures, DateTimeWritten, testing::Values(
    WrittenCase{At(2024, 3, 5, 14, 7, 9), "en-US", "3/5/2024 2:07:09 PM"},
    WrittenCase{At(2024, 3, 5, 14, 7, 9), "en-GB", "05/03/2024 14:07:09"},
    WrittenCase{At(2024, 3, 5, 14, 7, 9), "de-DE", "05.03.2024 14:07:09"},
    WrittenCase{DateTime::MinValue(), "en-US", "1/1/0001 12:00:00 AM"},
    WrittenCase{DateTime::MinValue(), "en-GB", "01/01/0001 00:00:00"},
    WrittenCase{DateTime::MinValue(), "de-DE", "01.01.0001 00:00:00"},
    WrittenCase{At(2024, 12, 25, 12), "en-US", "12/25/2024 12:00:00 PM"},
    WrittenCase{At(2024, 12, 25, 0, 30), "en-US", "12/25/2024 12:30:00 AM"},
    WrittenCase{At(2024, 12, 25, 11, 59, 59), "en-US", "12/25/2024 11:59:59 AM"},
    WrittenCase{At(9999, 12, 31, 23, 59, 59), "en-US", "12/31/9999 11:59:59 PM"},
    WrittenCase{At(9999, 12, 31, 23, 59, 59), "de-DE", "31.12.9999 23:59:59"},
    WrittenCase{At(2000, 2, 29, 9, 5, 1), "en-GB", "29/02/2000 09:05:01"}));

TEST(DateTimeTextTest, WritesWholeSecondsOnly) {
  // The fraction is cut off, not rounded: 9.9999 seconds stays 09. Rounding up would push
  // MaxValue, checked below, past the end of the calendar.
  const DateTime time = At(2024, 3, 5, 14, 7, 9) + TimeSpan::FromMilliseconds(999.9);
  EXPECT_EQ(FormatGeneral(time, Culture::Get("en-US")), "3/5/2024 2:07:09 PM");
  EXPECT_EQ(FormatGeneral(DateTime::MaxValue(), Culture::Get("en-US")), "12/31/9999 11:59:59 PM");
}

TEST(DateTimeTextTest, WithoutACultureTheCurrentOneIsUsed) {
  // The expected text is in the en-US form, so this holds only while the current culture writes
  // date-times that way.
  EXPECT_EQ(FormatGeneral(DateTime::MinValue()), "1/1/0001 12:00:00 AM");
  EXPECT_EQ(ParseGeneral("1/1/0001 12:00:00 AM"), DateTime::MinValue());
}

// A date-time stored under one regional setting and read under another is refused, not
// misread: every pair of the cultures differs in a separator, a field width or the AM/PM.
TEST(DateTimeTextTest, TextOfOneCultureIsRefusedByTheOthers) {
  // 12 December at 12:12:12 is the hardest case: day equals month and each field has two digits,
  // so the en-US and en-GB texts differ only in the trailing PM. MinValue adds a day and month
  // that are both 1.
  const DateTime times[] = {At(2024, 3, 5, 14, 7, 9), At(2024, 12, 12, 12, 12, 12),
                            At(2024, 11, 10, 9, 8, 7), DateTime::MinValue()};
  for (const Culture* writer : Culture::All()) {
    for (const Culture* reader : Culture::All()) {
      // Cultures are compared by address. A culture does read its own text, so that pair has to be
      // left out.
      if (writer == reader) continue;
      for (DateTime time : times) {
        const std::string text = FormatGeneral(time, *writer);
        EXPECT_EQ(ParseGeneral(text, *reader), std::nullopt)
            << text << " written in " << writer->name << ", read in " << reader->name;
      }
    }
  }
}

// Reading is looser than writing for the month, day and hour of en-US: a leading zero is accepted
// although it is never written. Minutes and seconds still need two digits, as the refused 2:7:09
// below shows.
TEST(DateTimeTextTest, ReadsOneLetterFieldsOfTwoDigitsAndEitherCaseOfTheDesignator) {
  const Culture& us = Culture::Get("en-US");
  EXPECT_EQ(ParseGeneral("03/05/2024 02:07:09 PM", us), At(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(ParseGeneral("3/5/2024 2:07:09 pm", us), At(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(ParseGeneral("2/29/2024 12:00:00 Am", us), At(2024, 2, 29));
}

struct BadCase {
  const char* culture;
  const char* text;
};

// The quotes make leading and trailing spaces, and the empty text, visible in a failure message.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.culture << " \"" << c.text << '"'; }

// Shared by two instantiations, one for each kind of clock.
class DateTimeBadText : public testing::TestWithParam<BadCase> {};

TEST_P(DateTimeBadText, IsRefused) {
  EXPECT_EQ(ParseGeneral(GetParam().text, Culture::Get(GetParam().culture)), std::nullopt);
}

// Hours must lie in 1 to 12 here, so both 13 PM and 0 AM are refused. The year takes exactly four
// digits, which rules out 24 and 20245, while 0000 has the right width but lies before the
// calendar. Signs and extra spaces are refused as well.
INSTANTIATE_TEST_SUITE_P(UsEnglish, DateTimeBadText, testing::Values(
    BadCase{"en-US", ""},
    BadCase{"en-US", "3/5/2024"},
    BadCase{"en-US", "3/5/2024 2:07:09"},
    BadCase{"en-US", "3-5-2024 2:07:09 PM"},
    BadCase{"en-US", "3/5/2024 2.07.09 PM"},
    BadCase{"en-US", "3/5/2024 2:07:09PM"},
    BadCase{"en-US", "3/5/2024  2:07:09 PM"},
    BadCase{"en-US", " 3/5/2024 2:07:09 PM"},
    BadCase{"en-US", "3/5/2024 2:07:09 PM "},
    BadCase{"en-US", "3/5/2024 2:07:09 PM x"},
    BadCase{"en-US", "3/5/2024 2:07:09 XM"},
    BadCase{"en-US", "3/5/2024 2:07:09 P"},
    BadCase{"en-US", "13/5/2024 2:07:09 PM"},
    BadCase{"en-US", "0/5/2024 2:07:09 PM"},
    BadCase{"en-US", "2/30/2024 1:00:00 AM"},
    BadCase{"en-US", "2/29/2023 1:00:00 AM"},
    BadCase{"en-US", "3/5/2024 13:07:09 PM"},
    BadCase{"en-US", "3/5/2024 0:07:09 AM"},
    BadCase{"en-US", "3/5/2024 2:60:09 PM"},
    BadCase{"en-US", "3/5/2024 2:07:60 PM"},
    BadCase{"en-US", "3/5/2024 2:7:09 PM"},
    BadCase{"en-US", "3/5/24 2:07:09 PM"},
    BadCase{"en-US", "3/5/20245 2:07:09 PM"},
    BadCase{"en-US", "3/5/0000 2:07:09 PM"},
    BadCase{"en-US", "123/5/2024 2:07:09 PM"},
    BadCase{"en-US", "+3/5/2024 2:07:09 PM"},
    BadCase{"en-US", "3/-5/2024 2:07:09 PM"}));

// Unlike en-US, en-GB insists on two-digit days and months, so 5/3/2024 fails on width alone. A
// designator after a 24-hour time is leftover text and spoils the whole.
INSTANTIATE_TEST_SUITE_P(TwentyFourHourCultures, DateTimeBadText, testing::Values(
    BadCase{"en-GB", "5/3/2024 14:07:09"},
    BadCase{"en-GB", "05/03/2024 24:00:00"},
    BadCase{"en-GB", "31/04/2024 10:00:00"},
    BadCase{"en-GB", "05/03/2024 14:07:09 PM"},
    BadCase{"de-DE", "05/03/2024 14:07:09"},
    BadCase{"de-DE", "05.03.2024 14:07"},
    BadCase{"de-DE", "05.03.2024"}));

}  // namespace
}  // namespace engine
