// Fixed-seed runs hashed segment by segment, with their tallies, against the
// stored hashes: the engine's output stays the same to the last bit.
#include <gtest/gtest.h>

#include "gaspath/tests/gas_test_runs.h"
#include "simcore/testing/bulk_element.h"
#include "simcore/testing/stream_hash.h"

namespace vapormc {
namespace {

using simcore::testing::HashingSink;

const std::filesystem::path kStreams = std::filesystem::path(MC_SOURCE_DIR) / "gaspath/tests/fixtures/streams";

struct StreamCase {
  // Also names the stored hash, so renaming a case parts it from its fixture.
  const char* name;
  const char *eo, *p, *l;
  simcore::testing::BulkElement specimen;
  std::uint16_t seed;
  int primaries;
};

constexpr StreamCase kCases[] = {
    {"gas_air_on_aluminium_10kv", "10", "2", "20", simcore::testing::kAluminium, 1234, 400},
    {"gas_dense_air_on_gold_20kv", "20", "10", "10", simcore::testing::kGold, 4321, 400},
    {"gas_thin_air_on_carbon_25kv", "25", "0.5", "5", simcore::testing::kCarbon, 32767, 400},
};

TEST(SegmentStream, FixedSeedRunsGiveTheStoredStreams) {
  for (const StreamCase& c : kCases) {
    GasParameterStore params;
    params.run.eo_text.Reset(c.eo);
    params.gas.p_text.Reset(c.p);
    params.gas.l_text.Reset(c.l);
    simcore::testing::SetElement(params.specimen, c.specimen);
    params.ConvertTexts();
    GasRun run = testing::PreparedRun(params, c.seed);
    HashingSink sink;
    // Segments enter the hash here, as they are drawn; the tallies follow once all primaries are
    // done.
    for (int i = 0; i < c.primaries; ++i) testing::RunPrimary(run, sink);
    const GasTally& t = run.tally;
    // The order of these calls is part of the hash: moving, adding or dropping one changes the
    // value even when the engine has not changed.
    sink.hash.Add(t.done);
    sink.hash.Add(t.bse_at_aperture);
    sink.hash.AddAll(t.profile_coarse);
    sink.hash.AddAll(t.profile_fine);
    sink.hash.AddAll(t.pos_bins);
    sink.hash.AddAll(t.neg_bins);
    sink.hash.AddAll(t.energy_bins);
    sink.hash.Add(sink.markers);
    sink.hash.Add(sink.marker_scale);
    sink.hash.Add(run.bulk_depth);
    // The cursors and the seed give away a run that used its random numbers differently though its
    // picture and tallies came out alike.
    sink.hash.Add(run.random.collision_cursor);
    sink.hash.Add(run.random.first_cursor);
    sink.hash.Add(static_cast<int>(run.random.Seed()));
    // With 400 primaries this asks for more than 12 segments each on average, so a nearly empty
    // stream isn't accepted.
    EXPECT_GT(sink.segments, 5000) << c.name;
    simcore::testing::ExpectStoredHash(kStreams, c.name, sink.hash);
  }
}

}  // namespace
}  // namespace vapormc
