// ELEMXRAY, the periodic table for X-ray information: a click on an element,
// or its symbol typed and Enter, shows the element's lines and edges.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "calculators/core/element_table.h"
#include "shell/platform/window.h"
#include "xraytable/core/key_entry.h"
#include "xraytable/core/xray_information.h"

namespace elemxray {

class ElemxrayProgram : public platform::WindowHandler {
 public:
  // The data files are found by `locate`; by default in the current
  // directory, else beside the executable.
  explicit ElemxrayProgram(xraytable::DataFileLocator locate = {});
  // Creates and shows the window.
  void Start();
  platform::Window& window() { return *window_; }

  void OnCommand(platform::Window& window, int id, int notification) override;
  void OnKeyDown(platform::Window& window, int virtual_key, std::string_view key_name) override;
  void OnDestroy(platform::Window& window) override;

 private:
  // The information box of element z, or the message of its first missing file.
  void ShowInformation(int z);

  xraytable::DataFileLocator locate_;
  std::array<std::string_view, calculators::kElementCount> symbols_;
  xraytable::KeyEntry key_entry_;
  std::unique_ptr<platform::Window> window_;
};

}  // namespace elemxray
