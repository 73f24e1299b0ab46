// Save As, Copy and the repaint from the off-screen image.
#include <fstream>
#include <iterator>

#include "shell/frame/testing/frame_fixture.h"
#include "shell/image/standard_palette.h"
#include "shell/platform/application.h"
#include "shell/platform/clipboard.h"
#include "shell/platform/save_file_dialog.h"

namespace shell::testing {
namespace {


// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector rather than an error, so the tests check the size before they index into the result.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the number from its highest byte down, shifting the earlier bytes up each time: the bytes
// 42 4D at offset 0 give 0x4D first and then 0x4D42. Nothing checks the range, so at + bytes must
// lie within the file.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}


TEST_P(FrameSuite, SaveAsWritesTheSixteenColourBmpOfTheClientBelowTheIconBar) {
  StartFrame();
  SetClientSize(640, 480);
  DrawStripes(40);
  const auto path = dir_ / "plot.bmp";
  // The answer has to be queued before the command is chosen, because the dialog opens and closes
  // while ChooseMenuItem runs.
  automation::AnswerNextSaveDialog(path.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kSaveAsCommand));
  EXPECT_TRUE(automation::MessageBoxes().empty());
  ASSERT_EQ(automation::SaveDialogsOpened().size(), 1u);
  const platform::SaveFileRequest& request = automation::SaveDialogsOpened()[0].request;
  EXPECT_EQ(request.title, "Select Bitmap File");
  EXPECT_EQ(request.filter_description, "Bitmaps (*.bmp)");
  EXPECT_EQ(request.filter_pattern, "*.bmp");
  EXPECT_EQ(request.default_extension, "BMP");
  EXPECT_TRUE(request.overwrite_prompt && request.path_must_exist && request.hide_read_only);

  const std::vector<std::uint8_t> file = ReadAll(path);
  // 640 pixels at 4 bits are 320 bytes, already a multiple of four, so the rows need no padding.
  // The 480 client rows less the icon bar's 21 leave 459.
  constexpr std::uint32_t kStride = 320, kRows = 459;
  // The pixels start after 118 bytes: a 14-byte file header, a 40-byte info header and 16 palette
  // entries of 4 bytes. This assertion is fatal because the reads below index the vector
  // unchecked.
  ASSERT_EQ(file.size(), 118 + kStride * kRows);
  struct Field {
    const char* name;
    std::size_t offset;
    int bytes;
    std::uint32_t value;
  };
  constexpr Field kFields[] = {
      {"type", 0, 2, 0x4D42},        {"file size", 2, 4, 118 + kStride * kRows},
      {"reserved", 6, 4, 0},         {"pixel offset", 10, 4, 118},
      {"header size", 14, 4, 40},    {"width", 18, 4, 640},
      {"height", 22, 4, kRows},      {"planes", 26, 2, 1},
      {"bits per pixel", 28, 2, 4},  {"compression", 30, 4, 0},
      {"image size", 34, 4, kStride * kRows}, {"x resolution", 38, 4, 0},
      {"y resolution", 42, 4, 0},    {"colours used", 46, 4, 16},
      {"colours important", 50, 4, 0},
  };
  for (const Field& f : kFields) EXPECT_EQ(Le(file, f.offset, f.bytes), f.value) << f.name;
  for (int i = 0; i < 16; ++i) {
    const platform::Colour c = kStandardPalette[i];
    // A BMP palette entry is stored as blue, green, red and a zero byte. Read as a little-endian
    // number, blue is therefore the lowest byte and red the third, whatever order platform::Colour
    // uses.
    EXPECT_EQ(Le(file, 54 + 4 * i, 4), static_cast<std::uint32_t>(platform::BlueOf(c) | platform::GreenOf(c) << 8 |
                                                                   platform::RedOf(c) << 16))
        << "colour " << i;
  }
  // Bottom row first: stripe n (40 pixels, 20 bytes) is colour n; the last
  // row of the file is the plot's black top row.
  for (int x = 0; x < 640; x += 2) {
    // One byte holds two pixels, hence the step of 2. Stripes are 40 pixels wide, so both pixels
    // of a byte share a colour and the index is repeated in both halves: x = 80 is stripe 2, which
    // gives 0x22.
    const std::uint8_t two = static_cast<std::uint8_t>((x / 40) * 0x11);
    ASSERT_EQ(file[118 + x / 2], two) << "bottom row, x " << x;
    ASSERT_EQ(file[118 + (kRows - 1) * kStride + x / 2], 0) << "top row, x " << x;
  }
}

// Cancelling must differ from a failure: the dialog counts as opened, but there is no message and
// dir_ stays empty.
TEST_P(FrameSuite, CancelledSaveWritesNothingAndShowsNothing) {
  StartFrame();
  DrawStripes(40);
  automation::CancelNextSaveDialog();
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kSaveAsCommand));
  EXPECT_EQ(automation::SaveDialogsOpened().size(), 1u);
  EXPECT_TRUE(automation::MessageBoxes().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_P(FrameSuite, SaveIntoAMissingFolderReportsTheOpenError) {
  StartFrame();
  DrawStripes(40);
  // On Linux no ordinary file can be created in /proc, whatever the user's rights, so the open
  // fails even when the tests run as root.
  automation::AnswerNextSaveDialog("/proc/no_such_file.bmp");
  automation::ChooseMenuItem(frame_->window(), kSaveAsCommand);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Error: Unable to open file.");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Open Error");
}

