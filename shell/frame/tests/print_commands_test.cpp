// Print and Print Zoom.
#include <functional>

#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/dialog.h"
#include "shell/platform/printing.h"

namespace shell::testing {
namespace {



TEST_P(FrameSuite, PrintSendsOnePageNamedAfterTheSimulator) {
  StartFrame();
  SetClientSize(640, 480);
  DrawStripes(40);
  const auto pdf = dir_ / "plot.pdf";
  // Paper size and resolution are given here because the layout depends on them: 200 x 297 mm
  // leaves enough height for a 640 x 480 client.
  automation::AnswerNextPrintDialog({.pdf_path = pdf.string(), .paper_width_mm = 200, .paper_height_mm = 297,
                                     .dots_per_inch = 300});
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), kPrintCommand));
  EXPECT_TRUE(automation::MessageBoxes().empty());
  ASSERT_EQ(automation::PrintJobsEnded().size(), 1u);
  // The suite runs once for each of its parameters, so the expected name comes from the
  // description in use rather than from a literal.
  EXPECT_EQ(automation::PrintJobsEnded()[0].document_name, description().print_job_name);
  EXPECT_EQ(automation::PrintJobsEnded()[0].pages, 1);
  EXPECT_TRUE(automation::PrintJobsEnded()[0].completed);
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
  // A flag left set after printing would keep the window from being repainted later.
  EXPECT_FALSE(frame_->repaint_suppressed);
}

TEST_P(FrameSuite, AWindowTooTallForThePageIsNotPrinted) {
  StartFrame();
  SetClientSize(640, 480);
  DrawStripes(40);
  // Paper 40 mm high is about 472 dots at 300 dpi. Four fifths of the 200 mm width is about 1890
  // dots, and at the window's proportions that needs well over 1300 dots of height, so the page
  // cannot hold it.
  automation::AnswerNextPrintDialog({.pdf_path = (dir_ / "plot.pdf").string(), .paper_width_mm = 200,
                                     .paper_height_mm = 40, .dots_per_inch = 300});
  automation::ChooseMenuItem(frame_->window(), kPrintCommand);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Too large screen ratio Y/X.");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Warning");
  EXPECT_EQ(automation::MessageBoxes()[0].style.icon, platform::MessageIcon::kWarning);
  EXPECT_TRUE(automation::PrintJobsEnded().empty());
}

TEST_P(FrameSuite, PrinterSetupShowsTheSetupForm) {
  StartFrame();
  automation::ChooseMenuItem(frame_->window(), kPrinterSetupCommand);
  ASSERT_EQ(automation::PrintDialogsOpened().size(), 1u);
  EXPECT_EQ(automation::PrintDialogsOpened()[0].form, automation::PrintForm::kSetup);
  EXPECT_FALSE(frame_->repaint_suppressed);
}

