// The 256-colour image of a capture: a plot (a few colours) and a photograph
// (a colour at every pixel), each mapped pixel by pixel to the fixed palette.
#include <benchmark/benchmark.h>

#include "shell/image/dib256.h"

namespace {

platform::Surface Plot(int width, int height) {
  platform::Surface picture(width, height, platform::kWhite);
  for (int x = 0; x < width; ++x) picture.Line({x, height / 4}, {x, height}, platform::Rgb(255 - (x % 64) * 4, 0, 0));
  return picture;
}

platform::Surface Photograph(int width, int height) {
  platform::Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel({x, y}, platform::Rgb(x * 7, y * 5, (x + y) * 3));
  return picture;
}

void BM_MakeDib256_Plot(benchmark::State& state) {
  const platform::Surface picture = Plot(640, 480);
  for (auto _ : state) benchmark::DoNotOptimize(shell::MakeDib256(picture));
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_MakeDib256_Plot)->Unit(benchmark::kMillisecond);

void BM_MakeDib256_Photograph(benchmark::State& state) {
  const platform::Surface picture = Photograph(640, 480);
  for (auto _ : state) benchmark::DoNotOptimize(shell::MakeDib256(picture));
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_MakeDib256_Photograph)->Unit(benchmark::kMillisecond);

}  // namespace