TEST_P(FrameSuite, AWindowOutsideTheScreenIsNeitherSavedNorCopiedNorPrinted) {
  StartFrame();
  DrawStripes(40);
  const platform::Rect r = frame_->window().WindowRect();
  // Only the left edge has to leave the screen: the window moves to x = -10 with its width and
  // height kept, so most of a normal window can still be visible and the commands must refuse all
  // the same.
  frame_->window().MoveTo({-10, r.top, -10 + r.Width(), r.bottom});
  platform::ProcessPendingEvents();
  // A 3 x 3 bitmap serves as a marker on the clipboard. If Copy replaced it in spite of the
  // warning, the width checked at the end would no longer be 3.
  platform::PutClipboardBitmap(platform::Surface(3, 3).View());
  // The queued answer would let a save go through, so the empty list of opened dialogs and the
  // empty folder show that the position is checked before the dialog is shown.
  automation::AnswerNextSaveDialog((dir_ / "plot.bmp").string());
  for (const int command : {kSaveAsCommand, kPrintCommand, kCopyCommand}) {
    const int button = ButtonSending(command).id;
    automation::ClickButton(frame_->icon_bar().window(), button);
    ASSERT_FALSE(automation::MessageBoxes().empty()) << button;
    EXPECT_EQ(automation::MessageBoxes().back().text, "Set the Window inside the screen!") << button;
    EXPECT_EQ(automation::MessageBoxes().back().caption, "Warning") << button;
    EXPECT_EQ(automation::MessageBoxes().back().style.icon, platform::MessageIcon::kStop) << button;
  }
  // The loop looks only at the latest message, so the total is needed to show that each of the
  // three commands warned exactly once.
  EXPECT_EQ(automation::MessageBoxes().size(), 3u);
  EXPECT_TRUE(automation::SaveDialogsOpened().empty());
  EXPECT_TRUE(automation::PrintDialogsOpened().empty());
  EXPECT_EQ(platform::GetClipboardBitmap()->width, 3);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_P(FrameSuite, CopyPutsThePlotBelowTheIconBarOnTheClipboard) {
  StartFrame();
  SetClientSize(640, 480);
  DrawStripes(40);
  automation::ClickButton(frame_->icon_bar().window(), ButtonSending(kCopyCommand).id);
  const auto image = platform::GetClipboardBitmap();
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 459);
  EXPECT_EQ(image->pixels[0], platform::kBlack);
  // The last pixel of the last row, x = 639, is in stripe 639 / 40 = 15. As the plot's top row is
  // black, this also shows that the clipboard rows run from top to bottom, unlike those of the
  // file.
  EXPECT_EQ(image->pixels[640 * 458 + 639], kStandardPalette[15]);
}

TEST_P(FrameSuite, AResizedWindowShowsAndSavesThePlotStretched) {
  StartFrame();
  SetClientSize(640, 480);
  DrawStripes(320);  // black on the left half, dark red on the right
  // Nothing is drawn after this resize, so what the window shows must come from the stored plot.
  // Halving the width moves the edge between the stripes from x = 320 to x = 160, which the cases
  // check on both sides.
  SetClientSize(320, 480);
  const platform::Surface& client = frame_->window().ClientSurface();
  struct Case {
    int x;
    platform::Colour colour;
  };
  constexpr Case kCases[] = {{0, kStandardPalette[0]}, {159, kStandardPalette[0]},
                             {160, kStandardPalette[1]}, {319, kStandardPalette[1]}};
  for (const Case& c : kCases) EXPECT_EQ(client.GetPixel({c.x, 300}), c.colour) << c.x;

  automation::AnswerNextSaveDialog((dir_ / "stretched.bmp").string());
  automation::ChooseMenuItem(frame_->window(), kSaveAsCommand);
  const std::vector<std::uint8_t> file = ReadAll(dir_ / "stretched.bmp");
  ASSERT_GE(file.size(), 118u);
  EXPECT_EQ(Le(file, 18, 4), 320u);
  // In the bottom row, stored first, byte 79 holds pixels 158 and 159 and byte 80 holds 160 and
  // 161. The colour therefore changes exactly between the two bytes, as it does on the screen.
  EXPECT_EQ(file[118 + 79], 0x00);
  EXPECT_EQ(file[118 + 80], 0x11);
}

}  // namespace
}  // namespace shell::testing
