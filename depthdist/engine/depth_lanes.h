// The depth engine's batch path for the counter generator: trajectories in
// SIMD lanes, the lanes of a batch taking consecutive indices and stepping
// together. Each lane keeps its steps' (bin, weight) contributions, and the
// batch adds them to the bins in index order when it ends, so a block's
// distribution has the very bytes RunDepthCounterTrajectory gives one
// trajectory after another: both compute with the same vector maths on the
// instruction set picked at run time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "depthdist/engine/depth_run.h"
#include "depthdist/engine/xray_lines.h"
#include "physics/scattering.h"
#include "simcore/counter_attempts.h"

namespace depthmc {

// Runs trajectories [first, end) of `line`, started in `run` by StartLine,
// adding to run.bins and run.backscattered; trajectory i draws from
// CounterRandom(seed, line, i). `lanes` is 1, 2 or 4, or 0 for as many as
// the CPU's vectors hold. False when control says stop before the end.
bool RunDepthLaneBlock(DepthRun& run, XrayLine line, std::uint32_t seed, std::int64_t first, std::int64_t end,
                       int lanes, const simcore::BlockControl& control);

// The depth bins the lanes give the ratios z / s, all the vector's lanes at
// once: DepthBinOfRatio of each.
void DepthLaneBins(const double* ratios, std::int32_t* bins, std::size_t count);

// A step's new direction on the counter generator, as a lane of the batch
// path computes it: the deflection factor a E0 / E of the step
// (DeflectionFactor), the direction before it, and the step's uniforms r1
// (polar angle) and r2 (azimuth).
mcphysics::Direction DepthCounterTurn(double factor, mcphysics::Direction dir, double r1, double r2);

}  // namespace depthmc
