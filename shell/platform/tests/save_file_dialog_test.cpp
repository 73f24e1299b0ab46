/*
 * Checks what GetSaveFileName makes of a typed name: it adds the default extension, tests the
 * folder, asks about overwriting and measures the result against the caller's buffer. Most tests
 * queue an answer in automation before the call and then read the result and the record of the
 * dialog. Two stop automation and drive the real Qt dialog from a timer, because the call blocks
 * until the dialog closes. A plain refusal or cancel leaves extended_error at 0; a buffer that is
 * too small sets it.
 */
#include "shell/platform/save_file_dialog.h"

#include "shell/platform/automation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace platform {
namespace {

// The request that the tests start from; those that vary a field change their own copy.
SaveFileRequest BitmapRequest() {
  return {.owner = nullptr,
          .filter_description = "Bitmaps (*.bmp)",
          .filter_pattern = "*.bmp",
          .name_buffer_size = 512,
          .title = "Select Bitmap File",
          .default_extension = "BMP",
          .path_must_exist = true,
          .hide_read_only = true,
          .overwrite_prompt = true};
}

// Clears queued answers and records on both sides of a test. It doesn't start or stop automation,
// so tests that depend on that do it themselves.
class SaveFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::ResetSaveDialogs();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override { automation::ResetSaveDialogs(); }

  std::string InFolder(const std::string& name) const {
    return folder_.path().toStdString() + "/" + name;
  }
  // The content doesn't matter, just that the file exists once the temporary stream has closed.
  void CreateFile(const std::string& name) const { std::ofstream(InFolder(name)) << "x"; }

  QTemporaryDir folder_;
};

TEST_F(SaveFileDialogTest, CancelGivesNoNameAndNoErrorAndRecordsTheCall) {
  automation::CancelNextSaveDialog();
  const SaveFileResult result = GetSaveFileName(BitmapRequest());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.path, "");
  EXPECT_EQ(result.extended_error, 0);

  ASSERT_EQ(automation::SaveDialogsOpened().size(), 1u);
  const SaveFileRequest& asked = automation::SaveDialogsOpened()[0].request;
  EXPECT_EQ(asked.title, "Select Bitmap File");
  EXPECT_EQ(asked.filter_description, "Bitmaps (*.bmp)");
  EXPECT_EQ(asked.filter_pattern, "*.bmp");
  EXPECT_EQ(asked.default_extension, "BMP");
}

TEST_F(SaveFileDialogTest, DefaultExtensionIsAddedOnlyToANameWithoutOne) {
  // The base request demands an existing folder, so without this the last case would be refused
  // before its extension could be checked.
  std::filesystem::create_directory(InFolder("run.1"));
  struct Case {
    const char* typed;
    const char* chosen;
  };
  // The extension is added as the request spells it, so "plot" becomes "plot.BMP" and not
  // "plot.bmp".
  const Case cases[] = {
      {"plot", "plot.BMP"},
      {"plot.bmp", "plot.bmp"},
      {"plot.txt", "plot.txt"},      // another extension is kept
      {"my.plot", "my.plot"},        // any dot counts as an extension
      {"run.1/plot", "run.1/plot.BMP"},  // a dot in the folder does not
  };
  for (const Case& c : cases) {
    automation::AnswerNextSaveDialog(InFolder(c.typed));
    const SaveFileResult result = GetSaveFileName(BitmapRequest());
    EXPECT_TRUE(result.ok) << c.typed;
    EXPECT_EQ(result.path, InFolder(c.chosen)) << c.typed;
  }
}

TEST_F(SaveFileDialogTest, OverwriteQuestionDecidesForAnExistingFile) {
  // The cases type "old" without an extension, so the question arises only if the extension is
  // added before the file is looked for.
  CreateFile("old.BMP");
  struct Case {
    const char* typed;
    bool prompt;
    bool replace;
    bool asked;
    bool ok;
  };
  const Case cases[] = {
      {"old", true, true, true, true},
      {"old", true, false, true, false},
      {"old", false, false, false, true},  // no prompt asked for
      {"new", true, false, false, true},   // nothing to replace
  };
  for (const Case& c : cases) {
    // Keeps entry 0 below the record of this pass and not of the first.
    automation::ResetSaveDialogs();
    SaveFileRequest request = BitmapRequest();
    request.overwrite_prompt = c.prompt;
    automation::AnswerNextSaveDialog(InFolder(c.typed), c.replace);
    const SaveFileResult result = GetSaveFileName(request);
    const std::string label = std::string(c.typed) + (c.prompt ? " prompt" : "") +
                              (c.replace ? " replace" : "");
    EXPECT_EQ(result.ok, c.ok) << label;
    EXPECT_EQ(result.extended_error, 0) << label;
    EXPECT_EQ(automation::SaveDialogsOpened().at(0).asked_to_replace, c.asked) << label;
  }
}

