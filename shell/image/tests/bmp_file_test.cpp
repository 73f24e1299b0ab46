#include "shell/image/bmp_file.h"

#include <gtest/gtest.h>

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

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("bmp_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(BmpFileTest, FileIsTheHeaderThenTheBlockByteForByte) {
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
  EXPECT_EQ(picture->GetPixel({4, 2}), platform::Rgb(0, 255, 255));
}

TEST_F(BmpFileTest, AFileThatCannotBeCreatedIsReported) {
  EXPECT_EQ(WriteBmpFile((dir_ / "missing" / "plot.bmp").string(), BuildDib(platform::Surface(4, 30))),
            BmpWriteResult::kOpenFailed);
  EXPECT_EQ(WriteBmpFile("/dev/full", BuildDib(platform::Surface(4, 30))), BmpWriteResult::kWriteFailed);
}

TEST(DecodeBmp, RefusesWhatIsNotASixteenColourBitmap) {
  const Dib dib = BuildDib(platform::Surface(4, 30));
  const auto header = BmpFileHeader(dib);
  std::vector<std::uint8_t> good(header.begin(), header.end());
  good.insert(good.end(), dib.block.begin(), dib.block.end());
  ASSERT_TRUE(DecodeBmp(good).has_value());

  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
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
  const std::vector<std::uint8_t> truncated(good.begin(), good.end() - 1);
  EXPECT_FALSE(DecodeBmp(truncated).has_value()) << "truncated rows";
  EXPECT_FALSE(DecodeBmp(std::vector<std::uint8_t>(good.begin(), good.begin() + 20)).has_value()) << "short";
}

}  // namespace
}  // namespace shell
