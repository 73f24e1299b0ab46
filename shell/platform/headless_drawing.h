// Drawing on a Surface in a process without windows or a display, such as a
// batch tool writing a plot: text needs Qt's font machinery, which needs a
// GUI application; this one runs on the offscreen platform.
#pragma once

namespace platform {

class HeadlessDrawing {
 public:
  // Creates the application unless the process already has one.
  HeadlessDrawing();
  ~HeadlessDrawing();
  HeadlessDrawing(const HeadlessDrawing&) = delete;
  HeadlessDrawing& operator=(const HeadlessDrawing&) = delete;

 private:
  struct Impl;
  Impl* impl_ = nullptr;
};

}  // namespace platform
