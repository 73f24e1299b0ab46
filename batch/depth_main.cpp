/*
 * Maps a parse to an exit status: 2 with the error on standard error, 0 after the help, else
 * whatever DepthCommand returns.
 */
#include "batch/depth_main.h"

#include <iostream>

#include "batch/depth_command.h"
#include "batch/depth_options.h"

namespace mcsim {

int DepthMain(const std::vector<std::string_view>& args) {
  const DepthParse parse = ParseDepthOptions(args);
  if (!parse.options) {
    std::cerr << parse.error << '\n';
    return 2;
  }
  if (parse.options->help) {
    std::cout << kDepthHelp;
    return 0;
  }
  return DepthCommand(*parse.options);
}

}  // namespace mcsim
