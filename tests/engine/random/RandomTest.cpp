/*
 * Checks a seeded random generator: the exact bits it draws for given seeds, the bounds of its
 * integer and float ranges, and how evenly the results spread. Fixed seeds make each test repeat
 * the same draws on each run, so the statistical checks cannot fail by chance. Integer and float
 * ranges share the name Range but treat their bounds differently: the integer one leaves out its
 * second bound, the float one may return either.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint32_t> FirstBits(int seed, int count) {
  // A new generator for each call, so the result depends on the seed and the count alone.
  Random random(seed);
  std::vector<std::uint32_t> bits;
  for (int i = 0; i < count; ++i) bits.push_back(random.NextBits());
  return bits;
}

// Worked out apart from this code (SplitMix64 seeding, then xoshiro128**): a machine,
// compiler or standard library that drew anything else would break replays.
TEST(RandomTest, DrawsTheSameSequenceEverywhere) {
  // Seed 0 must give a normal sequence too. An all-zero state would make xoshiro128** yield zeros
  // for ever, and SplitMix64 seeding keeps clear of it.
  EXPECT_EQ(FirstBits(0, 4),
            (std::vector<std::uint32_t>{3737715805u, 2584255861u, 2876756834u, 3286328325u}));
  EXPECT_EQ(FirstBits(42, 4),
            (std::vector<std::uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u}));
  EXPECT_EQ(FirstBits(-1, 4),
            (std::vector<std::uint32_t>{331202089u, 2303545133u, 2732085799u, 1755962312u}));
}

TEST(RandomTest, InitStateStartsTheSequenceOfThatSeedAgain) {
  Random random(7);
  const int first = random.Range(0, 1000);
  // Moves the generator one draw further, so InitState has to bring it back over two draws.
  random.Range(0, 1000);
  random.InitState(7);
  EXPECT_EQ(random.Range(0, 1000), first);
  EXPECT_NE(FirstBits(1, 4), FirstBits(2, 4));
}

// Draws many integers and counts each result.
std::map<int, int> Tally(int min, int max, int draws) {
  Random random(123);
  std::map<int, int> tally;
  for (int i = 0; i < draws; ++i) ++tally[random.Range(min, max)];
  return tally;
}

// The two arguments of Range, then the smallest and largest result expected, both included.
struct IntRangeCase {
  int min, max;
  int lowest, highest;
};

TEST(RandomTest, IntegerRangeIncludesTheLowerBoundOnly) {
  // The first argument can be drawn and the second cannot, whichever is larger: (0, 10) gives 0 to
  // 9, but (10, 0) gives 1 to 10. With equal bounds there is nothing between them and the result
  // is that bound.
  const IntRangeCase cases[] = {
      {0, 10, 0, 9}, {-3, 3, -3, 2}, {5, 6, 5, 5}, {5, 5, 5, 5}, {10, 0, 1, 10}, {0, -2, -1, 0},
  };
  for (const IntRangeCase& c : cases) {
    const std::map<int, int> tally = Tally(c.min, c.max, 2000);
    EXPECT_EQ(tally.begin()->first, c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(tally.rbegin()->first, c.highest) << c.min << ".." << c.max;
    // As many different results as the span holds means no gaps: for (10, 0) that is 10 - 1 + 1 =
    // 10 values.
    EXPECT_EQ(static_cast<int>(tally.size()), c.highest - c.lowest + 1) << c.min << ".." << c.max;
  }
}

TEST(RandomTest, IntegerRangeCoversTheWholeIntWithoutOverflow) {
  Random random(9);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The span here is 4294967295, which an int cannot hold, so a width worked out as max - min in
    // int would overflow.
    const int value = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
  // With the bounds swapped INT_MIN is the second argument, hence the one left out.
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN) > INT_MIN, true);
}

// With a fixed seed this is exact, not a matter of luck: every bucket stays near its share.
TEST(RandomTest, IntegerRangeIsEvenlySpread) {
  const int draws = 70000;
  for (const auto& [value, count] : Tally(0, 7, draws)) {
    // Each of the seven values should come up 70000 / 7 = 10000 times, give or take 500, or 5
    // percent.
    EXPECT_NEAR(count, draws / 7, draws / 7 / 20) << value;
  }
}

TEST(RandomTest, FloatRangeIncludesBothBoundsInEitherOrder) {
  Random random(5);
  for (int i = 0; i < 10000; ++i) {
    const float forward = random.Range(1.0f, 2.0f);
    const float backward = random.Range(2.0f, 1.0f);
    ASSERT_GE(forward, 1.0f);
    ASSERT_LE(forward, 2.0f);
    ASSERT_GE(backward, 1.0f);
    ASSERT_LE(backward, 2.0f);
  }
  EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
  // The distance between these bounds is twice the largest float, so a plain max - min would be
  // infinite and spoil the result.
  const float widest = random.Range(-std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isfinite(widest));
}

TEST(RandomTest, ValueLiesFromZeroToOneAndSpreadsOverIt) {
  Random random(11);
  std::array<int, 10> buckets{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    // Value may return exactly 1, which would give index 10; the min puts it into the last bucket,
    // 9.
    ++buckets[std::min(static_cast<int>(value * 10), 9)];
  }
  for (int count : buckets) EXPECT_NEAR(count, draws / 10, draws / 10 / 20);
}

}  // namespace
}  // namespace engine
