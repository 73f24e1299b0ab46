// Fixed-seed runs hashed segment by segment, with their tallies, against the
// stored hashes: the engine's output stays the same to the last bit.
#include <gtest/gtest.h>

#include "multilayer/tests/test_runs.h"
#include "simcore/testing/stream_hash.h"

namespace layermc {
namespace {

using simcore::testing::HashingSink;

const std::filesystem::path kStreams = std::filesystem::path(MC_SOURCE_DIR) / "multilayer/tests/fixtures/streams";

// The specimen is a function rather than a store, so the table can stay constexpr and each run
// starts from a freshly built store.
struct StreamCase {
  const char* name;
  ParameterStore (*specimen)();
  std::uint16_t seed;
  int trajectories;
};

ParameterStore Gold20kV() { return testing::BulkSpecimen(simcore::testing::kGold, "20"); }
// BulkSpecimen has converted the texts before the tilt is set, so they are converted again for the
// 45 to reach the numbers.
ParameterStore TiltedCarbon10kV() {
  ParameterStore params = testing::BulkSpecimen(simcore::testing::kCarbon, "10");
  params.run.t_text.Reset("45");
  params.ConvertTexts();
  return params;
}
ParameterStore FourLayers15kV() { return ParameterStore{}; }

constexpr StreamCase kCases[] = {
    {"layer_gold_20kv", Gold20kV, 1234, 400},
    {"layer_tilted_carbon_10kv", TiltedCarbon10kV, 77, 400},
    {"layer_default_15kv", FourLayers15kV, 31999, 400},
};

// The tallies enter the hash after the segments, so reordering these calls changes the result even
// when the physics is unchanged.
TEST(SegmentStream, FixedSeedRunsGiveTheStoredStreams) {
  for (const StreamCase& c : kCases) {
    LayerRun run = testing::StartedRun(c.specimen(), c.seed);
    HashingSink sink;
    testing::RunTrajectories(run, sink, c.trajectories);
    const BseTally& t = run.tally;
    sink.hash.Add(t.done);
    sink.hash.Add(t.bse);
    sink.hash.AddAll(t.pos_bins);
    sink.hash.AddAll(t.neg_bins);
    sink.hash.AddAll(t.energy_bins);
    // The cursors and seed also catch a change in how many random numbers were read.
    sink.hash.Add(run.random.collision_cursor);
    sink.hash.Add(run.random.first_cursor);
    sink.hash.Add(static_cast<int>(run.random.Seed()));
    // With 400 trajectories this asks for more than 25 segments each on average, so a nearly empty
    // stream cannot pass.
    EXPECT_GT(sink.segments, 10000) << c.name;
    simcore::testing::ExpectStoredHash(kStreams, c.name, sink.hash);
  }
}

}  // namespace
}  // namespace layermc
