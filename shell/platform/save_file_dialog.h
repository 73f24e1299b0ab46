// The common save-file dialog: one filter, a title, a default extension, a
// name buffer limit and the classic checks before a name is accepted.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Window;

// Extended error: the chosen path does not fit the program's name buffer.
constexpr int kFileNameBufferTooSmall = 0x3003;

struct SaveFileRequest {
  const Window* owner = nullptr;
  std::string filter_description;  // "Bitmaps (*.bmp)"
  std::string filter_pattern;      // "*.bmp"; several patterns separated by ';'
  // Characters of the program's name buffer, terminating zero included.
  int name_buffer_size = 512;
  std::string title;
  // Added, after a dot, to a name typed without an extension ("BMP").
  std::string default_extension;
  bool path_must_exist = false;  // a name in a folder that does not exist is refused
  bool hide_read_only = false;   // the dialog never offers a read-only choice
  bool overwrite_prompt = false;  // a Yes/No question before an existing file is chosen
};

struct SaveFileResult {
  bool ok = false;
  std::string path;        // absolute, when ok
  int extended_error = 0;  // 0 when the user cancelled
};

// Modal over `owner` (or parentless). Cancel gives ok false and error 0.
SaveFileResult GetSaveFileName(const SaveFileRequest& request);

namespace automation {

// The next save dialog is not shown: it takes `path` as if typed and
// confirmed, and answers the overwrite question with `replace_existing`.
// Answers queue up, one per dialog.
void AnswerNextSaveDialog(std::string path, bool replace_existing = true);
void CancelNextSaveDialog();

struct SaveDialogRecord {
  SaveFileRequest request;
  bool answered = false;          // false: shown, or cancelled under automation
  bool asked_to_replace = false;  // the overwrite question came up
};
// Every save dialog opened since the last reset. Once automation has started,
// a dialog with no answer queued is cancelled instead of shown.
const std::vector<SaveDialogRecord>& SaveDialogsOpened();
// Drops queued answers and records.
void ResetSaveDialogs();

}  // namespace automation
}  // namespace platform
