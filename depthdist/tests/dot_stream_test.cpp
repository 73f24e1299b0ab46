// Fixed-seed runs hashed dot by dot, with every line's stored distribution
// and the run's counts, against the stored hashes: the engine's output stays
// the same to the last bit.
#include <gtest/gtest.h>

#include <span>

#include "depthdist/engine/depth_simulation.h"
#include "depthdist/tests/test_elements.h"
#include "simcore/testing/stream_hash.h"

namespace depthmc {
namespace {

// Runs the depth simulation for each case with an observer that feeds what the engine reports into
// one hash, then compares that hash with the fixture stored under the case's name. A second
// observer takes the dots as one span per trajectory and passes them one by one to the same
// hashing method. Both tests are therefore held to the same fixtures, which pins the two ways of
// delivering dots to one stream.
const std::filesystem::path kStreams = std::filesystem::path(MC_SOURCE_DIR) / "depthdist/tests/fixtures/streams";

struct HashingObserver {
  simcore::testing::StreamHash hash;
  int dots = 0;

  // False lets the run go on to its end, which the kCompleted assertion needs.
  bool PollEscape() { return false; }
  void DataRead() {}
  void Geometry(const DepthGeometry& g) {
    hash.Add(g.x0);
    hash.Add(g.y0);
    hash.Add(g.scale);
  }
  void LineStart(XrayLine line, std::int32_t planned) {
    hash.Add(static_cast<int>(line));
    hash.Add(planned);
  }
  void PhotonDot(XrayLine line, double y, double z) {
    ++dots;
    hash.Add(static_cast<int>(line));
    hash.Add(y);
    hash.Add(z);
  }
  void TrajectoryDone(std::int32_t, std::int32_t) {}
  void LineEnd(XrayLine line, const DepthBins& bins) {
    hash.Add(static_cast<int>(line));
    hash.AddAll(bins);
  }
  void Interrupted() {}
  void RunEnd(const DepthRun& run) {
    hash.Add(run.backscattered);
    hash.Add(run.done);
    // Cursor and seed go in as well, so a change in the generator's final state shows even when
    // dots and counts agree.
    hash.Add(run.random.Cursor());
    hash.Add(static_cast<int>(run.random.Seed()));
  }
};

// Takes each trajectory's dots at its end, as a window does.
struct TrajectoryDotsHashingObserver : HashingObserver {
  void PhotonDots(XrayLine line, std::span<const DotPlace> dots) {
    for (const DotPlace& dot : dots) PhotonDot(line, dot.y, dot.z);
  }
};

struct StreamCase {
  const char* name;
  int z;
  double e0, tilt;
  int n;
  std::uint16_t seed;
};

constexpr StreamCase kCases[] = {
    {"depth_silicon_15kv", 14, 15, 0, 200, 1234},
    {"depth_copper_20kv_tilted", 29, 20, 30, 200, 4321},
    {"depth_gold_25kv", 79, 25, 0, 200, 65535},
};

template <class Observer>
void ExpectStoredStreams() {
  for (const StreamCase& c : kCases) {
    const testing::TestSpecimen s = testing::Element(c.z);
    DepthRun run;
    // A new observer for each case, so neither the hash nor the dot count carries over.
    Observer observer;
    const DepthRunStatus status =
        RunDepthSimulation(testing::InputFor(s, c.e0, c.n, c.tilt), s.data, 640, 480, c.seed, run, observer);
    ASSERT_EQ(status, DepthRunStatus::kCompleted) << c.name;
    // A floor on the dots, so that a nearly empty run cannot pass on its hash alone.
    EXPECT_GT(observer.dots, 500) << c.name;
    simcore::testing::ExpectStoredHash(kStreams, c.name, observer.hash);
  }
}

TEST(DotStream, FixedSeedRunsGiveTheStoredStreams) { ExpectStoredStreams<HashingObserver>(); }

TEST(DotStream, DotsTakenAtEachTrajectorysEndAreTheSameStream) {
  // PhotonDot is still inherited, so without this check a PhotonDots signature that no longer fits
  // could leave the test running on single dots unnoticed.
  static_assert(TrajectoryDotsSink<TrajectoryDotsHashingObserver>);
  ExpectStoredStreams<TrajectoryDotsHashingObserver>();
}

}  // namespace
}  // namespace depthmc
