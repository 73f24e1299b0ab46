/*
 * Turns the arguments into an exit status: 2 after a parse error on standard error, 0 after the
 * help text, otherwise LayerCommand's own.
 */
#include "batch/layer_main.h"

#include <iostream>

#include "batch/layer_command.h"
#include "batch/layer_options.h"

namespace mcsim {

int LayerMain(const std::vector<std::string_view>& args) {
  const LayerParse parse = ParseLayerOptions(args);
  if (!parse.options) {
    std::cerr << parse.error << '\n';
    return 2;
  }
  if (parse.options->help) {
    std::cout << kLayerHelp;
    return 0;
  }
  return LayerCommand(*parse.options);
}

}  // namespace mcsim
