// Fixed-seed runs hashed segment by segment, with their tallies, against the
// stored hashes: the engine's output stays the same to the last bit.
#include <gtest/gtest.h>

#include "simcore/testing/stream_hash.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

using simcore::testing::HashingSink;

// The hashes are looked up in the source tree, not the build tree, so the test can run from any
// working directory.
const std::filesystem::path kStreams =
    std::filesystem::path(MC_SOURCE_DIR) / "singlescatter/tests/fixtures/streams";

struct StreamCase {
  // Picks the stored hash under kStreams and labels a failure, so a renamed case no longer finds
  // its hash.
  const char* name;
  testing::Specimen specimen;
  std::uint16_t seed;
  int trajectories;
};

// The first case takes Specimen's defaults, so a change to those defaults changes what it
// simulates.
constexpr StreamCase kCases[] = {
    {"foil_aluminium_500a_10kv", {}, 1234, 1000},
    {"foil_bulk_gold_20kv", {.eo = "20", .element = simcore::testing::kGold, .bulk = true}, 4321, 400},
    {"foil_tilted_carbon_2000a_20kv",
     {.eo = "20", .element = simcore::testing::kCarbon, .thickness = "2000", .tilt = "30"},
     32767,
     1000},
};

TEST(SegmentStream, FixedSeedRunsGiveTheStoredStreams) {
  for (const StreamCase& c : kCases) {
    FoilRun run = testing::StartedRun(c.specimen, c.seed);
    HashingSink sink;
    testing::RunTrajectories(run, sink, c.trajectories);
    const FoilTally& t = run.tally;
    // The tallies go into the same hash as the segments, so one stored value covers both. Adding
    // or dropping a field here calls for new stored hashes.
    sink.hash.Add(t.done);
    sink.hash.Add(t.bse);
    sink.hash.AddAll(t.pos_bins);
    sink.hash.AddAll(t.neg_bins);
    sink.hash.AddAll(t.energy_bins);
    sink.hash.AddAll(t.transmitted_bins);
    sink.hash.Add(run.broadening_estimate);
    sink.hash.Add(run.random.collision_cursor);
    sink.hash.Add(run.random.first_cursor);
    sink.hash.Add(static_cast<int>(run.random.Seed()));
    // A run that ends early must not pass on a nearly empty stream.
    EXPECT_GT(sink.segments, 5000) << c.name;
    simcore::testing::ExpectStoredHash(kStreams, c.name, sink.hash);
  }
}

}  // namespace
}  // namespace foilmc
