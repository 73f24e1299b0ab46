/*
 * Checks the generator and the table of its draws against a second implementation of the
 * recurrence. ReferenceDraws supplies the expected sequence for a seed, and the table tests
 * compare entries with it. Two cursors read the same table: a first-flight read maps an entry
 * straight to a uniform, while a collision read uses the entry as the seed for three further
 * draws. When either cursor reaches the end, the table is refilled under the next seed.
 */
#include "physics/random_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mcphysics {
namespace {

// The recurrence computed independently in 64-bit arithmetic.
std::vector<int> ReferenceDraws(std::uint64_t seed, int count) {
  std::vector<int> draws;
  std::uint64_t state = seed;
  for (int i = 0; i < count; ++i) {
    // The modulo wraps the state at 32 bits. A state below 2^32 times a factor below 2^25 stays
    // below 2^57, so the 64-bit product cannot overflow.
    state = (state * 22695477 + 1) % 4294967296ULL;
    // The division drops the low 16 bits and the modulo keeps the next 15, so a draw lies in 0 to
    // 32767.
    draws.push_back(static_cast<int>((state / 65536) % 32768));
  }
  return draws;
}

TEST(Lcg, MatchesTheRecurrence) {
  // Seed 1: state 22695478, bits 16-30 give 346.
  EXPECT_EQ(Lcg(1).Next(), 346);
  for (std::uint16_t seed : {0, 1, 4000, 32767, 65535}) {
    Lcg lcg(seed);
    for (int expected : ReferenceDraws(seed, 5000)) ASSERT_EQ(lcg.Next(), expected) << "seed " << seed;
  }
}

TEST(RandomTable, InitFillsWithConsecutiveDrawsAndResetsCursors) {
  RandomTable table;
  // Cursors away from 0 make the reset by Init visible.
  table.first_cursor = 17;
  table.collision_cursor = 5;
  table.Init(1234);
  const std::vector<int> draws = ReferenceDraws(1234, RandomTable::kEntries);
  for (int i = 0; i < RandomTable::kEntries; ++i) ASSERT_EQ(table.Entry(i), draws[i]) << i;
  EXPECT_EQ(table.Seed(), 1234);
  EXPECT_EQ(table.first_cursor, 0);
  EXPECT_EQ(table.collision_cursor, 0);
}

TEST(RandomTable, FirstFlightUniformReadsThenAdvances) {
  RandomTable table;
  table.Init(77);
  const int entry = table.Entry(0);
  EXPECT_DOUBLE_EQ(table.NextFirstFlightUniform(), (entry + 0.5) / 32768);
  EXPECT_EQ(table.first_cursor, 1);
  EXPECT_EQ(table.collision_cursor, 0);
}

TEST(RandomTable, CollisionTripleSeedsTheGeneratorWithTheEntry) {
  RandomTable table;
  table.Init(77);
  table.collision_cursor = 3;
  const std::vector<int> draws = ReferenceDraws(static_cast<std::uint16_t>(table.Entry(3)), 3);
  const UniformTriple t = table.NextCollisionTriple();
  EXPECT_DOUBLE_EQ(t.r1, (draws[0] + 0.5) / 32768);
  EXPECT_DOUBLE_EQ(t.r2, (draws[1] + 0.5) / 32768);
  EXPECT_DOUBLE_EQ(t.r3, (draws[2] + 0.5) / 32768);
  EXPECT_EQ(table.collision_cursor, 4);
}

TEST(RandomTable, EachCursorRefillsOnWrapAndLeavesTheOtherInPlace) {
  struct Case {
    bool first;
    std::uint16_t seed, next_seed;
  };
  constexpr Case kCases[] = {
      {true, 500, 501}, {false, 500, 501},
      // the seed after 32767 is 1
      {true, 32767, 1}, {false, 32767, 1},
  };
  for (const Case& c : kCases) {
    RandomTable table;
    table.Init(c.seed);
    int& moving = c.first ? table.first_cursor : table.collision_cursor;
    int& other = c.first ? table.collision_cursor : table.first_cursor;
    // A value other than 0 shows whether the refill disturbs the idle cursor.
    other = 123;
    // Stops one read short of the end, so that the refill is pinned to the single read after the
    // loop.
    for (int i = 0; i < RandomTable::kEntries - 1; ++i) {
      if (c.first) table.NextFirstFlightUniform(); else table.NextCollisionTriple();
    }
    ASSERT_EQ(moving, RandomTable::kEntries - 1);
    ASSERT_EQ(table.Seed(), c.seed);
    if (c.first) table.NextFirstFlightUniform(); else table.NextCollisionTriple();
    EXPECT_EQ(moving, 0) << "seed " << c.seed;
    EXPECT_EQ(other, 123) << "seed " << c.seed;
    EXPECT_EQ(table.Seed(), c.next_seed);
    EXPECT_EQ(table.Entry(0), ReferenceDraws(c.next_seed, 1)[0]);
  }
}

TEST(RandomTable, UniformsLieStrictlyInsideTheUnitInterval) {
  EXPECT_DOUBLE_EQ(RandomTable::Uniform(0), 0.5 / 32768);
  EXPECT_DOUBLE_EQ(RandomTable::Uniform(32767), 32767.5 / 32768);
  EXPECT_LT(RandomTable::Uniform(32767), 1.0);
}

}  // namespace
}  // namespace mcphysics
