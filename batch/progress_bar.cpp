/*
 * Redraws one terminal line in place at limited intervals, and stays silent when the stream is not
 * a terminal.
 */
#include "batch/progress_bar.h"

#include <unistd.h>

namespace mcsim {

namespace {
constexpr auto kInterval = std::chrono::milliseconds(200);
constexpr int kWidth = 40;
}  // namespace

ProgressBar::ProgressBar(std::FILE* stream) : stream_(stream), enabled_(isatty(fileno(stream)) != 0) {}

ProgressBar::~ProgressBar() { Clear(); }

void ProgressBar::Update(long done, long total) {
  if (!enabled_ || total <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  // Only a bar already on screen is held back, so the first update draws at once.
  if (shown_ && now - last_ < kInterval) return;
  last_ = now;
  shown_ = true;
  // Rounds down: 50 of 199 fills 2000 / 199 = 10 of the 40 places.
  const int filled = static_cast<int>(done * kWidth / total);
  std::fprintf(stream_, "\r[%.*s%*s] %3ld%% %ld/%ld", filled, "########################################",
               kWidth - filled, "", done * 100 / total, done, total);
  std::fflush(stream_);
}

void ProgressBar::Clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", stream_);
  std::fflush(stream_);
  shown_ = false;
}

}  // namespace mcsim
