// SNAPIMG's exports: Copy, Paste, Save As BMP and icons, Print, and the
// window check before them.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "capture/tests/snapimg_fixture.h"
#include "shell/platform/printing.h"
#include "shell/platform/save_file_dialog.h"
#include "shell/platform/system_metrics.h"

namespace snapimg::testing {
namespace {

namespace fs = std::filesystem;
using platform::Rgb;

// Reads the whole file unchanged. A file that cannot be opened gives an empty vector, so a missing
// export fails at the size check.
std::vector<std::uint8_t> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Starts SNAPIMG in English for each test, with no image yet. The tests bring their pictures in
// through the clipboard.
class SnapImgExportTest : public SnapImgTest {
 protected:
  void SetUp() override {
    SnapImgTest::SetUp();
    SetCodePage("437");
    Start();
  }

  // Moves the window so that it hangs over the screen's right edge.
  void HangOverTheRightEdge() {
    const platform::Rect w = program_->window().WindowRect();
    const int screen = platform::GetSystemMetrics(platform::SystemMetric::kCxScreen);
    // Keeps the window's size and leaves only a strip of 20 pixels on the screen, if the window is
    // wider than that.
    program_->window().MoveTo({screen - 20, w.top, screen - 20 + w.Width(), w.bottom});
    platform::ProcessPendingEvents();
  }
};

TEST_F(SnapImgExportTest, CopyThenPasteGivesTheSameImageBack) {
  platform::Surface picture(150, 100, Rgb(0, 128, 0));
  picture.Fill({10, 20, 60, 70}, Rgb(255, 255, 0));
  PasteSurface(picture);
  EXPECT_EQ(program_->state.image_source, kPasted);
  // The pasted image went back on the clipboard.
  std::optional<platform::ClipboardImage> back = platform::GetClipboardBitmap();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 150);
  EXPECT_EQ(back->height, 100);
  // Puts another bitmap in the way, so that the 150x100 image read next can only come from the
  // Copy command.
  platform::PutClipboardBitmap(platform::Surface(5, 5).View());
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kCopyCommand));
  back = platform::GetClipboardBitmap();
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->width, 150);
  ASSERT_EQ(back->height, 100);
  // Pixels are stored row by row from the top: 25 * 150 + 15 is pixel (15, 25), inside the yellow
  // rectangle. Index 0 is in the green around it.
  EXPECT_EQ(back->pixels[25 * 150 + 15], Rgb(255, 255, 0));
  EXPECT_EQ(back->pixels[0], Rgb(0, 128, 0));
  // Pasting it again shows it as it was.
  PasteSurface(platform::Surface(back->View()));
  // Has the window painted now, since the next line reads what it shows.
  program_->window().Update();
  EXPECT_EQ(program_->window().ClientSurface().GetPixel({15, 25}), Rgb(255, 255, 0));
  EXPECT_TRUE(automation::MessageBoxes().empty());
}

TEST_F(SnapImgExportTest, APasteTooLargeForTheScreenKeepsThePreviousImage) {
  PastePicture(60, 40);
  // Ten pixels wider than the screen, so no position of the window could hold it.
  PastePicture(platform::GetSystemMetrics(platform::SystemMetric::kCxScreen) + 10, 50);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Set the BMP Window inside the screen!");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Warning");
  EXPECT_EQ(program_->state.image->Width(), 60);
  // The refusal must also leave resizing switched on, or the image that was kept would no longer
  // follow the window.
  EXPECT_FALSE(program_->state.resizing_suspended);
}

TEST_F(SnapImgExportTest, SaveAsBmpWrites256ColoursAtTheDisplayedSize) {
  PastePicture(200, 100, Rgb(255, 0, 0));
  const fs::path path = dir_ / "shot.bmp";
  automation::AnswerNextSaveDialog(path.string());
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kSaveBmpCommand));
  const std::vector<std::uint8_t> file = Bytes(path);
  // A file header of 14 bytes, then 40 of info header and 256 palette entries of 4 bytes, which
  // make 1064, then one byte for each pixel. Rows of 200 bytes are already a multiple of 4 and
  // need no padding.
  ASSERT_EQ(file.size(), 14u + 1064u + 200u * 100u);
  // The offset of the pixel data, low byte first: 14 + 1064 = 1078. Its two upper bytes are not
  // looked at.
  EXPECT_EQ(file[10] | file[11] << 8, 1078);
  EXPECT_EQ(file[14 + 14], 8);     // bits per pixel
  // The sixth pixel of the first stored row, away from the black pixel that PastePicture sets in
  // the corner.
  EXPECT_EQ(file[1078 + 5], 249);  // red is palette entry 249
  const platform::SaveFileRequest& request = automation::SaveDialogsOpened().back().request;
  EXPECT_EQ(request.filter_description, "Bitmaps (*.bmp)");
  EXPECT_EQ(request.title, "Select Bitmap File");
  EXPECT_EQ(request.default_extension, "BMP");
  // Cancelled: nothing written, nothing said.
  fs::remove(path);
  // The file of the first save was removed above, so that its return would show that a cancelled
  // dialog had still written.
  automation::CancelNextSaveDialog();
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kSaveBmpCommand));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(automation::MessageBoxes().empty());
}

