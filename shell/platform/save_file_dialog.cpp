#include "shell/platform/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <deque>
#include <utility>

#include "shell/platform/automation.h"
#include "shell/platform/internal/native.h"

namespace platform {
namespace {

struct Answer {
  bool cancel = false;
  std::string path;
  bool replace_existing = true;
};

struct Automation {
  std::deque<Answer> answers;
  std::vector<automation::SaveDialogRecord> records;
};

Automation& TheAutomation() {
  static Automation automation;
  return automation;
}

// The classic dialog matched its patterns without regard to case, so "*.bmp"
// must also list "PLOT.BMP" on a case-sensitive file system.
QString CaselessPattern(const QString& pattern) {
  QString caseless;
  for (const QChar c : pattern) {
    if (c.isLetter()) {
      caseless += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
    } else {
      caseless += c;
    }
  }
  return caseless;
}

// Qt's filter syntax, "text (patterns)". The dialog hides the patterns part,
// so the program's own description is what the user reads.
QString QtNameFilter(const SaveFileRequest& request) {
  QStringList patterns;
  for (const QString& pattern :
       QString::fromStdString(request.filter_pattern).split(';', Qt::SkipEmptyParts)) {
    patterns << CaselessPattern(pattern.trimmed());
  }
  const QString description = request.filter_description.empty()
                                  ? QString::fromStdString(request.filter_pattern)
                                  : QString::fromStdString(request.filter_description);
  return QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
}

// The absolute path a typed name stands for: the default extension is added
// when the name has none.
QString CompletedPath(const SaveFileRequest& request, const QString& typed) {
  QString path = QFileInfo(typed).absoluteFilePath();
  if (!request.default_extension.empty() && !QFileInfo(path).fileName().contains('.')) {
    path += '.' + QString::fromStdString(request.default_extension);
  }
  return path;
}

bool FolderMissing(const SaveFileRequest& request, const QString& path) {
  return request.path_must_exist && !QFileInfo(path).absoluteDir().exists();
}

bool MustAskToReplace(const SaveFileRequest& request, const QString& path) {
  return request.overwrite_prompt && QFileInfo::exists(path);
}

QString MissingFolderWarning(const QString& path) {
  return QStringLiteral("%1\nThe folder does not exist.\nCheck the path and try again.")
      .arg(QDir::toNativeSeparators(path));
}

QString ReplaceQuestion(const QString& path) {
  return QStringLiteral("%1 already exists.\nDo you want to replace it?")
      .arg(QDir::toNativeSeparators(path));
}

// The name handed back through the program's buffer, which must hold it and
// its terminating zero.
SaveFileResult Chosen(const SaveFileRequest& request, const QString& path) {
  std::string name = path.toStdString();
  if (static_cast<int>(name.size()) + 1 > request.name_buffer_size) {
    return {.ok = false, .path = {}, .extended_error = kFileNameBufferTooSmall};
  }
  return {.ok = true, .path = std::move(name), .extended_error = 0};
}

// Checks a name before the dialog closes on it, as the classic dialog did:
// a refused name leaves the dialog open for another try.
class SaveDialog : public QFileDialog {
 public:
  SaveDialog(const SaveFileRequest& request, QWidget* parent)
      : QFileDialog(parent, QString::fromStdString(request.title)), request_(request) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(QtNameFilter(request));
  }

  const QString& chosen_path() const { return chosen_path_; }
  bool asked_to_replace() const { return asked_to_replace_; }

  void accept() override {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return;
    const QFileInfo typed(files.first());
    if (typed.isDir()) {
      setDirectory(typed.absoluteFilePath());
      return;
    }
    const QString path = CompletedPath(request_, typed.filePath());
    if (FolderMissing(request_, path)) {
      QMessageBox::warning(this, windowTitle(), MissingFolderWarning(path));
      return;
    }
    if (MustAskToReplace(request_, path)) {
      asked_to_replace_ = true;
      if (QMessageBox::warning(this, windowTitle(), ReplaceQuestion(path),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) != QMessageBox::Yes) {
        return;
      }
    }
    chosen_path_ = path;
    QDialog::accept();
  }

 private:
  const SaveFileRequest& request_;
  QString chosen_path_;
  bool asked_to_replace_ = false;
};

// An automated answer stands for the user typing the name and confirming; a
// name the real dialog would refuse ends it as cancelled, since nobody is
// there to type another.
SaveFileResult Answered(const SaveFileRequest& request, const Answer& answer,
                        automation::SaveDialogRecord& record) {
  if (answer.cancel) return {};
  const QString path = CompletedPath(request, QString::fromStdString(answer.path));
  if (FolderMissing(request, path)) return {};
  if (MustAskToReplace(request, path)) {
    record.asked_to_replace = true;
    if (!answer.replace_existing) return {};
  }
  return Chosen(request, path);
}

}  // namespace

SaveFileResult GetSaveFileName(const SaveFileRequest& request) {
  Automation& automation = TheAutomation();
  automation.records.push_back(
      {.request = request, .answered = false, .asked_to_replace = false});
  if (!automation.answers.empty()) {
    const Answer answer = std::move(automation.answers.front());
    automation.answers.pop_front();
    automation.records.back().answered = true;
    return Answered(request, answer, automation.records.back());
  }
  // Under automation nobody is there to answer: the dialog is cancelled.
  if (automation::Active()) return {};
  SaveDialog dialog(request, internal::NativeWidget(request.owner));
  const bool accepted = dialog.exec() == QDialog::Accepted;
  automation.records.back().asked_to_replace = dialog.asked_to_replace();
  if (!accepted) return {};
  return Chosen(request, dialog.chosen_path());
}

namespace automation {

void AnswerNextSaveDialog(std::string path, bool replace_existing) {
  TheAutomation().answers.push_back(
      {.cancel = false, .path = std::move(path), .replace_existing = replace_existing});
}

void CancelNextSaveDialog() {
  TheAutomation().answers.push_back({.cancel = true, .path = {}, .replace_existing = false});
}

const std::vector<SaveDialogRecord>& SaveDialogsOpened() { return TheAutomation().records; }

void ResetSaveDialogs() { TheAutomation() = {}; }

}  // namespace automation
}  // namespace platform
