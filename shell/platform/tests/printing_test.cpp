/*
 * Runs the path from a PrintSetup form to a finished PDF: a form hands out a PrinterDevice, which
 * takes StartDoc, StartPage, drawing, EndPage and EndDoc in that order. Answers and cancels are
 * queued in automation before the form is opened, and the forms and jobs are read back from its
 * records afterwards. Both queue and records are shared by the whole process, so they are reset
 * around the tests. Two tests switch automation off or on to compare real dialogs with unanswered
 * ones.
 */
#include "shell/platform/printing.h"

#include "shell/platform/automation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

// Resets the shared print state on both sides of a test, so that an unused answer or an old job
// record can't reach the next one.
class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::ResetPrinting();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override { automation::ResetPrinting(); }

  std::string InFolder(const std::string& name) const {
    return folder_.path().toStdString() + "/" + name;
  }

  // Deletes the folder and the PDFs in it when the fixture is destroyed.
  QTemporaryDir folder_;
};

// Reads in binary so that PDF bytes arrive unchanged. A file that can't be opened gives an empty
// string, which then fails the caller's comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Prints `image` stretched onto `destination` of one page.
bool PrintOnePage(PrinterDevice& device, const Rect& destination, const ImageView& image) {
  // The chain stops at the first call that fails, so true means that the whole document was ended
  // and not just begun.
  return device.StartDoc("M.L. MC Simulation") && device.StartPage() &&
         device.StretchImage(destination, image) && device.EndPage() && device.EndDoc();
}

TEST_F(PrintingTest, PageFiguresFollowPaperAndResolution) {
  // Qt sizes standard paper in whole points (A4 is 595 x 842 pt), so the
  // pixel figures are those of the page the PDF really has.
  struct Case {
    const char* paper;
    double width_mm, height_mm;
    int dpi;
    PrinterMetrics expected;
  };
  // Pixels are points times dpi over 72, rounded to nearest: 595 * 300 / 72 = 2479.2 gives 2479,
  // and 595 * 1200 / 72 = 9916.7 gives 9917. Millimetres are rounded to whole ones as well, so
  // Letter's 215.9 x 279.4 is reported as 216 x 279.
  const Case cases[] = {
      {"A4 300 dpi", 210, 297, 300, {210, 297, 2479, 3508, 300, 300}},
      {"A4 1200 dpi", 210, 297, 1200, {210, 297, 9917, 14033, 1200, 1200}},
      {"A4 landscape", 297, 210, 300, {297, 210, 3508, 2479, 300, 300}},
      {"Letter 600 dpi", 215.9, 279.4, 600, {216, 279, 5100, 6600, 600, 600}},
  };
  for (const Case& c : cases) {
    PrintSetup setup;
    automation::AnswerNextPrintDialog(
        {.pdf_path = InFolder("page.pdf"), .paper_width_mm = c.width_mm,
         .paper_height_mm = c.height_mm, .dots_per_inch = c.dpi});
    const std::unique_ptr<PrinterDevice> device = setup.ShowPrintDialog(nullptr);
    ASSERT_NE(device, nullptr) << c.paper;
    const PrinterMetrics got = device->Metrics();
    EXPECT_EQ(got.width_mm, c.expected.width_mm) << c.paper;
    EXPECT_EQ(got.height_mm, c.expected.height_mm) << c.paper;
    EXPECT_EQ(got.width_pixels, c.expected.width_pixels) << c.paper;
    EXPECT_EQ(got.height_pixels, c.expected.height_pixels) << c.paper;
    EXPECT_EQ(got.dots_per_inch_x, c.expected.dots_per_inch_x) << c.paper;
    EXPECT_EQ(got.dots_per_inch_y, c.expected.dots_per_inch_y) << c.paper;
  }
}

TEST_F(PrintingTest, AnsweredPrintFormPrintsTheStretchedImageIntoAPdf) {
  // Six pixels for the 3 x 2 view below, which holds just a pointer to them, so they have to live
  // until the page is printed.
  const std::vector<std::uint32_t> pixels = {kBlack, kWhite, Rgb(255, 0, 0),
                                             Rgb(0, 0, 255), Rgb(0, 128, 0), kBlack};
  const std::string path = InFolder("plot.pdf");
  PrintSetup setup;
  automation::AnswerNextPrintDialog({.pdf_path = path});
  const std::unique_ptr<PrinterDevice> device = setup.ShowPrintDialog(nullptr);
  ASSERT_NE(device, nullptr);
  // Ends the document too, so the PDF is complete before it is read back.
  ASSERT_TRUE(PrintOnePage(*device, {1000, 1000, 8000, 5000}, {3, 2, pixels.data()}));

  const std::string pdf = ReadFile(path);
  EXPECT_GT(pdf.size(), 500u);
  EXPECT_EQ(pdf.substr(0, 4), "%PDF");
  // The picture goes in at its own size, for the page to stretch it, and
  // exactly: not as a JPEG.
  EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
  EXPECT_NE(pdf.find("/Width 3"), std::string::npos);
  EXPECT_NE(pdf.find("/Height 2"), std::string::npos);
  // DCTDecode is the PDF filter for JPEG data, which would blur the exact colours.
  EXPECT_EQ(pdf.find("/DCTDecode"), std::string::npos);

  ASSERT_EQ(automation::PrintJobsEnded().size(), 1u);
  const automation::PrintJobRecord& job = automation::PrintJobsEnded()[0];
  EXPECT_EQ(job.document_name, "M.L. MC Simulation");
  EXPECT_EQ(job.pages, 1);
  EXPECT_TRUE(job.completed);
  ASSERT_EQ(automation::PrintDialogsOpened().size(), 1u);
  EXPECT_EQ(automation::PrintDialogsOpened()[0].form, automation::PrintForm::kPrint);
}

