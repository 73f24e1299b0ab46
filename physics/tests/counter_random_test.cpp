/*
 * Checks that the counter-based generator is reproducible from its seed, stream and trajectory
 * index, that its collision triples agree with its plain uniforms, and that those uniforms are
 * evenly spread.
 */
#include "physics/counter_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace mcphysics {
namespace {

// Builds a new generator on each call, so the draws start at the beginning of the stream.
std::vector<double> Uniforms(std::uint32_t seed, std::uint32_t stream, std::uint64_t trajectory, int n) {
  CounterRandom random(seed, stream, trajectory);
  std::vector<double> u;
  for (int i = 0; i < n; ++i) u.push_back(random.NextUniform());
  return u;
}

TEST(CounterRandom, TheStreamIsAFunctionOfSeedStreamAndIndexAlone) {
  const std::vector<double> first = Uniforms(7, 0, 123456789012ull, 9);
  Uniforms(7, 0, 5, 100);  // another trajectory meanwhile changes nothing
  EXPECT_EQ(Uniforms(7, 0, 123456789012ull, 9), first);
  // Every input counts, the index's high word included.
  EXPECT_NE(Uniforms(8, 0, 123456789012ull, 9), first);
  EXPECT_NE(Uniforms(7, 1, 123456789012ull, 9), first);
  EXPECT_NE(Uniforms(7, 0, 123456789012ull + (1ull << 32), 9), first);
  for (const double u : Uniforms(1, 0, 0, 4000)) {
    ASSERT_GT(u, 0);
    ASSERT_LT(u, 1);
  }
}

TEST(CounterRandom, ACollisionCarriesTheFunctionsOfItsUniforms) {
  CounterRandom random(3, 0, 42);
  // An identically keyed twin replays the stream one uniform at a time. The two stay in step only
  // if each triple uses exactly three uniforms, in the order r1, r2, r3.
  CounterRandom same(3, 0, 42);
  for (int i = 0; i < 50; ++i) {
    const CounterTriple t = random.NextCollisionTriple();
    EXPECT_EQ(t.r1, same.NextUniform());
    EXPECT_EQ(t.r2, same.NextUniform());
    EXPECT_EQ(t.r3, same.NextUniform());
    EXPECT_EQ(t.ln_r1, std::log(t.r1));
    EXPECT_EQ(t.cos_phi, std::cos(Azimuth(t.r3)));
    EXPECT_EQ(t.sin_phi, std::sin(Azimuth(t.r3)));
  }
}

TEST(CounterRandom, UniformsAreEvenlySpread) {
  // 10 bins of 100000 draws: each within 5 standard errors of 10000.
  std::vector<int> bins(10);
  CounterRandom random(9, 0, 1);
  // A uniform of exactly 1 would index past the last bin.
  for (int i = 0; i < 100000; ++i) ++bins[static_cast<int>(random.NextUniform() * 10)];
  // The binomial variance is 100000 x 0.1 x 0.9 = 9000, a standard error of about 95, so each bin
  // must hold roughly 9526 to 10474.
  for (const int b : bins) EXPECT_NEAR(b, 10000, 5 * std::sqrt(10000 * 0.9));
}

}  // namespace
}  // namespace mcphysics
