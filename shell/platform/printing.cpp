/*
 * Runs the print forms and the print job that follows, on Qt's printer and painter. PrintSetup
 * owns one printer that both forms modify, and a confirmed print form hands that same printer to a
 * new PrinterDevice. The device steps through idle, document and page stages, and each call checks
 * the stage before acting. Forms and finished jobs are logged in one static automation state,
 * which also holds the queued answers that replace a form.
 */
#include "shell/platform/printing.h"

#include <QImage>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "shell/platform/automation.h"
#include "shell/platform/internal/native.h"
#include "shell/platform/internal/qt_image.h"

namespace platform {
namespace {

// The state behind the automation functions: answers are taken from the front of the queue, one
// per form, while the two record lists grow until ResetPrinting.
struct Automation {
  // An empty answer cancels the form.
  std::deque<std::optional<automation::PrintDialogAnswer>> answers;
  std::vector<automation::PrintDialogRecord> forms;
  std::vector<automation::PrintJobRecord> jobs;
};

Automation& TheAutomation() {
  static Automation automation;
  return automation;
}

void ChoosePdf(QPrinter& printer, const automation::PrintDialogAnswer& answer) {
  // The page size is given upright and the orientation turns it. Paper of 297 x 210 mm becomes a
  // 210 x 297 page in landscape; equal sides count as portrait.
  const bool landscape = answer.paper_width_mm > answer.paper_height_mm;
  const QSizeF portrait(std::min(answer.paper_width_mm, answer.paper_height_mm),
                        std::max(answer.paper_width_mm, answer.paper_height_mm));
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(answer.pdf_path));
  printer.setResolution(answer.dots_per_inch);
  printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                    landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
}

// Runs one form of the print dialog on `printer`, or takes the next automated
// answer instead. True when the user confirmed.
bool RunPrintForm(QPrinter& printer, const Window* owner, automation::PrintForm form) {
  Automation& automation = TheAutomation();
  // Logged before any answer is looked for, so a form cancelled under automation leaves a record
  // too, with `answered` still false.
  automation.forms.push_back({.form = form, .owner = owner, .answered = false});
  if (!automation.answers.empty()) {
    const std::optional<automation::PrintDialogAnswer> answer = automation.answers.front();
    automation.answers.pop_front();
    // A queued cancellation also counts as answered; only the return value tells it from a
    // confirmation.
    automation.forms.back().answered = true;
    if (!answer) return false;
    if (!answer->pdf_path.empty()) ChoosePdf(printer, *answer);
    return true;
  }
  // Under automation nobody is there to answer: the form is cancelled.
  if (automation::Active()) return false;
  // The dialog works directly on the caller's printer, which is how a choice lasts until the next
  // form.
  QPrintDialog dialog(&printer, internal::NativeWidget(owner));
  // The programs print one picture on one page: no page ranges, no selection.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  if (form == automation::PrintForm::kSetup) dialog.setWindowTitle(QStringLiteral("Print Setup"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

// Deriving from QPrinter lets the header declare the type without including Qt, and its shared
// pointer still converts to the QPrinter pointer a job holds.
struct PrintSetup::Printer : QPrinter {
  Printer() : QPrinter(QPrinter::HighResolution) {}
};

struct PrinterDevice::Job {
  enum class Stage { kIdle, kDocument, kPage };

  // Declared before the painter so that it is destroyed after it: a painter must not outlive the
  // device it paints on.
  std::shared_ptr<QPrinter> printer;
  QPainter painter;
  Stage stage = Stage::kIdle;
  automation::PrintJobRecord record;

  // Closes the job's books for both EndDoc and the destructor. The record is copied into the log,
  // so it survives the device.
  void End(bool completed) {
    stage = Stage::kIdle;
    record.completed = completed;
    TheAutomation().jobs.push_back(record);
  }
};

PrinterDevice::PrinterDevice(std::unique_ptr<Job> job) : job_(std::move(job)) {}

PrinterDevice::~PrinterDevice() {
  if (job_->stage != Job::Stage::kIdle) {
    // Abort comes before the painter ends, because ending the painter first would finish the
    // document and let it print.
    job_->printer->abort();
    job_->painter.end();
    job_->End(false);
  }
}

PrinterMetrics PrinterDevice::Metrics() const {
  const QPrinter& printer = *job_->printer;
  // The page rectangle is the printable area inside the margins, not the whole sheet. Both sizes
  // are rounded to the nearest integer.
  const QRectF area_mm = printer.pageRect(QPrinter::Millimeter);
  const QRectF area_pixels = printer.pageRect(QPrinter::DevicePixel);
  return {.width_mm = static_cast<int>(std::lround(area_mm.width())),
          .height_mm = static_cast<int>(std::lround(area_mm.height())),
          .width_pixels = static_cast<int>(std::lround(area_pixels.width())),
          .height_pixels = static_cast<int>(std::lround(area_pixels.height())),
          .dots_per_inch_x = printer.logicalDpiX(),
          .dots_per_inch_y = printer.logicalDpiY()};
}

bool PrinterDevice::StartDoc(std::string_view document_name) {
  if (job_->stage != Job::Stage::kIdle) return false;
  job_->printer->setDocName(QString::fromUtf8(document_name.data(),
                                              static_cast<qsizetype>(document_name.size())));
  // Painting on a printer opens its first page at once; StartPage only
  // turns the page for the pages after it.
  if (!job_->painter.begin(job_->printer.get())) return false;
  job_->record = {.document_name = std::string(document_name), .pages = 0, .completed = false};
  job_->stage = Job::Stage::kDocument;
  return true;
}

bool PrinterDevice::StartPage() {
  if (job_->stage != Job::Stage::kDocument) return false;
  // The first page needs no page turn, so three pages call newPage twice. A refused turn leaves
  // the count and the stage as they were.
  if (job_->record.pages > 0 && !job_->printer->newPage()) return false;
  ++job_->record.pages;
  job_->stage = Job::Stage::kPage;
  return true;
}

bool PrinterDevice::EndPage() {
  if (job_->stage != Job::Stage::kPage) return false;
  // Only the stage changes. The paper is turned by the next StartPage, so the last page is not
  // followed by a blank one.
  job_->stage = Job::Stage::kDocument;
  return true;
}

bool PrinterDevice::EndDoc() {
  // A page still open is accepted here: ending the document ends it too.
  if (job_->stage == Job::Stage::kIdle) return false;
  const bool completed = job_->painter.end();
  // The job is logged and the device is idle again even when the painter reports failure; the
  // record then says it was not completed.
  job_->End(completed);
  return completed;
}

bool PrinterDevice::StretchImage(const Rect& destination, const ImageView& image) {
  if (job_->stage != Job::Stage::kPage || image.width <= 0 || image.height <= 0 ||
      image.bits == nullptr) {
    return false;
  }
  // A format without an alpha byte, since ours is 0 where Qt's would be 0xFF.
  const QImage view = internal::QtImageOf(image);
  const QImage picture = view.convertToFormat(QImage::Format_RGB888);
  // Without smoothing, scaling picks the nearest source pixel. The hints are set on each call
  // because beginning to paint resets them.
  job_->painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // A PDF would otherwise carry the picture as a JPEG, blurring a plot's
  // single-pixel lines and shifting its colours.
  job_->painter.setRenderHint(QPainter::LosslessImageRendering, true);
  job_->painter.drawImage(
      QRect(destination.left, destination.top, destination.Width(), destination.Height()),
      picture);
  return true;
}

PrintSetup::PrintSetup() : printer_(std::make_shared<Printer>()) {}

PrintSetup::~PrintSetup() = default;

bool PrintSetup::ShowSetupDialog(const Window* owner) {
  return RunPrintForm(*printer_, owner, automation::PrintForm::kSetup);
}

std::unique_ptr<PrinterDevice> PrintSetup::ShowPrintDialog(const Window* owner) {
  if (!RunPrintForm(*printer_, owner, automation::PrintForm::kPrint)) return nullptr;
  auto job = std::make_unique<PrinterDevice::Job>();
  // The printer is shared, not copied, so the device can outlive the PrintSetup that made it.
  job->printer = printer_;
  return std::unique_ptr<PrinterDevice>(new PrinterDevice(std::move(job)));
}

namespace automation {

void AnswerNextPrintDialog(PrintDialogAnswer answer) {
  TheAutomation().answers.emplace_back(std::move(answer));
}

// An empty answer takes its place in the same queue, so confirmations and cancellations are used
// up in the order they were queued.
void CancelNextPrintDialog() { TheAutomation().answers.emplace_back(std::nullopt); }

const std::vector<PrintDialogRecord>& PrintDialogsOpened() { return TheAutomation().forms; }

const std::vector<PrintJobRecord>& PrintJobsEnded() { return TheAutomation().jobs; }

// Empties the lists in place: references returned earlier by PrintDialogsOpened and PrintJobsEnded
// then show empty lists. Printers already chosen are not touched.
void ResetPrinting() { TheAutomation() = {}; }

}  // namespace automation
}  // namespace platform
