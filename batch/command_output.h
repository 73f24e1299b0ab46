// What every mcsim command does around its run: Ctrl-C as the Escape key,
// and writing its outputs to files or standard output.
#pragma once

#include <string>
#include <string_view>

namespace mcsim {

// Ctrl-C interrupts the run like the Escape key in a window, for as long as
// this object lives.
class InterruptKey {
 public:
  InterruptKey();
  ~InterruptKey();
  InterruptKey(const InterruptKey&) = delete;
  InterruptKey& operator=(const InterruptKey&) = delete;
  // Whether Ctrl-C was pressed since the object was made.
  static bool Pressed();

 private:
  void (*previous_)(int);
};

// Writes `text` to `path`, or to standard output for "-". A file that cannot
// be written is reported on standard error.
bool WriteOutput(std::string_view command, const std::string& path, const std::string& text);

}  // namespace mcsim
