// What a run draws at every collision, handed to the window in batches: a
// call into the drawing layer for each segment would cost the run
// more than its physics. The batch is drawn before anything else is, so the
// picture is the same as if each item had been drawn as it came.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "shell/platform/surface.h"
#include "shell/platform/window.h"
#include "shell/plots/trajectory_segment.h"

namespace shell {

template <class Item>
class DrawingBatch {
 public:
  explicit DrawingBatch(platform::Window& window) : window_(window) {}
  DrawingBatch(const DrawingBatch&) = delete;
  DrawingBatch& operator=(const DrawingBatch&) = delete;

  // Keeps `item` when `keep` is true. The item is written either way and
  // kept by counting it: a test the processor cannot predict costs less
  // without a branch. Always inlined into the engine's loop, where a call
  // would cost more than the store; the drawing of a full batch is not.
  [[gnu::always_inline]] void Add(const Item& item, bool keep = true) {
    if (size_ == kSize) [[unlikely]] DrawFull();
    items_[size_] = item;
    size_ += static_cast<std::size_t>(keep);
  }

  // Draws what is kept, in the order it came.
  void Draw() {
    if (size_ == 0) return;
    auto dc = window_.GetDC();
    DrawOn(dc.surface(), std::span<const Item>(items_.data(), size_));
    size_ = 0;
  }

 private:
  [[gnu::noinline]] void DrawFull() { Draw(); }
  static void DrawOn(platform::Surface& s, std::span<const platform::ColouredLine> lines) { s.Lines(lines); }

  // About a trajectory's worth of visible segments in a light specimen.
  static constexpr std::size_t kSize = 256;
  platform::Window& window_;
  std::array<Item, kSize> items_{};
  std::size_t size_ = 0;
};

// A segment from (x1, y1) to (x2, y2) in RGB(red, 0, 0). Most collisions
// move less than a pixel: a segment that starts where it ends draws nothing
// and is not kept.
template <class Segment>
[[gnu::always_inline]] inline void AddSegment(DrawingBatch<platform::ColouredLine>& batch, const Segment& segment) {
  batch.Add({{segment.x1, segment.y1}, {segment.x2, segment.y2}, SegmentColour(segment.red)},
            segment.x1 != segment.x2 || segment.y1 != segment.y2);
}

}  // namespace shell
