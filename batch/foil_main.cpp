/*
 * Prints a parse error and returns 2, prints the help and returns 0, or returns the status of the
 * run or sweep.
 */
#include "batch/foil_main.h"

#include <iostream>

#include "batch/foil_command.h"
#include "batch/foil_options.h"

namespace mcsim {

int FoilMain(const std::vector<std::string_view>& args) {
  const FoilParse parse = ParseFoilOptions(args);
  if (!parse.options) {
    std::cerr << parse.error << '\n';
    return 2;
  }
  if (parse.options->help) {
    std::cout << kFoilHelp;
    return 0;
  }
  return FoilCommand(*parse.options);
}

}  // namespace mcsim
