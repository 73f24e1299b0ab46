/*
 * Checks the 16-colour image made from a client area: the mapping of pixels to the standard
 * palette, the sizes in the header, the packing of the rows and the header check with its error
 * message. BuildDib, called with the surface alone, leaves out the top 21 rows, so the expected
 * heights and the pixels placed by the tests all count from y = 21.
 */
#include "shell/image/dib.h"

#include <gtest/gtest.h>

#include "shell/image/standard_palette.h"
#include "shell/platform/automation.h"

namespace shell {
namespace {

using platform::Rgb;

TEST(StandardPalette, PixelsMapToTheNearestStandardColour) {
  struct Case {
    platform::Colour colour;
    int index;
  };
  // The two dark reds straddle the midpoint between entries 1 (128) and 9 (255): 200 is 55 from
  // 255 and 72 from 128, while 190 is 65 and 62 away.
  constexpr Case kCases[] = {
      {Rgb(0, 0, 0), 0},          {Rgb(255, 255, 255), 15}, {Rgb(255, 0, 0), 9},
      {Rgb(128, 0, 0), 1},        {Rgb(200, 0, 0), 9},      {Rgb(190, 0, 0), 1},
      {Rgb(0, 0, 255), 12},       {Rgb(192, 192, 192), 7},  {Rgb(128, 128, 128), 8},
      {Rgb(160, 160, 160), 7},  // halfway between the greys: the lower index
      {Rgb(250, 250, 10), 11},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(NearestStandardColour(c.colour), c.index) << std::hex << c.colour;
  }
}

TEST(Dib, LayoutFollowsTheClientSize) {
  struct Case {
    int width, height;
    std::int32_t rows;
    std::uint32_t stride;
  };
  // Rows are the height less 21, but not below 0. The stride is 4 bits per pixel rounded up to 4
  // bytes, so 9 pixels take 36 bits, stored as 64, which is 8 bytes.
  constexpr Case kCases[] = {
      {640, 480, 459, 320},
      {1, 22, 1, 4},
      {9, 30, 9, 8},  // 36 bits round up to two words
      {8, 21, 0, 4},  // nothing below the icon bar
      {8, 5, 0, 4},
  };
  for (const Case& c : kCases) {
    const Dib dib = BuildDib(platform::Surface(c.width, c.height));
    const DibInfo info = dib.Info();
    EXPECT_EQ(info.header_size, 40u) << c.width << "x" << c.height;
    EXPECT_EQ(info.width, c.width) << c.width << "x" << c.height;
    EXPECT_EQ(info.height, c.rows) << c.width << "x" << c.height;
    EXPECT_EQ(info.planes, 1) << c.width << "x" << c.height;
    EXPECT_EQ(info.bit_count, 4) << c.width << "x" << c.height;
    EXPECT_EQ(DibStride(c.width), c.stride) << c.width << "x" << c.height;
    EXPECT_EQ(info.image_size, c.stride * static_cast<std::uint32_t>(c.rows)) << c.width << "x" << c.height;
    EXPECT_EQ(info.colours_used, 0u) << c.width << "x" << c.height;
    // 104 is the 40-byte header plus 16 colour entries of 4 bytes.
    EXPECT_EQ(dib.block.size(), 104 + info.image_size) << c.width << "x" << c.height;
  }
}

TEST(Dib, RowsAreBottomFirstTwoPixelsPerByte) {
  platform::Surface client(4, 23);
  client.SetPixel({0, 21}, Rgb(255, 0, 0));    // top plot row
  client.SetPixel({1, 21}, Rgb(0, 0, 128));
  client.SetPixel({3, 22}, Rgb(0, 0, 0));      // bottom row
  client.SetPixel({0, 0}, Rgb(0, 0, 0));       // under the icon bar: not taken
  const Dib dib = BuildDib(client);
  const std::uint8_t* rows = dib.block.data() + kDibRowsOffset;
  EXPECT_EQ(rows[0], 0xFF);  // bottom row first
  EXPECT_EQ(rows[1], 0xF0);
  // The left pixel takes the high half of the byte: red is entry 9 and dark blue entry 4, giving
  // 0x94. Four pixels fill two bytes, padded to 4, so the top row starts at byte 4.
  EXPECT_EQ(rows[4], 0x94);
  EXPECT_EQ(rows[5], 0xFF);
  // The colour table lists blue, green, red, reserved.
  const std::uint8_t* red_entry = dib.block.data() + kInfoHeaderSize + 4 * 9;
  EXPECT_EQ(red_entry[0], 0);
  EXPECT_EQ(red_entry[1], 0);
  EXPECT_EQ(red_entry[2], 255);
  EXPECT_EQ(red_entry[3], 0);

  const platform::Surface back = DibToSurface(dib);
  ASSERT_EQ(back.Width(), 4);
  ASSERT_EQ(back.Height(), 2);
  // Client row 21 has become row 0, as the rows under the bar are not in the image.
  EXPECT_EQ(back.GetPixel({0, 0}), Rgb(255, 0, 0));
  EXPECT_EQ(back.GetPixel({1, 0}), Rgb(0, 0, 128));
  EXPECT_EQ(back.GetPixel({3, 1}), Rgb(0, 0, 0));
  EXPECT_EQ(back.GetPixel({2, 1}), Rgb(255, 255, 255));
}

TEST(Dib, CheckDibHeaderFillsTheCountsOrRefusesAForeignHeader) {
  platform::automation::Start();
  // Clears earlier message boxes, so that the counts below are this test's own.
  platform::automation::Reset();
  Dib dib = BuildDib(platform::Surface(10, 31));
  ASSERT_TRUE(CheckDibHeader(nullptr, dib));
  // BuildDib leaves this count at 0; the check fills it in.
  EXPECT_EQ(dib.Info().colours_used, 16u);
  EXPECT_EQ(dib.Info().image_size, 80u);
  EXPECT_TRUE(platform::automation::MessageBoxes().empty());

  // Changes the low byte of the header size, which was 40.
  dib.block[0] = 12;
  EXPECT_FALSE(CheckDibHeader(nullptr, dib));
  ASSERT_EQ(platform::automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::automation::MessageBoxes()[0].text, "Error: Illegal structure size.found in info header");
  EXPECT_EQ(platform::automation::MessageBoxes()[0].caption, "File Error");
  platform::automation::Reset();
}

}  // namespace
}  // namespace shell
