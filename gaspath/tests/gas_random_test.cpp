/*
 * Fixes the order in which the gas code moves through the random table, on which the repeatability
 * of a seeded run rests. First flights advance their cursor and then read, while collisions read
 * and then advance. Only the check at the end of a step may refill the table, which shows as a
 * seed raised by one.
 */
#include "gaspath/engine/gas_random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vapormc {
namespace {

using mcphysics::RandomTable;

constexpr std::uint16_t kSeed = 321;

// The cursors are set after Init, so a case can start right at the wrap without drawing its way
// there.
RandomTable TableWithCursors(int first, int collision) {
  RandomTable table;
  table.Init(kSeed);
  table.first_cursor = first;
  table.collision_cursor = collision;
  return table;
}

TEST(GasRandom, SpecimenAndBseFirstFlightsAdvanceBeforeReading) {
  struct Case {
    int cursor, read;
  };
  constexpr Case kCases[] = {{0, 1}, {5, 6}, {998, 999}, {999, 0}};
  for (const Case& c : kCases) {
    RandomTable table = TableWithCursors(c.cursor, 7);
    // A copy taken before the call gives the expected entries even if the call were to refill the
    // table.
    const RandomTable before = table;
    EXPECT_EQ(AdvanceThenReadFirstFlightLog(table), std::log(RandomTable::Uniform(before.Entry(c.read)))) << "cursor " << c.cursor;
    EXPECT_EQ(table.first_cursor, c.read) << "cursor " << c.cursor;
    // The wrap does not refill.
    EXPECT_EQ(table.Seed(), kSeed) << "cursor " << c.cursor;
    EXPECT_EQ(table.Entry(0), before.Entry(0)) << "cursor " << c.cursor;
  }
}

TEST(GasRandom, CollisionTriplesWrapWithoutRefillAndRefillAfterTheStep) {
  struct Case {
    int cursor;
    int read;         // entry that seeds the triple
    int after_read;   // cursor after the triple
    bool refills;     // at the step-end check
    int after_check;  // cursor after the step-end check
  };
  // The refill depends on where the step ends. A cursor left at 1000 refills at the check and
  // restarts at 0, but if another triple is drawn first it reads entry 0, moves to 1 and the check
  // finds nothing to do.
  constexpr Case kCases[] = {
      {1, 1, 2, false, 2},
      {998, 998, 999, false, 999},
      {999, 999, 1000, true, 0},
      {1000, 0, 1, false, 1},
  };
  for (const Case& c : kCases) {
    RandomTable table = TableWithCursors(3, c.cursor);
    const RandomTable before = table;
    const mcphysics::UniformTriple triple = GasCollisionTriple(table);
    EXPECT_EQ(triple.r1, RandomTable::TripleFromEntry(before.Entry(c.read)).r1) << "cursor " << c.cursor;
    EXPECT_EQ(table.collision_cursor, c.after_read) << "cursor " << c.cursor;
    EXPECT_EQ(table.Seed(), kSeed) << "cursor " << c.cursor;
    RefillAfterStep(table);
    EXPECT_EQ(table.collision_cursor, c.after_check) << "cursor " << c.cursor;
    EXPECT_EQ(table.Seed(), c.refills ? kSeed + 1 : kSeed) << "cursor " << c.cursor;
    // Neither the triple nor the refill may move the first-flight cursor.
    EXPECT_EQ(table.first_cursor, 3) << "cursor " << c.cursor;
  }
}

}  // namespace
}  // namespace vapormc
