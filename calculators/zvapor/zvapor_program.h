// ZVAPOR, the average atomic number and density calculator: its window, the
// atom-count and concentration keys under the periodic table and the boxes,
// around the gas calculator.
#pragma once

#include <memory>
#include <vector>

#include "calculators/core/gas_calculator.h"
#include "calculators/window/calculator_window.h"
#include "shell/platform/window.h"

namespace zvapor {

enum Control : int {
  kFirstAtomKey = 218,  // "0" to "9", then "." (228)
  kAtomPointKey = 228,
  kSetAtomsButton = 229,
  kClearButton = 230,
  kNLabel = 231,
  kDLabel = 232,
  kFirstPercentKey = 233,  // "0" to "9", then "." (243)
  kPercentPointKey = 243,
  kSetPercentButton = 244,
};

class ZvaporProgram : public platform::WindowHandler {
 public:
  ZvaporProgram();
  // Creates and shows the window.
  void Start();
  platform::Window& window() { return *window_; }
  const calculators::CalculatorMetrics& metrics() const { return metrics_; }

  calculators::GasCalculator calculator;

  void OnPaint(platform::Window& window) override;
  void OnCommand(platform::Window& window, int id, int notification) override;
  void OnDestroy(platform::Window& window) override;

 private:
  void Show(calculators::Reaction reaction);

  calculators::CalculatorMetrics metrics_;
  std::vector<calculators::GroupFrame> groups_;
  calculators::CalculatorFrame frame_;
  std::unique_ptr<platform::Window> window_;
};

}  // namespace zvapor
