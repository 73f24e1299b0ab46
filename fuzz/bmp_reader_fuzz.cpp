// The BMP reader and the device-independent blocks (4 and 8 bits): a picture
// read back has the size its header gives and only colours of its own table,
// and the picture written again in the standard colours reads back unchanged.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/image/bmp_file.h"
#include "shell/image/standard_palette.h"

namespace {

void CheckPicture(const shell::Dib& dib, const platform::Surface& picture) {
  const shell::DibInfo info = dib.Info();
  FUZZ_CHECK(picture.Width() == info.width && picture.Height() == info.height);
  FUZZ_CHECK(static_cast<std::uint64_t>(info.width) * static_cast<std::uint64_t>(info.height) <=
             shell::kMaxDibPixels);
  // 16 or 256 entries, before the rows.
  std::vector<platform::Colour> table;
  for (std::size_t at = shell::kInfoHeaderSize; at < dib.RowsOffset(); at += 4) {
    const std::uint8_t* entry = dib.block.data() + at;
    table.push_back(platform::Rgb(entry[2], entry[1], entry[0]));
  }
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      FUZZ_CHECK(std::find(table.begin(), table.end(), picture.GetPixel({x, y})) != table.end());
}

void CheckRoundTrip(const platform::Surface& picture) {
  platform::Surface standard(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      standard.SetPixel({x, y}, shell::kStandardPalette[shell::NearestStandardColour(picture.GetPixel({x, y}))]);
  const shell::Dib written = shell::BuildDib(standard, 0);
  const auto header = shell::BmpFileHeader(written);
  std::vector<std::uint8_t> file(header.begin(), header.end());
  file.insert(file.end(), written.block.begin(), written.block.end());
  const std::optional<platform::Surface> back = shell::DecodeBmp(file);
  FUZZ_CHECK(back.has_value());
  FUZZ_CHECK(back->Width() == standard.Width() && back->Height() == standard.Height());
  for (int y = 0; y < standard.Height(); ++y)
    for (int x = 0; x < standard.Width(); ++x) FUZZ_CHECK(back->GetPixel({x, y}) == standard.GetPixel({x, y}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  // As a file.
  if (const std::optional<platform::Surface> picture = shell::DecodeBmp(bytes)) {
    shell::Dib dib;
    dib.block.assign(bytes.begin() + shell::kBmpFileHeaderSize, bytes.end());
    CheckPicture(dib, *picture);
    CheckRoundTrip(*picture);
  }
  // As a block, as Print turns one into a picture.
  shell::Dib block;
  block.block.assign(bytes.begin(), bytes.end());
  const platform::Surface picture = shell::DibToSurface(block);
  if (picture.Width() > 0) CheckPicture(block, picture);
  return 0;
}
