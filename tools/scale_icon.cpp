// Makes a desktop icon of a program's own icon picture: the BMP scaled to a
// square of SIZE pixels and written as PNG. Every output pixel is the mean of
// an 8 x 8 grid of samples over the picture, so that whole multiples stay
// crisp and other sizes blend only along the picture's edges. Run by the
// build.
//
//   scale_icon ICON.bmp SIZE OUT.png
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "shell/image/bmp_file.h"
#include "shell/platform/surface.h"

namespace {

using platform::Surface;

constexpr int kSamples = 8;

Surface Scaled(const Surface& picture, int size) {
  Surface out(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int sum[3] = {0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const int px = (x * kSamples + sx) * picture.Width() / (size * kSamples);
          const int py = (y * kSamples + sy) * picture.Height() / (size * kSamples);
          const platform::Colour c = picture.GetPixel({px, py});
          sum[0] += (c >> 16) & 0xFF;
          sum[1] += (c >> 8) & 0xFF;
          sum[2] += c & 0xFF;
        }
      }
      constexpr int n = kSamples * kSamples;
      out.SetPixel({x, y}, platform::Rgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: scale_icon ICON.bmp SIZE OUT.png\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::optional<Surface> picture = shell::DecodeBmp(bytes);
  if (!picture || picture->Width() == 0 || picture->Height() == 0) {
    std::fprintf(stderr, "scale_icon: %s is no readable bitmap\n", argv[1]);
    return 1;
  }
  if (!Scaled(*picture, std::atoi(argv[2])).SavePng(argv[3])) {
    std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
