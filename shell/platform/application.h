// The program's event loop: one per process, on one thread. A handler that
// runs long (a simulation) holds the loop until it returns.
#pragma once

namespace platform {

class Application {
 public:
  // Creates the Qt application from the program's arguments.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs until PostQuitMessage and returns its exit code.
  int RunMessageLoop();

 private:
  struct Impl;
  Impl* impl_;
};

// Ends the event loop with `exit_code` once the current handler returns.
void PostQuitMessage(int exit_code);

// Handles the events that are waiting, then returns.
void ProcessPendingEvents();

class Surface;
// The program's icon: on the title bar and in the task switcher of every
// window it opens from now, and in its dialogs' icon controls.
void SetProgramIcon(const Surface& picture);

}  // namespace platform
