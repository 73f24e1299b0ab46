/*
 * Checks the BMP writer and reader against each other and against damaged input. Valid blocks come
 * from BuildDib; the refusal tests alter a few bytes of a good file or header and expect DecodeBmp
 * or DibToSurface to return nothing or an empty surface. The fixture gives the tests that write
 * files a scratch directory.
 */
#include "shell/image/bmp_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace shell {
namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the fields without the project's own little-endian helpers, so a mistake in those cannot
// hide itself. The top byte is widened first, since shifting it by 24 as an int could reach the
// sign bit.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test runs as a process of its own, several at once: the process id
    // keeps their scratch directories apart.
    dir_ = std::filesystem::temp_directory_path() / ("bmp_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(BmpFileTest, FileIsTheHeaderThenTheBlockByteForByte) {
  // Of 24 rows, 21 belong to the icon bar, so the picture has 3. Its rows take 4 bytes each, which
  // makes a block of 104 + 12 = 116 bytes and a file of 130.
  platform::Surface client(5, 24);
  client.SetPixel({4, 23}, platform::Rgb(0, 255, 255));
  const Dib dib = BuildDib(client);
  const auto path = dir_ / "plot.bmp";
  ASSERT_EQ(WriteBmpFile(path.string(), dib), BmpWriteResult::kOk);
  const std::vector<std::uint8_t> file = ReadAll(path);
  ASSERT_EQ(file.size(), 14 + dib.block.size());
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(Le32(file, 2), file.size());
  EXPECT_EQ(Le32(file, 6), 0u);  // both reserved words
  EXPECT_EQ(Le32(file, 10), 118u);
  EXPECT_TRUE(std::equal(dib.block.begin(), dib.block.end(), file.begin() + 14));

  const auto picture = DecodeBmp(file);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Width(), 5);
  EXPECT_EQ(picture->Height(), 3);
  // Client row 23 is picture row 23 - 21 = 2, in the last column.
  EXPECT_EQ(picture->GetPixel({4, 2}), platform::Rgb(0, 255, 255));
}

TEST_F(BmpFileTest, AFileThatCannotBeCreatedIsReported) {
  // The parent directory does not exist, so fopen fails.
  EXPECT_EQ(WriteBmpFile((dir_ / "missing" / "plot.bmp").string(), BuildDib(platform::Surface(4, 30))),
            BmpWriteResult::kOpenFailed);
  // On Linux this device opens normally but refuses writes for lack of space. The few bytes here
  // may sit in the stdio buffer, so the error can come as late as fclose.
  EXPECT_EQ(WriteBmpFile("/dev/full", BuildDib(platform::Surface(4, 30))), BmpWriteResult::kWriteFailed);
}

TEST(DecodeBmp, RefusesWhatIsNotASixteenColourBitmap) {
  const Dib dib = BuildDib(platform::Surface(4, 30));
  const auto header = BmpFileHeader(dib);
  std::vector<std::uint8_t> good(header.begin(), header.end());
  good.insert(good.end(), dib.block.begin(), dib.block.end());
  // Proves the baseline decodes, so that each refusal below is due to the one byte changed.
  ASSERT_TRUE(DecodeBmp(good).has_value());

  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
  // Offsets written as 14 + n are field n of the info header, past the file header. Offset 10 is
  // the low byte of the pixel offset, 118 in a good file.
  constexpr Case kCases[] = {
      {"not BM", 0, 'X'},
      {"8 bits per pixel", 14 + 14, 8},
      {"compressed", 14 + 16, 2},
      {"another pixel offset", 10, 54},
  };
  for (const Case& c : kCases) {
    std::vector<std::uint8_t> bad = good;
    bad[c.offset] = c.value;
    EXPECT_FALSE(DecodeBmp(bad).has_value()) << c.what;
  }
  // Four pixels fill 2 bytes of a 4-byte row, so the byte cut off is only padding, yet the file is
  // refused.
  const std::vector<std::uint8_t> truncated(good.begin(), good.end() - 1);
  EXPECT_FALSE(DecodeBmp(truncated).has_value()) << "truncated rows";
  EXPECT_FALSE(DecodeBmp(std::vector<std::uint8_t>(good.begin(), good.begin() + 20)).has_value()) << "short";
}

// Sizes whose row stride or image size would wrap in 32 bits, or that claim
// far more pixels than the file holds, are refused before anything is
// allocated.
TEST(DecodeBmp, RefusesSizesTheFileCannotHold) {
  // 118 bytes: width 0x3FFFFFFF, height 1, 4 bits per pixel, pixel offset 118;
  // the stride of that width wrapped to 0 in 32 bits.
  std::vector<std::uint8_t> reproducer = {0x42, 0x4d, 0, 0, 0, 0, 0, 0, 0, 0, 0x76, 0, 0, 0, 0x28, 0, 0, 0,
                                          0xff, 0xff, 0xff, 0x3f, 0x01, 0, 0, 0, 0x01, 0, 0x04, 0};
  // 118 bytes end just where the rows would begin, so no picture of positive size can fit.
  reproducer.resize(118, 0);
  EXPECT_FALSE(DecodeBmp(reproducer).has_value()) << "the 118-byte reproducer";

  struct Case {
    const char* what;
    std::uint32_t width, height;
  };
  // At width 0x40000001, 4 bits per pixel come to 2^32 + 4 bits, which 32-bit arithmetic would cut
  // to 4 and so to a 4-byte stride. 0x10000 squared is 2^32 pixels, which would wrap to 0.
  // 0xFFFFFFFF reads back as -1.
  constexpr Case kCases[] = {
      {"widest", 0x7FFFFFFF, 1},
      {"stride wraps to 4", 0x40000001, 1},
      {"tallest", 1, 0x7FFFFFFF},
      {"both large", 0x10000, 0x10000},
      {"negative width", 0xFFFFFFFF, 1},
      {"negative height", 4, 0xFFFFFFFF},
  };
  for (const Case& c : kCases) {
    std::vector<std::uint8_t> file = reproducer;
    // Width and height are fields 4 and 8 of the info header, at 14 + 4 = 18 and 14 + 8 = 22 in
    // the file.
    for (int i = 0; i < 4; ++i) {
      file[18 + i] = static_cast<std::uint8_t>(c.width >> (8 * i));
      file[22 + i] = static_cast<std::uint8_t>(c.height >> (8 * i));
    }
    EXPECT_FALSE(DecodeBmp(file).has_value()) << c.what;
  }
}

// A block that holds every byte its rows need is still refused beyond the
// pixel limit.
TEST(DibToSurface, RefusesPicturesBeyondThePixelLimit) {
  // Starts from a valid 1 x 1 block, grows it to the full size of the rows and then patches width
  // and height. The header and byte count are thus right, and only the pixel limit can cause a
  // refusal.
  const auto block_for = [](std::int32_t width, std::int32_t height) {
    Dib dib = BuildDib(platform::Surface(1, 1), 0);
    dib.block.resize(kDibRowsOffset + DibStride(width) * static_cast<std::uint64_t>(height));
    for (int i = 0; i < 4; ++i) {
      dib.block[4 + i] = static_cast<std::uint8_t>(width >> (8 * i));
      dib.block[8 + i] = static_cast<std::uint8_t>(height >> (8 * i));
    }
    return dib;
  };
  EXPECT_EQ(DibToSurface(block_for(640, 459)).Width(), 640);
  // 8193 * 8192 = 67117056 is one column of 8192 pixels over the limit of 67108864.
  EXPECT_EQ(DibToSurface(block_for(8193, 8192)).Width(), 0);
}

}  // namespace
}  // namespace shell
