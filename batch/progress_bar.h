// A progress bar on a terminal, redrawn at most a few times a second.
#pragma once

#include <chrono>
#include <cstdio>

namespace mcsim {

class ProgressBar {
 public:
  // Draws on `stream` only when it is a terminal.
  explicit ProgressBar(std::FILE* stream);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Update(long done, long total);
  // Removes the bar from the terminal line.
  void Clear();

 private:
  std::FILE* stream_;
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace mcsim
