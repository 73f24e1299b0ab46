/*
 * Sends a small bitmap through the application clipboard and back, and checks that text is not
 * taken for one. Both tests use the one clipboard of the process, so each first puts it into a
 * known state.
 */
#include "shell/platform/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

TEST(ClipboardTest, BitmapRoundTripKeepsEveryPixelOfItsOwnCopy) {
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(IsClipboardBitmapAvailable());
  EXPECT_FALSE(GetClipboardBitmap().has_value());

  // Six different colours for 3 by 2 pixels, so swapped rows, columns or colour channels show in
  // the comparison.
  std::vector<std::uint32_t> pixels = {kBlack, kWhite, Rgb(255, 0, 0),
                                       Rgb(0, 128, 0), Rgb(1, 2, 3), Rgb(192, 192, 192)};
  const std::vector<std::uint32_t> original = pixels;
  PutClipboardBitmap({3, 2, pixels.data()});
  pixels.assign(pixels.size(), kBlack);  // the clipboard holds its own copy

  EXPECT_TRUE(IsClipboardBitmapAvailable());
  const std::optional<ClipboardImage> got = GetClipboardBitmap();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->width, 3);
  EXPECT_EQ(got->height, 2);
  EXPECT_EQ(got->pixels, original);
}

TEST(ClipboardTest, TextIsNotABitmap) {
  QGuiApplication::clipboard()->setText("Au 79");
  EXPECT_FALSE(IsClipboardBitmapAvailable());
  EXPECT_FALSE(GetClipboardBitmap().has_value());
}

}  // namespace
}  // namespace platform
