// Printing: the print and print-setup forms of the common dialogs, kept in a
// print record the program owns, and the printer device the print form
// returns, with its page figures, document, pages and image stretching.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/platform/geometry.h"

namespace platform {

class Window;

// What the classic device-capability query answers for a printer: its
// printable area and resolution.
struct PrinterMetrics {
  int width_mm = 0, height_mm = 0;          // HORZSIZE, VERTSIZE
  int width_pixels = 0, height_pixels = 0;  // HORZRES, VERTRES
  int dots_per_inch_x = 0, dots_per_inch_y = 0;  // LOGPIXELSX, LOGPIXELSY
};

// A printer ready for one print job. Coordinates are device pixels from the
// top-left corner of the printable area. Destroying a device in the middle
// of a document abandons the job.
class PrinterDevice {
 public:
  ~PrinterDevice();
  PrinterDevice(const PrinterDevice&) = delete;
  PrinterDevice& operator=(const PrinterDevice&) = delete;

  PrinterMetrics Metrics() const;

  // Each returns false when the printer refuses or the call is out of order
  // (a page outside a document, a document inside another).
  bool StartDoc(std::string_view document_name);
  bool StartPage();
  bool EndPage();
  bool EndDoc();

  // Draws the whole of `image` into `destination` on the current page,
  // stretched with nearest-neighbour sampling: rows and columns are dropped
  // or repeated, never blended.
  bool StretchImage(const Rect& destination, const ImageView& image);

 private:
  friend class PrintSetup;
  struct Job;
  explicit PrinterDevice(std::unique_ptr<Job> job);
  std::unique_ptr<Job> job_;
};

// The program's print record: the printer and paper chosen in the dialogs,
// kept from one use to the next. It starts with the system's default printer,
// or printing to a PDF file when none is installed.
class PrintSetup {
 public:
  PrintSetup();
  ~PrintSetup();
  PrintSetup(const PrintSetup&) = delete;
  PrintSetup& operator=(const PrintSetup&) = delete;

  // The setup form: the user chooses a printer and its paper. False when
  // cancelled, and the previous choice stays.
  bool ShowSetupDialog(const Window* owner);
  // The print form: a device on the chosen printer, or nullptr when cancelled.
  std::unique_ptr<PrinterDevice> ShowPrintDialog(const Window* owner);

 private:
  struct Printer;
  std::shared_ptr<Printer> printer_;
};

namespace automation {

struct PrintDialogAnswer {
  // Empty: confirm the printer already chosen, leaving it as it is.
  std::string pdf_path;
  // The paper, printable to its edges; wider than high is landscape.
  double paper_width_mm = 210, paper_height_mm = 297;
  int dots_per_inch = 1200;
};

// The next print or setup form is not shown: it chooses printing into the
// PDF file of `answer`, or keeps the printer chosen before, and confirms.
// The choice stays in the print record as the user's would. Answers queue
// up, one per form.
void AnswerNextPrintDialog(PrintDialogAnswer answer);
void CancelNextPrintDialog();

enum class PrintForm { kPrint, kSetup };
struct PrintDialogRecord {
  PrintForm form = PrintForm::kPrint;
  const Window* owner = nullptr;
  bool answered = false;  // false: shown, or cancelled under automation
};
struct PrintJobRecord {
  std::string document_name;
  int pages = 0;
  bool completed = false;  // false when the job was abandoned or failed
};
// Every form opened, and every document ended, since the last reset. Once
// automation has started, a form with no answer queued is cancelled instead
// of shown.
const std::vector<PrintDialogRecord>& PrintDialogsOpened();
const std::vector<PrintJobRecord>& PrintJobsEnded();
// Drops queued answers and records.
void ResetPrinting();

}  // namespace automation
}  // namespace platform
