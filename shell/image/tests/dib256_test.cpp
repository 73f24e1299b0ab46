/*
 * Turns small surfaces into 8-bit images and compares them with bytes worked out by hand. The
 * palette and its nearest-entry search are checked first, then the block MakeDib256 builds on
 * them, then the BMP file written from such a block. The block is read back through DibToSurface,
 * the file by ImageMagick, so the last test needs `identify` on the path.
 */
#include "shell/image/dib256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/image/bmp_file.h"
#include "shell/image/fixed_palette.h"

namespace shell {
namespace {

using platform::Rgb;

TEST(FixedPalette, HoldsTheReservedColoursAndTheGrid) {
  struct Case {
    int index;
    platform::Colour colour;
  };
  // Seven levels from 63 to 255 in steps of 32 make the grid, so red moves the index by 1, green
  // by 7 and blue by 49. From entry 205, five steps of green and five of red give 205 + 35 + 5 =
  // 245.
  constexpr Case kCases[] = {
      // The reserved colours of both ends.
      {0, Rgb(0, 0, 0)}, {7, Rgb(192, 192, 192)}, {8, Rgb(192, 220, 192)}, {9, Rgb(166, 202, 240)},
      {246, Rgb(255, 251, 240)}, {247, Rgb(160, 160, 164)}, {248, Rgb(128, 128, 128)}, {249, Rgb(255, 0, 0)},
      {255, Rgb(255, 255, 255)},
      // The fixed greens and browns.
      {10, Rgb(155, 104, 24)}, {13, Rgb(49, 83, 33)}, {143, Rgb(90, 69, 35)}, {146, Rgb(207, 148, 35)},
      // The grid: red fastest, then green, then blue.
      {147, Rgb(223, 223, 127)}, {148, Rgb(255, 223, 127)}, {149, Rgb(63, 255, 127)}, {155, Rgb(255, 255, 127)},
      {156, Rgb(63, 63, 159)}, {204, Rgb(255, 255, 159)}, {205, Rgb(63, 63, 191)}, {245, Rgb(223, 223, 191)},
  };
  for (const Case& c : kCases) EXPECT_EQ(FixedPalette256()[c.index], c.colour) << "entry " << c.index;
}

TEST(FixedPalette, TrueColoursMapToTheNearestEntry) {
  struct Case {
    platform::Colour colour;
    int index;
  };
  // The last four are near misses: (224, 222, 128) is one unit per channel from entry 147.
  constexpr Case kCases[] = {
      {Rgb(0, 0, 0), 0},         {Rgb(255, 255, 255), 255}, {Rgb(255, 0, 0), 249}, {Rgb(128, 128, 128), 248},
      {Rgb(250, 5, 3), 249},     {Rgb(224, 222, 128), 147}, {Rgb(64, 64, 190), 205}, {Rgb(1, 1, 129), 4},
  };
  for (const Case& c : kCases) EXPECT_EQ(NearestFixedColour(c.colour), c.index) << std::hex << c.colour;
}

TEST(Dib256, HeaderTableAndBottomUpRows) {
  platform::Surface picture(3, 2, Rgb(255, 255, 255));
  picture.SetPixel({0, 0}, Rgb(255, 0, 0));  // top left
  picture.SetPixel({2, 1}, Rgb(0, 0, 128));  // bottom right
  const Dib dib = MakeDib256(picture);
  const DibInfo info = dib.Info();
  EXPECT_EQ(info.header_size, 40u);
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.height, 2);
  EXPECT_EQ(info.bit_count, 8);
  EXPECT_EQ(info.image_size, 8u);  // rows of 3 bytes padded to 4
  // The header's 40 bytes plus 256 table entries of 4 bytes.
  EXPECT_EQ(dib.RowsOffset(), 1064u);
  ASSERT_EQ(dib.block.size(), 1064u + 8u);
  // Entry 249 stored blue, green, red, 0.
  EXPECT_EQ(dib.block[40 + 4 * 249 + 2], 255);
  EXPECT_EQ(dib.block[40 + 4 * 249 + 0], 0);
  const std::uint8_t* rows = dib.block.data() + 1064;
  EXPECT_EQ(rows[0], 255);  // the bottom row first
  EXPECT_EQ(rows[2], 4);
  // Byte 3 pads the bottom row, so the top row starts at 4.
  EXPECT_EQ(rows[4], 249);
  // The picture the image stands for, colours snapped to the palette.
  const platform::Surface back = DibToSurface(dib);
  EXPECT_EQ(back.GetPixel({0, 0}), Rgb(255, 0, 0));
  EXPECT_EQ(back.GetPixel({2, 1}), Rgb(0, 0, 128));
}

TEST(Dib256, BmpFileHasThe256ColourOffsetsAndReadsBackWithImageMagick) {
  platform::Surface picture(40, 30, Rgb(0, 128, 0));
  picture.Fill({5, 5, 20, 20}, Rgb(255, 255, 0));
  Dib dib = MakeDib256(picture);
  ASSERT_TRUE(CompleteDibHeader(dib));
  EXPECT_EQ(dib.Info().colours_used, 256u);
  const auto header = BmpFileHeader(dib);
  // Stored low byte first; two bytes are enough for 1078, which is 14 bytes of file header plus
  // the 1064 before the rows.
  const std::uint32_t offset = header[10] | header[11] << 8;
  EXPECT_EQ(offset, 1078u);
  const std::string path = (std::filesystem::temp_directory_path() / "dib256_test.bmp").string();
  ASSERT_EQ(WriteBmpFile(path, dib), BmpWriteResult::kOk);
  // Rows of 40 bytes are already a multiple of 4, so no padding is added.
  EXPECT_EQ(std::filesystem::file_size(path), 14u + 1064u + 40u * 30u);
  // An independent reader: ImageMagick sees a 256-colour palette image.
  const std::string command = "identify -format '%w %h %[type] %k' " + path + " 2>&1";
  std::FILE* out = ::popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[256] = {};
  const std::size_t n = std::fread(line, 1, sizeof line - 1, out);
  ::pclose(out);
  // The 2 counts the distinct colours in use, not the 256 table entries.
  EXPECT_EQ(std::string(line, n), "40 30 Palette 2");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace shell
