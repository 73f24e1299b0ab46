// A simulator unlike LAYERMC for the frame's tests: its own title, menu,
// buttons, tools, help texts, print job and control ids.
#pragma once

#include "shell/frame/simulator_description.h"

namespace shell::testing {

enum TestCommand : int {
  kGoCommand = 201,
  kGraphCommand = 202,
  kToolCommand = 210,
  kLanguageCommand = 211,
  kNeverCommand = 212,
};

const SimulatorDescription& TestDescription();

}  // namespace shell::testing