TEST_F(PrintingTest, SetupChoiceIsKeptForTheNextPrint) {
  PrintSetup setup;
  automation::AnswerNextPrintDialog({.pdf_path = InFolder("setup.pdf"), .dots_per_inch = 300});
  ASSERT_TRUE(setup.ShowSetupDialog(nullptr));
  // A cancel between the setup and the print shows that the earlier choice survives it.
  automation::CancelNextPrintDialog();
  EXPECT_FALSE(setup.ShowSetupDialog(nullptr));  // a cancelled setup changes nothing

  // Names neither a path nor a resolution, so the 300 dpi and setup.pdf checked below can come
  // only from what `setup` kept.
  automation::AnswerNextPrintDialog({});  // OK on the printer already chosen
  const std::unique_ptr<PrinterDevice> device = setup.ShowPrintDialog(nullptr);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->Metrics().dots_per_inch_x, 300);
  const std::uint32_t pixel = kBlack;
  ASSERT_TRUE(PrintOnePage(*device, {0, 0, 10, 10}, {1, 1, &pixel}));
  EXPECT_EQ(ReadFile(InFolder("setup.pdf")).substr(0, 4), "%PDF");

  const std::vector<automation::PrintDialogRecord>& forms = automation::PrintDialogsOpened();
  // The cancelled setup counts as an opened form: setup, setup, print.
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_EQ(forms[0].form, automation::PrintForm::kSetup);
  EXPECT_EQ(forms[2].form, automation::PrintForm::kPrint);
}

TEST_F(PrintingTest, CancelledPrintFormGivesNoDevice) {
  PrintSetup setup;
  automation::CancelNextPrintDialog();
  EXPECT_EQ(setup.ShowPrintDialog(nullptr), nullptr);
}

// Cancels the print dialog once it is open, noting its title.
void CancelWhenOpen(std::string& title) {
  // The form blocks its caller, so this has to be armed first; the zero timer then fires inside
  // the dialog's own event loop. `title` is held by reference and written after this function has
  // returned, so it must outlive the form.
  QTimer::singleShot(0, [&title] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle().toStdString();
    dialog->reject();
  });
}

TEST_F(PrintingTest, ShownFormsCancelledGiveNothing) {
  // With automation stopped the forms really open, and the timer is what closes them.
  automation::Stop();
  PrintSetup setup;
  std::string title;
  CancelWhenOpen(title);
  EXPECT_FALSE(setup.ShowSetupDialog(nullptr));
  EXPECT_EQ(title, "Print Setup");

  CancelWhenOpen(title);
  EXPECT_EQ(setup.ShowPrintDialog(nullptr), nullptr);
  // `title` still holds "Print Setup" from the first form, so this also fails if the second
  // callback never wrote its own title.
  EXPECT_NE(title, "Print Setup");
}

TEST_F(PrintingTest, UnderAutomationAnUnansweredFormIsCancelledNotShown) {
  automation::Start();
  PrintSetup setup;
  EXPECT_FALSE(setup.ShowSetupDialog(nullptr));
  EXPECT_EQ(setup.ShowPrintDialog(nullptr), nullptr);
  // Forms cancelled for want of an answer are recorded all the same, with `answered` left false.
  ASSERT_EQ(automation::PrintDialogsOpened().size(), 2u);
  EXPECT_FALSE(automation::PrintDialogsOpened()[1].answered);
}

TEST_F(PrintingTest, EveryStartPageAfterTheFirstTurnsThePage) {
  const std::string path = InFolder("pages.pdf");
  PrintSetup setup;
  automation::AnswerNextPrintDialog({.pdf_path = path});
  const std::unique_ptr<PrinterDevice> device = setup.ShowPrintDialog(nullptr);
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(device->StartDoc("Bitmap"));
  // Three starts must give three pages and not four: the first StartPage uses the page that the
  // document opens with.
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(device->StartPage()) << "page " << page;
    ASSERT_TRUE(device->EndPage()) << "page " << page;
  }
  ASSERT_TRUE(device->EndDoc());
  EXPECT_NE(ReadFile(path).find("/Count 3"), std::string::npos);
  EXPECT_EQ(automation::PrintJobsEnded().at(0).pages, 3);
}

TEST_F(PrintingTest, CallsOutOfOrderAreRefusedAndAnAbandonedJobIsRecorded) {
  PrintSetup setup;
  automation::AnswerNextPrintDialog({.pdf_path = InFolder("order.pdf")});
  std::unique_ptr<PrinterDevice> device = setup.ShowPrintDialog(nullptr);
  ASSERT_NE(device, nullptr);
  const std::uint32_t pixel = kBlack;
  EXPECT_FALSE(device->StartPage()) << "page before the document";
  EXPECT_FALSE(device->EndDoc()) << "end before the document";
  // The refused calls above must leave the device usable, so a proper start still succeeds after
  // them.
  ASSERT_TRUE(device->StartDoc("Bitmap"));
  EXPECT_FALSE(device->StartDoc("Bitmap")) << "document inside a document";
  EXPECT_FALSE(device->StretchImage({0, 0, 10, 10}, {1, 1, &pixel})) << "drawing off a page";
  EXPECT_FALSE(device->EndPage()) << "end of a page not started";
  ASSERT_TRUE(device->StartPage());
  // Destroys the device in the middle of a page. That closes the job, which is recorded as not
  // completed.
  device.reset();

  ASSERT_EQ(automation::PrintJobsEnded().size(), 1u);
  EXPECT_FALSE(automation::PrintJobsEnded()[0].completed);
}

}  // namespace
}  // namespace platform
