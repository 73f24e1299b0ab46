/*
 * Builds icon files from one 32 x 32 picture in both colour depths and checks them twice: field by
 * field at fixed byte offsets, and through outside programs that list and unpack the files. The
 * second test writes to a directory of its own under the system's temporary one and needs
 * `icotool` and `convert` on the path.
 */
#include "shell/image/icon_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "shell/image/dib256.h"
#include "shell/files/replace_file.h"

namespace shell {
namespace {

using platform::Rgb;

std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Reads four bytes, low byte first. The top byte is widened to unsigned before the shift, since
  // a value of 128 or more shifted by 24 does not fit an int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::string Output(const std::string& command) {
  // Error output is merged into the text, so a failing command shows up in the comparison.
  std::FILE* out = ::popen((command + " 2>&1").c_str(), "r");
  if (out == nullptr) return {};
  std::string text;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  ::pclose(out);
  return text;
}

platform::Surface Picture() {
  platform::Surface picture(32, 32, Rgb(255, 255, 255));
  picture.Fill({0, 0, 16, 16}, Rgb(255, 0, 0));
  picture.Fill({16, 16, 32, 32}, Rgb(0, 0, 128));
  return picture;
}

TEST(IconFile, HeaderSizesAndColourCountOfBothKinds) {
  struct Case {
    bool colours_256;
    std::size_t file_size;
    std::uint8_t colour_count;
    std::uint32_t image_bytes, image_size;
    int bits;
  };
  // The 16-colour size is 22 bytes of icon headers, 40 of image header, 64 of colour table, 512 of
  // pixels and 128 of mask, 766 in all. The image bytes leave out the first 22; the image size
  // counts pixels and mask, 512 + 128 = 640.
  constexpr Case kCases[] = {
      {false, 766, 16, 744, 640, 4},
      {true, 2238, 255, 2216, 1152, 8},
  };
  for (const Case& c : kCases) {
    // The 0 keeps all 32 rows; the default would drop the top 21.
    const Dib dib = c.colours_256 ? MakeDib256(Picture()) : BuildDib(Picture(), 0);
    const auto file = IconFileBytes(dib);
    ASSERT_TRUE(file.has_value()) << c.bits;
    const std::vector<std::uint8_t>& b = *file;
    ASSERT_EQ(b.size(), c.file_size) << c.bits;
    EXPECT_EQ(b[2], 1) << c.bits;
    EXPECT_EQ(b[4], 1) << c.bits;
    EXPECT_EQ(b[6], 32) << c.bits;
    EXPECT_EQ(b[7], 32) << c.bits;
    EXPECT_EQ(b[8], c.colour_count) << c.bits;
    EXPECT_EQ(Get32(b, 14), c.image_bytes) << c.bits;
    EXPECT_EQ(Get32(b, 18), 22u) << c.bits;
    EXPECT_EQ(Get32(b, 22), 40u) << c.bits;
    // The image header's height covers the picture and its mask, 32 + 32.
    EXPECT_EQ(Get32(b, 30), 64u) << c.bits;
    EXPECT_EQ(b[36], c.bits) << c.bits;
    EXPECT_EQ(Get32(b, 42), c.image_size) << c.bits;
    // One mask bit per pixel, 4 bytes for each of 32 rows; zero bits leave the pixels opaque.
    for (std::size_t i = b.size() - 128; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << "mask byte " << i;
  }
  EXPECT_FALSE(IconFileBytes(MakeDib256(platform::Surface(31, 32))).has_value());
}

// icoutils reads both kinds as 32 x 32 icons of their depth.
TEST(IconFile, IcotoolListsBothKinds) {
  const auto dir = std::filesystem::temp_directory_path() / "icon_file_test";
  std::filesystem::create_directories(dir);
  const std::string p16 = (dir / "sixteen.ico").string();
  const std::string p256 = (dir / "many.ico").string();
  ASSERT_EQ(ReplaceFile(p16, *IconFileBytes(BuildDib(Picture(), 0))), ReplaceFileResult::kOk);
  ASSERT_EQ(ReplaceFile(p256, *IconFileBytes(MakeDib256(Picture()))), ReplaceFileResult::kOk);
  EXPECT_NE(Output("icotool -l " + p16).find("--width=32 --height=32 --bit-depth=4"), std::string::npos)
      << Output("icotool -l " + p16);
  EXPECT_NE(Output("icotool -l " + p256).find("--width=32 --height=32 --bit-depth=8"), std::string::npos)
      << Output("icotool -l " + p256);
  // The pixels come out as they went in.
  const std::string png = (dir / "many.png").string();
  Output("icotool -x -o " + png + " " + p256);
  // One point in the red square and one in the blue, both opaque.
  EXPECT_EQ(Output("convert " + png + " -format '%[pixel:p{2,2}] %[pixel:p{20,20}]' info:"),
            "srgba(255,0,0,1) srgba(0,0,128,1)");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace shell