TEST_F(SnapImgExportTest, IconsOfBothKindsHaveTheirSizesAndColourCount) {
  struct Case {
    platform::Colour colour;
    int command;
    std::size_t size;
    int colour_count;
  };
  // Both sizes include 22 bytes of icon headers, 40 of bitmap header and a mask of 128. With 16
  // colours the palette takes 64 and the pixels 512, which gives 766; with 256 they take 1024
  // each, which gives 2238. The red of 10 is no standard level and so calls for the second kind.
  const Case kCases[] = {
      {Rgb(0, 128, 128), kSaveIcon16Command, 766, 16},
      {Rgb(10, 128, 128), kSaveIcon256Command, 2238, 255},
  };
  for (const Case& c : kCases) {
    PastePicture(32, 32, c.colour);
    const fs::path path = dir_ / ("icon" + std::to_string(c.size) + ".ico");
    automation::AnswerNextSaveDialog(path.string());
    ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), c.command)) << c.size;
    const std::vector<std::uint8_t> file = Bytes(path);
    ASSERT_EQ(file.size(), c.size);
    // Byte 8 is the colour count of the first directory entry. One byte cannot hold 256, and the
    // file is expected to say 255.
    EXPECT_EQ(file[8], c.colour_count);
    EXPECT_EQ(automation::SaveDialogsOpened().back().request.title, "Select Icon File");
    EXPECT_EQ(automation::SaveDialogsOpened().back().request.default_extension, "ICO");
  }
  // No temporary file is left, nor one of the old fixed name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
  EXPECT_FALSE(fs::exists("_temp_.tmp"));
}

TEST_F(SnapImgExportTest, AnIconThatCannotTakeItsPlaceIsReportedAndNothingIsLost) {
  PastePicture(32, 32, Rgb(0, 128, 128));
  const fs::path taken = dir_ / "taken.ico";
  // A directory already has the chosen name, so the icon cannot be put there, whatever rights the
  // user running the test has.
  fs::create_directories(taken);
  automation::AnswerNextSaveDialog(taken.string());
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kSaveIcon16Command));
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Unable to write to file.");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Write Error");
  EXPECT_TRUE(fs::is_directory(taken));
  // Only config and the directory itself: the failed save left no file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(SnapImgExportTest, EveryExportRefusesAWindowOffTheScreen) {
  PastePicture(32, 32, Rgb(0, 128, 128));
  HangOverTheRightEdge();
  for (int command : {kCopyCommand, kSaveBmpCommand, kSaveIcon16Command, kPrintCommand}) {
    // Clears the records of the command before, so that the single message box belongs to this
    // one.
    automation::Reset();
    program_->window().SendCommand(command);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << command;
    EXPECT_EQ(automation::MessageBoxes()[0].text, "Set the BMP Window inside the screen!");
    EXPECT_EQ(automation::MessageBoxes()[0].style.icon, platform::MessageIcon::kStop);
    // No dialog was opened either, so the window's position is checked before the user is asked
    // for a file or a printer.
    EXPECT_TRUE(automation::SaveDialogsOpened().empty()) << command;
    EXPECT_TRUE(automation::PrintDialogsOpened().empty()) << command;
  }
  // In Japanese.
  automation::Reset();
  // Switched in the running program: the text is chosen when the message is shown, not at the
  // start.
  program_->state.japanese_ui = true;
  program_->window().SendCommand(kCopyCommand);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "ウィンドをスクリーンの中に置いてください!");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "警告");
}

TEST_F(SnapImgExportTest, PrintsAsTheBitmapJobOrSaysWhyNot) {
  PastePicture(200, 100);
  // The answer has to be waiting before the command is chosen, because the print dialog opens and
  // closes within it.
  automation::AnswerNextPrintDialog({.pdf_path = (dir_ / "print.pdf").string()});
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kPrintCommand));
  ASSERT_EQ(automation::PrintJobsEnded().size(), 1u);
  EXPECT_EQ(automation::PrintJobsEnded()[0].document_name, "Bitmap");
  EXPECT_TRUE(automation::PrintJobsEnded()[0].completed);
  EXPECT_TRUE(fs::exists(dir_ / "print.pdf"));
  // Taller than the page allows (A4 portrait), in Japanese.
  PastePicture(120, 400);
  program_->state.japanese_ui = true;
  automation::AnswerNextPrintDialog({.pdf_path = (dir_ / "tall.pdf").string()});
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kPrintCommand));
  EXPECT_EQ(automation::MessageBoxes().back().text, "ウィンドの縦横比が大きすぎます.");
  EXPECT_EQ(automation::MessageBoxes().back().caption, "警告");
  // Still the one job from before: the refused picture did not add a second.
  EXPECT_EQ(automation::PrintJobsEnded().size(), 1u);
}

TEST_F(SnapImgExportTest, PrintZoomDialogInJapaneseRefusesAFactorOutOfLimits) {
  program_->state.japanese_ui = true;
  // 113 is the edit field and 114 the OK button, as in kPrintZoomControls.
  automation::OnDialog("PRINTZOOM_DLG_J", [](automation::DialogDriver& d) {
    EXPECT_EQ(d.Text(113), "100");
    d.Type(113, "150");
    d.Click(114);
  });
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kPrintZoomCommand));
  // The refused 150 leaves the factor at its former value. The 55 below is within the limits and
  // is taken.
  EXPECT_EQ(program_->state.print_zoom, 100);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "ズーム係数が範囲外です.\n前の値にセットします.");
  automation::OnDialog("PRINTZOOM_DLG_J", [](automation::DialogDriver& d) {
    d.Type(113, "55");
    d.Click(114);
  });
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kPrintZoomCommand));
  EXPECT_EQ(program_->state.print_zoom, 55);
  // Makes the next opening of this dialog fail, to reach the message shown in its place.
  automation::FailNextDialog("PRINTZOOM_DLG_J");
  program_->window().SendCommand(kPrintZoomCommand);
  EXPECT_EQ(automation::MessageBoxes().back().text, "ダイアログを表示できません.");
}

}  // namespace
}  // namespace snapimg::testing
