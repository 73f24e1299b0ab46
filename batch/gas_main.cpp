/*
 * Parses the arguments and exits with 2 and a message when refused, 0 after printing help, or
 * otherwise GasCommand's own status.
 */
#include "batch/gas_main.h"

#include <iostream>

#include "batch/gas_command.h"
#include "batch/gas_options.h"

namespace mcsim {

int GasMain(const std::vector<std::string_view>& args) {
  const GasParse parse = ParseGasOptions(args);
  if (!parse.options) {
    std::cerr << parse.error << '\n';
    return 2;
  }
  if (parse.options->help) {
    std::cout << kGasHelp;
    return 0;
  }
  return GasCommand(*parse.options);
}

}  // namespace mcsim
