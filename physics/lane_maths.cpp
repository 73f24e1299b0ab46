/*
 * Runs the lane maths for one electron on a single lane, with the instruction set chosen at run
 * time. The kernels in HWY_NAMESPACE are compiled once per target, and the exported tables collect
 * those versions. The public functions at the end call through the tables and exchange only plain
 * doubles and structs, so no vector type leaves its target's code.
 */
#include "physics/lane_maths.h"

#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this file again by this path for each further target, so the path must
// follow the file if it moves.
#define HWY_TARGET_INCLUDE "physics/lane_maths.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include "physics/lane_maths-inl.h"

HWY_BEFORE_NAMESPACE();
namespace mcphysics {
namespace HWY_NAMESPACE {

// `in` holds e, the three direction cosines, x, y, z, then r1, r2, r3; CollideOneLane fills it in
// this same order.
void CollideOne(const MaterialConstants& m, const double* in, LaneCollision* out) {
  using D1 = hn::CappedTag<double, 1>;
  const D1 d;
  const LaneMaterial<D1> lm = BroadcastMaterial(d, FactorsOf(m));
  const LaneElectron<D1> p{hn::Set(d, in[0]), hn::Set(d, in[1]), hn::Set(d, in[2]), hn::Set(d, in[3]),
                                    hn::Set(d, in[4]), hn::Set(d, in[5]), hn::Set(d, in[6])};
  const LaneStep<D1> st = LaneCollide(d, lm, p, hn::Set(d, in[7]), hn::Set(d, in[8]), hn::Set(d, in[9]));
  out->s = hn::GetLane(st.s);
  out->dir = {hn::GetLane(st.cx), hn::GetLane(st.cy), hn::GetLane(st.cz)};
  out->x = hn::GetLane(st.x);
  out->y = hn::GetLane(st.y);
  out->z = hn::GetLane(st.z);
  out->e = hn::GetLane(st.e);
}

double LogOne(double u) { return LaneLogOf(u); }

LaneAzimuthValue AzimuthOne(double r3) {
  const hn::CappedTag<double, 1> d;
  hn::Vec<decltype(d)> c, s;
  LaneAzimuth(d, hn::Set(d, r3), c, s);
  return {hn::GetLane(c), hn::GetLane(s)};
}

const char* TargetName() { return hwy::TargetName(HWY_TARGET); }

}  // namespace HWY_NAMESPACE
}  // namespace mcphysics
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace mcphysics {

// Under HWY_ONCE, because the tables and public functions may be defined only once, however many
// targets are compiled.
HWY_EXPORT(CollideOne);
HWY_EXPORT(LogOne);
HWY_EXPORT(AzimuthOne);
HWY_EXPORT(TargetName);

LaneCollision CollideOneLane(const MaterialConstants& m, double e, Direction dir, double x, double y, double z,
                             double r1, double r2, double r3) {
  const double in[] = {e, dir.cx, dir.cy, dir.cz, x, y, z, r1, r2, r3};
  LaneCollision out;
  HWY_DYNAMIC_DISPATCH(CollideOne)(m, in, &out);
  return out;
}

double LogOneLane(double u) { return HWY_DYNAMIC_DISPATCH(LogOne)(u); }

LaneAzimuthValue AzimuthOneLane(double r3) { return HWY_DYNAMIC_DISPATCH(AzimuthOne)(r3); }

const char* LaneMathsTarget() { return HWY_DYNAMIC_DISPATCH(TargetName)(); }

}  // namespace mcphysics
#endif
