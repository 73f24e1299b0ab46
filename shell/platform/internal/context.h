// Inside the platform layer only: the process-wide state of the layer (the
// keyboard state seen by the key poll, the cursor, the automation queues).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/platform/automation.h"
#include "shell/platform/dialog.h"
#include "shell/platform/window.h"

namespace platform::internal {

struct Context {
  // Key poll.
  bool escape_down = false;
  bool escape_pressed = false;  // since the previous poll
  bool swallowing_input = false;
  bool close_pending = false;  // a window asked to close during a run
  long polls = 0;
  std::set<long> escape_at_poll;
  std::map<long, std::function<void()>> poll_actions;  // by the poll that runs them
  std::int64_t last_pump_ms = -1;  // coarse monotonic clock; -1 before the first pump
  std::int64_t last_full_poll_ms = -1;
  int quick_poll_budget = 0;  // quick polls after the next full one that finds nothing

  Cursor cursor = Cursor::kArrow;
  bool in_message_loop = false;
  bool quit_posted = false;
  int exit_code = 0;

  // Automation.
  bool automation = false;
  std::deque<int> message_box_answers;
  std::vector<automation::MessageBoxRecord> message_boxes;
  std::map<std::string, std::deque<automation::DialogScript>> dialog_scripts;
  std::multiset<std::string> failing_dialogs;
  std::vector<automation::DialogRecord> dialogs;
  std::string box_photograph_path;  // the next message box is photographed there
  bool escape_at_next_box = false;   // the next message box gets an Escape press
  std::function<void(Rect)> next_box_action;  // runs while the next box is shown
  int beeps = 0;
  long pumps = 0;
  std::map<long, std::function<void()>> pump_actions;  // by the pump that runs them
  std::vector<Dialog*> modeless_dialogs;  // open ones, oldest first
  int version_major = 3, version_minor = 10;
  std::string module_file_name;  // empty: the running executable
};

// The layer's state; installs the keyboard watch on first use.
Context& GetContext();

// Counts the quick polls taken and ends them: the next poll is a full one.
void SettleQuickPolls(Context& context);

}  // namespace platform::internal
