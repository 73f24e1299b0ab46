// Sizes of the screen and of the parts of a window frame, in pixels, as the
// programs lay out their windows with them.
#pragma once

namespace platform {

enum class SystemMetric {
  kCxScreen,  // width of the primary screen
  kCyScreen,  // height of the primary screen
  kCxBorder,  // a thin border line
  kCyBorder,
  kCxFrame,  // the sizing frame of an overlapped window, each side
  kCyFrame,
  kCxDlgFrame,  // the frame of a window without sizing border, each side
  kCyDlgFrame,
  kCyCaption,  // the caption bar
  kCyMenu,     // a one-line menu bar
  kCySize,     // a caption-bar button
  kCxMin,      // the smallest outer size of a top-level window
  kCyMin,
};

int GetSystemMetrics(SystemMetric metric);

}  // namespace platform
