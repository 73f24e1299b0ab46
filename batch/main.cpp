// mcsim: the simulators' engines run headless, for scripted studies.
#include <iostream>
#include <string_view>
#include <vector>

#include "batch/layer_command.h"
#include "batch/layer_options.h"

namespace {

constexpr char kUsage[] =
    "Usage: mcsim COMMAND [options]\n"
    "Commands:\n"
    "  layer   electron trajectories through films on a substrate\n"
    "Run 'mcsim COMMAND --help' for the options of a command.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (args[0] != "layer") {
    std::cerr << "mcsim: unknown command '" << args[0] << "'\n" << kUsage;
    return 2;
  }
  const mcsim::LayerParse parse = mcsim::ParseLayerOptions({args.begin() + 1, args.end()});
  if (!parse.options) {
    std::cerr << parse.error << '\n';
    return 2;
  }
  if (parse.options->help) {
    std::cout << mcsim::kLayerHelp;
    return 0;
  }
  return mcsim::LayerCommand(*parse.options);
}
