/*
 * Runs the whole depth simulation on pure elements and checks which lines are run, how many
 * trajectories each gets, the order of the observer's events and what a run holds after an
 * interruption or a refusal. Most tests go through RunElement, which hands a recording observer to
 * the engine and returns it with the run and the status. The observer also steers: its answers to
 * the escape polls decide where a run stops. The last test drives a single trajectory by hand,
 * through prepare, start line and run, to check the weight of one step.
 */
#include "depthdist/engine/depth_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "depthdist/tests/test_elements.h"

namespace depthmc {
namespace {

using testing::Element;
using testing::InputFor;

constexpr std::uint16_t kSeed = 4321;

// Records the run's events (dots counted, not listed) and answers the polls
// from a list: poll k (from 1) is true when it is in `escape_polls`.
struct RecordingObserver {
  std::vector<int> escape_polls;
  int polls = 0;
  int dots = 0;
  std::vector<std::string> events;

  bool PollEscape() {
    ++polls;
    for (const int p : escape_polls)
      if (p == polls) return true;
    return false;
  }
  void DataRead() { events.push_back("data"); }
  void Geometry(const DepthGeometry&) { events.push_back("geometry"); }
  void LineStart(XrayLine line, std::int32_t planned) {
    events.push_back("start " + std::string(LineName(line)) + " " + std::to_string(planned));
  }
  void PhotonDot(XrayLine, double, double) { ++dots; }
  void TrajectoryDone(std::int32_t done, std::int32_t planned_sum) {
    events.push_back("done " + std::to_string(done) + "/" + std::to_string(planned_sum));
  }
  void LineEnd(XrayLine line, const DepthBins&) { events.push_back("end " + std::string(LineName(line))); }
  void Interrupted() { events.push_back("interrupted"); }
  void RunEnd(const DepthRun&) { events.push_back("run end"); }
};

struct Outcome {
  DepthRun run;
  RecordingObserver observer;
  DepthRunStatus status;
};

// The seed is fixed by default, so a test sees the same trajectories each time; escape_polls left
// empty lets the run finish.
Outcome RunElement(int z, double e0, int n, std::vector<int> escape_polls = {}, std::uint16_t seed = kSeed) {
  Outcome r;
  r.observer.escape_polls = std::move(escape_polls);
  const testing::TestSpecimen s = Element(z);
  r.status = RunDepthSimulation(InputFor(s, e0, n), s.data, 640, 480, seed, r.run, r.observer);
  return r;
}

// Compares with exact zero on purpose: it tells a line that tallied nothing from one that tallied
// very little.
bool IsZero(const DepthBins& bins) {
  for (const double b : bins)
    if (b != 0) return false;
  return true;
}

TEST(DepthSimulation, EventsComeInTheirOrder) {
  const Outcome r = RunElement(29, 20, 1);  // copper: K and L
  // With N = 1, K gets 8 trajectories and L 4. The count done carries on across lines, while the
  // planned sum grows only when a line starts: 8 during K, then 8 + 4 = 12 during L.
  const std::vector<std::string> expected = {
      "data",     "geometry", "start K 8", "done 1/8",   "done 2/8",   "done 3/8",   "done 4/8",   "done 5/8",
      "done 6/8", "done 7/8", "done 8/8",  "end K",      "start L 4",  "done 9/12",  "done 10/12", "done 11/12",
      "done 12/12", "end L",  "run end"};
  EXPECT_EQ(r.observer.events, expected);
  EXPECT_EQ(r.status, DepthRunStatus::kCompleted);
  EXPECT_GT(r.observer.dots, 0);
}

TEST(DepthSimulation, LinesRunByAtomicNumber) {
  struct Case {
    int z;
    double e0;
    std::int32_t k, l, m;
  };
  // N = 1; each beam excites every edge the element has.
  constexpr Case kCases[] = {
      {10, 10, 8, 0, 0}, {11, 10, 8, 4, 0}, {40, 30, 8, 4, 0}, {41, 30, 8, 4, 1}};
  // The pairs stand either side of a limit: L is added between Z 10 and 11, M between Z 40 and 41.
  for (const Case& c : kCases) {
    const Outcome r = RunElement(c.z, c.e0, 1);
    EXPECT_EQ(r.run.lines[0].planned, c.k) << "Z " << c.z;
    EXPECT_EQ(r.run.lines[1].planned, c.l) << "Z " << c.z;
    EXPECT_EQ(r.run.lines[2].planned, c.m) << "Z " << c.z;
    EXPECT_EQ(r.run.done, c.k + c.l + c.m) << "Z " << c.z;
    // Works in both directions: a line with no plan must keep empty bins, and a planned line must
    // have stored something.
    for (int l = 0; l < kLineCount; ++l)
      EXPECT_EQ(IsZero(r.run.lines[l].stored), r.run.lines[l].planned == 0) << "Z " << c.z << " line " << l;
  }
}

TEST(DepthSimulation, TheLargestRunPlansThirteenThousandTrajectories) {
  // With N = 1000 the three lines plan 8 N + 4 N + N = 13000.
  const Outcome r = RunElement(79, 100, 1000);  // gold above its K edge of 80.7 keV
  EXPECT_EQ(r.run.lines[0].done, 8000);
  EXPECT_EQ(r.run.lines[1].done, 4000);
  EXPECT_EQ(r.run.lines[2].done, 1000);
  EXPECT_EQ(r.run.planned_sum, 13000);
}

TEST(DepthSimulation, BelowEveryEdgeNothingRunsAndThePreviousRunStays) {
  Outcome r = RunElement(10, 10, 1);
  const DepthRun before = r.run;
  // The K edge of neon is 0.87 keV, below the dialog's 1 kV; the engine
  // itself takes any beam.
  const testing::TestSpecimen neon = Element(10);
  // A fresh observer, so that the events of the first run do not hide one sent by the refused run.
  RecordingObserver observer;
  // The refused run gets the DepthRun that already holds results. The energy check has to come
  // before anything is reset or reported, or the earlier distributions would be lost.
  EXPECT_EQ(RunDepthSimulation(InputFor(neon, 0.8, 1), neon.data, 640, 480, kSeed, r.run, observer),
            DepthRunStatus::kNotExcitable);
  EXPECT_TRUE(observer.events.empty());
  EXPECT_EQ(r.run.lines[0].stored, before.lines[0].stored);
  EXPECT_EQ(r.run.done, before.done);
  EXPECT_EQ(r.run.constants.step_um, before.constants.step_um);
}

TEST(DepthSimulation, BetweenTheLAndKEdgesOnlyLRuns) {
  const Outcome r = RunElement(29, 5, 3);  // copper: L edge 0.93, K edge 8.98 keV
  EXPECT_EQ(r.run.lines[0].planned, 0);
  EXPECT_TRUE(IsZero(r.run.lines[0].stored));
  EXPECT_EQ(r.run.lines[1].planned, 12);
  EXPECT_FALSE(IsZero(r.run.lines[1].stored));
  // Events 0 and 1 are "data" and "geometry", so L's start comes next: a line that is not excited
  // sends no start or end.
  EXPECT_EQ(r.observer.events[2], "start L 12");
}

TEST(DepthSimulation, ABeamOnTheEdgeTalliesNothingForThatLine) {
  const testing::TestSpecimen cu = Element(29);
  DepthRun run;
  RecordingObserver observer;
  // The beam energy equals the K edge exactly. K still counts as excited and plans 8 x 2 = 16
  // trajectories, but the ionisation weight at the edge is 0, so its bins stay empty while L
  // tallies as usual.
  const DepthRunStatus status =
      RunDepthSimulation(InputFor(cu, cu.data.k_edge, 2), cu.data, 640, 480, kSeed, run, observer);
  EXPECT_EQ(status, DepthRunStatus::kCompleted);
  EXPECT_EQ(run.lines[0].planned, 16);
  EXPECT_TRUE(IsZero(run.lines[0].stored));
  EXPECT_FALSE(IsZero(run.lines[1].stored));
  // The photon norm divides by the weight at the beam energy, which is 0 here; no infinity or NaN
  // from that may reach the stored bins.
  for (const LineRecord& line : run.lines)
    for (const double b : line.stored) EXPECT_TRUE(std::isfinite(b));
}

TEST(DepthSimulation, EscapeStoresTheCurrentLineAndStopsTheRun) {
  struct Case {
    std::vector<int> escape_polls;
    std::int32_t l_done, m_done;
  };
  // Gold at 30 kV, N = 2: K is not excited, L has 8 and M 2 trajectories.
  const Case kCases[] = {
      {{3}, 3, 0},  // during L: L ends after its third trajectory
      {{8}, 8, 0},  // at L's last trajectory: M is not run
      {{9}, 8, 1},  // the first poll of M: M ends after one trajectory
  };
  for (const Case& c : kCases) {
    const Outcome r = RunElement(79, 30, 2, c.escape_polls);
    EXPECT_EQ(r.status, DepthRunStatus::kInterrupted) << "poll " << c.escape_polls[0];
    EXPECT_EQ(r.run.lines[1].done, c.l_done) << "poll " << c.escape_polls[0];
    EXPECT_EQ(r.run.lines[2].done, c.m_done) << "poll " << c.escape_polls[0];
    EXPECT_FALSE(IsZero(r.run.lines[1].stored));
    EXPECT_EQ(IsZero(r.run.lines[2].stored), c.m_done == 0) << "poll " << c.escape_polls[0];
    const std::vector<std::string>& e = r.observer.events;
    ASSERT_GE(e.size(), 3u);
    // "run end" comes last even after an escape, so "interrupted" is second from the end and the
    // current line's "end" just before it.
    EXPECT_EQ(e[e.size() - 2], "interrupted");
    EXPECT_EQ(e[e.size() - 3].substr(0, 4), "end ");
  }
}

TEST(DepthSimulation, EscapeDuringKOfAHeavyElementLeavesLAndMZero) {
  const Outcome r = RunElement(79, 100, 1, {1});
  EXPECT_EQ(r.run.lines[0].done, 1);
  EXPECT_FALSE(IsZero(r.run.lines[0].stored));
  EXPECT_TRUE(IsZero(r.run.lines[1].stored));
  EXPECT_TRUE(IsZero(r.run.lines[2].stored));
  // Only K's 8 trajectories are in the sum, because L and M never started.
  EXPECT_EQ(r.run.planned_sum, 8);
}

TEST(DepthSimulation, ASeedReplaysTheRun) {
  const Outcome a = RunElement(29, 20, 5);
  const Outcome b = RunElement(29, 20, 5);
  const Outcome c = RunElement(29, 20, 5, {}, kSeed + 1);
  // Copper runs no M line. Its bins are zero for both seeds, so including it would fail the check
  // that the seeds differ.
  for (int l = 0; l < 2; ++l) {
    EXPECT_EQ(a.run.lines[l].stored, b.run.lines[l].stored) << "line " << l;
    EXPECT_NE(a.run.lines[l].stored, c.run.lines[l].stored) << "line " << l;
  }
  EXPECT_EQ(a.run.backscattered, b.run.backscattered);
  EXPECT_EQ(a.observer.dots, b.observer.dots);
}

// Counts dots only.
struct DotCounter {
  int dots = 0;
  void PhotonDot(XrayLine, double, double) { ++dots; }
};

TEST(DepthSimulation, ATrajectoryLeavingOnItsFirstStepWeighsItsStepByR3) {
  // At 80 degrees tilt the first deflection often points out of the
  // specimen; look for a seed whose first step does.
  const testing::TestSpecimen si = Element(14);
  const DepthRunInput input = InputFor(si, 15, 1, 80);
  const LineRecords lines = PlanLines(14, input.e0, si.data);
  const double ec = lines[0].ec;
  bool found = false;
  for (std::uint16_t seed = 1; seed < 200 && !found; ++seed) {
    // Each seed gets a newly prepared run, so the cursor, bins and backscatter count belong to one
    // trajectory alone.
    DepthRun run;
    PrepareDepthRun(run, input, lines, seed, 640, 480);
    StartLine(run, ec);
    DotCounter sink;
    RunDepthTrajectory(run, XrayLine::kK, sink);
    // A cursor at 2 means that two numbers were used up, and the third, r3, is the one it points
    // at.
    if (run.random.Cursor() != 2) continue;  // left on a later step, or stayed inside
    found = true;
    mcphysics::Lcg generator(seed);
    // Skips the two numbers already used, so that the next one from the same seed is r3.
    for (int i = 0; i < 2; ++i) generator.Next();
    const double r3 = mcphysics::RandomTable::Uniform(generator.Next());
    EXPECT_EQ(run.backscattered, 1) << "seed " << seed;
    // The electron travels only the fraction r3 of the step inside, so the surface bin holds
    // weight x step x r3, and the deeper bins stay 0.
    EXPECT_DOUBLE_EQ(run.bins[0], IonisationWeight(input.e0, ec) * run.constants.step_um * r3) << "seed " << seed;
    for (int k = 1; k < kBins; ++k) EXPECT_EQ(run.bins[k], 0) << "seed " << seed << " bin " << k;
  }
  // Fails if no seed below 200 gave such a trajectory; otherwise the loop could end without having
  // checked anything.
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace depthmc
