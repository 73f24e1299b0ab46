// ZSOLID, the average atomic number and weight calculator: its window, the
// keys under the periodic table and the boxes, around the solid calculator.
#pragma once

#include <memory>
#include <vector>

#include "calculators/core/solid_calculator.h"
#include "calculators/window/calculator_window.h"
#include "shell/platform/window.h"

namespace zsolid {

enum Control : int {
  kFirstNumberKey = 218,  // "0" to "9", then "." (228)
  kPointKey = 228,
  kSetButton = 229,
  kNumberOfElementRadio = 230,
  kAtomicPercentRadio = 231,
  kWeightPercentRadio = 232,
  kClearButton = 233,
  kNLabel = 234,
  kWLabel = 235,
};

class ZsolidProgram : public platform::WindowHandler {
 public:
  ZsolidProgram();
  // Creates and shows the window.
  void Start();
  platform::Window& window() { return *window_; }
  const calculators::CalculatorMetrics& metrics() const { return metrics_; }

  calculators::SolidCalculator calculator;

  void OnPaint(platform::Window& window) override;
  void OnCommand(platform::Window& window, int id, int notification) override;
  void OnDestroy(platform::Window& window) override;

 private:
  void SelectMode(int mode);
  void Show(calculators::Reaction reaction);

  calculators::CalculatorMetrics metrics_;
  std::vector<calculators::GroupFrame> groups_;
  calculators::CalculatorFrame frame_;
  std::unique_ptr<platform::Window> window_;
};

}  // namespace zsolid
