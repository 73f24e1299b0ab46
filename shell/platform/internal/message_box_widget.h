// Inside the platform layer only: the widget of a message box, laid out as
// the user sees it and not yet shown.
#pragma once

#include <QMessageBox>
#include <memory>
#include <string_view>
#include <vector>

#include "shell/platform/message_box.h"

namespace platform::internal {

std::unique_ptr<QMessageBox> MakeMessageBox(const Window* owner, std::string_view text, std::string_view caption,
                                            const MessageBoxStyle& style, const std::vector<int>& buttons);

// The window flags of boxes and dialogs: a title and, where closing has an
// answer, a close button; never minimise or maximise.
Qt::WindowFlags DialogWindowFlags(bool closable);

}  // namespace platform::internal