TEST_P(FrameSuite, ZoomDialogClampsScrollingAndRefusesTypedValuesOutOfTheLimits) {
  // The control ids differ between descriptions, so the script takes them from the one in use.
  const PrintZoomControls& ids = description().print_zoom_controls;
  const int kScrollBar = ids.scroll_bar, kEdit = ids.edit, kOk = ids.ok, kCancel = ids.cancel;
  using Action = std::function<void(automation::DialogDriver&)>;
  // This and the helpers below return a handler that runs later, from the table. They capture by
  // value because their own parameters are gone by then.
  const auto scroll = [kScrollBar](platform::ScrollAction action, int position = 0) {
    return [=](automation::DialogDriver& d) { d.Scroll(kScrollBar, action, position); };
  };
  const auto type = [kEdit](const char* text) { return [=](automation::DialogDriver& d) { d.Type(kEdit, text); }; };
  const auto click = [](int id) { return [=](automation::DialogDriver& d) { d.Click(id); }; };
  const Action close = [](automation::DialogDriver& d) { d.CloseFromSystemMenu(); };
  struct Case {
    const char* what;
    int start;
    Action change;
    const char* shown;  // the edit field after the change
    Action end;
    int zoom;
    bool warned;
  };
  // The rows fix the steps and limits: a page is 10, a line is 1, and the range is 20 to 100.
  // Scrolling stops at the limit, so 95 + 10 shows 100 and 25 - 10 shows 20. Typed text is left as
  // it is until OK: 150 stays in the field, then brings the warning and the earlier 80. Cancel
  // drops it without a warning.
  const Case kCases[] = {
      {"page right from 95", 95, scroll(platform::ScrollAction::kPageRight), "100", click(kOk), 100, false},
      {"line left at 20", 20, scroll(platform::ScrollAction::kLineLeft), "20", click(kOk), 20, false},
      {"page left from 25", 25, scroll(platform::ScrollAction::kPageLeft), "20", click(kOk), 20, false},
      {"line right from 50", 50, scroll(platform::ScrollAction::kLineRight), "51", click(kOk), 51, false},
      {"thumb to 57", 100, scroll(platform::ScrollAction::kThumbPosition, 57), "57", click(kOk), 57, false},
      {"typed 45", 80, type("45"), "45", click(kOk), 45, false},
      {"typed 150", 80, type("150"), "150", click(kOk), 80, true},
      {"typed 5", 80, type("5"), "5", click(kOk), 80, true},
      {"cancelled", 80, scroll(platform::ScrollAction::kPageRight), "90", click(kCancel), 80, false},
      {"typed 150, cancelled", 80, type("150"), "150", click(kCancel), 80, false},
      {"closed from the system menu", 80, scroll(platform::ScrollAction::kPageLeft), "70", close, 80, false},
  };
  StartFrame();
  for (const Case& c : kCases) {
    // Dialogs and messages are counted for each case, so the records of the previous one must go.
    automation::Reset();
    frame_->print_zoom = c.start;
    // Capturing c by reference is fine because the handler runs inside ChooseMenuItem, within the
    // same turn of the loop.
    automation::OnDialog("PRINTZOOM_DLG", [&](automation::DialogDriver& d) {
      EXPECT_EQ(d.Text(kEdit), std::to_string(c.start)) << c.what;
      c.change(d);
      // Read before the dialog ends, since the stored zoom alone would not show whether the field
      // followed the scroll bar.
      EXPECT_EQ(d.Text(kEdit), c.shown) << c.what;
      c.end(d);
    });
    automation::ChooseMenuItem(frame_->window(), kPrintZoomCommand);
    ASSERT_EQ(automation::Dialogs().size(), 1u) << c.what;
    // Without this check, a handler that never ran would take its expectations with it unnoticed.
    EXPECT_TRUE(automation::Dialogs()[0].scripted) << c.what;
    EXPECT_EQ(frame_->print_zoom, c.zoom) << c.what;
    EXPECT_EQ(automation::MessageBoxes().size(), c.warned ? 1u : 0u) << c.what;
    // The count above is not a fatal check, so the list may still be empty here and must be tested
    // before its first element is read.
    if (c.warned && !automation::MessageBoxes().empty()) {
      EXPECT_EQ(automation::MessageBoxes()[0].text,
                "Zoom out factor was out of the limits\nso that the previous value has been set.");
      EXPECT_EQ(automation::MessageBoxes()[0].caption, "Warning");
    }
  }
}

TEST_P(FrameSuite, AZoomDialogThatCannotBeCreatedSaysSo) {
  StartFrame();
  automation::FailNextDialog("PRINTZOOM_DLG");
  automation::ChooseMenuItem(frame_->window(), kPrintZoomCommand);
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Unable to display dialog");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "System Error");
  EXPECT_EQ(automation::MessageBoxes()[0].style.modality, platform::Modality::kSystem);
  // The zoom keeps its starting value of 100 when the dialog never opened.
  EXPECT_EQ(frame_->print_zoom, 100);
}

}  // namespace
}  // namespace shell::testing
