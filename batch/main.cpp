// mcsim: the simulators' engines run headless, for scripted studies.
#include <iostream>
#include <string_view>
#include <vector>

#include "batch/depth_main.h"
#include "batch/foil_main.h"
#include "batch/gas_main.h"
#include "batch/layer_main.h"

namespace {

using CommandMain = int (*)(const std::vector<std::string_view>&);

struct Command {
  std::string_view name;
  CommandMain run;
};

constexpr Command kCommands[] = {
    {"layer", mcsim::LayerMain},
    {"gas", mcsim::GasMain},
    {"foil", mcsim::FoilMain},
    {"depth", mcsim::DepthMain},
};

constexpr char kUsage[] =
    "Usage: mcsim COMMAND [options]\n"
    "Commands:\n"
    "  layer   electron trajectories through films on a substrate\n"
    "  gas     primaries through the gas column of a low-vacuum microscope\n"
    "  foil    trajectories through a foil or a bulk specimen under a tilted beam\n"
    "  depth   X-ray depth distributions in a bulk element\n"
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
  for (const Command& command : kCommands)
    if (command.name == args[0]) return command.run({args.begin() + 1, args.end()});
  std::cerr << "mcsim: unknown command '" << args[0] << "'\n" << kUsage;
  return 2;
}
