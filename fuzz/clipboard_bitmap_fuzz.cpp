// The clipboard's bitmap: what a program puts on the clipboard comes off it
// pixel for pixel. Runs on the offscreen platform.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/platform/application.h"
#include "shell/platform/clipboard.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: libFuzzer ends the process with exit(), too late for
  // Qt to tear its application down.
  static platform::Application* application = new platform::Application(*argc, *argv);
  (void)application;
  return 0;
}

// The first byte gives the width (1 to 64), the rest the pixels, three bytes
// (red, green, blue) each, in rows of that width: at most 64 rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int width = data[0] % 64 + 1;
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(width);
  const int height = static_cast<int>(std::min<std::size_t>((size - 1) / row_bytes, 64));
  if (height == 0) return 0;
  std::vector<std::uint32_t> pixels;
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    const std::uint8_t* p = data + 1 + 3 * i;
    pixels.push_back(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
  }
  platform::PutClipboardBitmap({width, height, pixels.data()});
  FUZZ_CHECK(platform::IsClipboardBitmapAvailable());
  const std::optional<platform::ClipboardImage> back = platform::GetClipboardBitmap();
  FUZZ_CHECK(back.has_value());
  FUZZ_CHECK(back->width == width && back->height == height);
  FUZZ_CHECK(back->pixels == pixels);
  return 0;
}