TEST_F(SaveFileDialogTest, NameInAMissingFolderIsRefusedOnlyWhenThePathMustExist) {
  for (const bool must_exist : {true, false}) {
    SaveFileRequest request = BitmapRequest();
    request.path_must_exist = must_exist;
    automation::AnswerNextSaveDialog(InFolder("missing/plot"));
    const SaveFileResult result = GetSaveFileName(request);
    EXPECT_EQ(result.ok, !must_exist) << "path_must_exist " << must_exist;
    EXPECT_EQ(result.extended_error, 0) << "path_must_exist " << must_exist;
  }
}

TEST_F(SaveFileDialogTest, PathMustFitTheNameBufferWithItsTerminatingZero) {
  const std::string path = InFolder("plot.BMP");
  SaveFileRequest request = BitmapRequest();

  // One byte short: the path fits but its terminating zero doesn't. A path of 20 bytes needs a
  // buffer of 21.
  request.name_buffer_size = static_cast<int>(path.size());
  automation::AnswerNextSaveDialog(path);
  const SaveFileResult too_small = GetSaveFileName(request);
  EXPECT_FALSE(too_small.ok);
  EXPECT_EQ(too_small.extended_error, kFileNameBufferTooSmall);

  request.name_buffer_size = static_cast<int>(path.size()) + 1;
  automation::AnswerNextSaveDialog(path);
  EXPECT_TRUE(GetSaveFileName(request).ok);
}

// Acts on the real dialog once it is open and modal.
void WhenDialogOpens(std::function<void(QFileDialog&)> act) {
  // Has to be called before the dialog is opened. The timer ticks in the dialog's event loop and
  // passes over ticks until a file dialog is the active modal widget. `act` is captured by value
  // because this function has returned by then, and the timer stops before acting so that it acts
  // once.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*dialog);
    }
  });
  timer->start(10);
}


TEST_F(SaveFileDialogTest, ShownDialogAddsTheDefaultExtensionToATypedName) {
  automation::Stop();
  WhenDialogOpens([this](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Select Bitmap File");
    dialog.selectFile(QString::fromStdString(InFolder("plot")));
    // Invoked by name because QFileDialog declares accept() protected.
    QMetaObject::invokeMethod(&dialog, "accept");  // our check runs, as on a click
  });
  const SaveFileResult result = GetSaveFileName(BitmapRequest());
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.path, InFolder("plot.BMP"));
}

TEST_F(SaveFileDialogTest, ShownDialogCancelledGivesNoError) {
  automation::Stop();
  // reject() is public in QDialog, so it can be called directly.
  WhenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
  const SaveFileResult result = GetSaveFileName(BitmapRequest());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.extended_error, 0);
}

TEST_F(SaveFileDialogTest, UnderAutomationAnUnansweredDialogIsCancelledNotShown) {
  automation::Start();
  // Serves one dialog. The second call finds nothing queued and is cancelled at once, where a real
  // dialog would wait for a user.
  automation::AnswerNextSaveDialog(InFolder("plot"));
  EXPECT_TRUE(GetSaveFileName(BitmapRequest()).ok);
  const SaveFileResult unanswered = GetSaveFileName(BitmapRequest());
  EXPECT_FALSE(unanswered.ok);
  EXPECT_EQ(unanswered.extended_error, 0);

  ASSERT_EQ(automation::SaveDialogsOpened().size(), 2u);
  EXPECT_TRUE(automation::SaveDialogsOpened()[0].answered);
  EXPECT_FALSE(automation::SaveDialogsOpened()[1].answered);
}

}  // namespace
}  // namespace platform
