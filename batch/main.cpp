// mcsim: the simulators' engines run headless, for scripted studies.
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_line.h"
#include "batch/depth_command.h"
#include "batch/foil_command.h"
#include "batch/gas_command.h"
#include "batch/layer_command.h"

namespace {

struct Command {
  const char* name;
  std::string_view summary;  // its line in the usage text
  std::unique_ptr<mcsim::BoundCommand> (*bind)(CLI::App&);
};

const Command kCommands[] = {
    {"layer", "electron trajectories through films on a substrate",
     mcsim::Bind<mcsim::LayerCommandLine, mcsim::LayerCommand>},
    {"gas", "primaries through the gas column of a low-vacuum microscope",
     mcsim::Bind<mcsim::GasCommandLine, mcsim::GasCommand>},
    {"foil", "trajectories through a foil or a bulk specimen under a tilted beam",
     mcsim::Bind<mcsim::FoilCommandLine, mcsim::FoilCommand>},
    {"depth", "X-ray depth distributions in a bulk element",
     mcsim::Bind<mcsim::DepthCommandLine, mcsim::DepthCommand>},
};

std::string Usage() {
  std::string usage = "Usage: mcsim COMMAND [options]\nCommands:\n";
  for (const Command& command : kCommands) {
    const std::string name = command.name;
    usage += "  " + name + std::string(8 - name.size(), ' ') + std::string(command.summary) + '\n';
  }
  usage +=
      "Run 'mcsim COMMAND --help' for the options of a command, 'mcsim --version'\n"
      "for the version.\n";
  usage +=
      "\nSweeps and threads:\n"
      "  --sweep NAME=START:STOP:STEP runs every value of a parameter, each point a\n"
      "  complete run with the same seed; repeat it for a grid. The points run in\n"
      "  parallel; --rng counter --threads N spreads a run itself over N threads\n"
      "  with the same results on any number of them. Examples:\n"
      "    mcsim layer --sweep eo=5:30:5 --seed 1 --csv -\n"
      "    mcsim gas --sweep pressure=0.5:5:0.5 --sweep path=10:30:10 --json grid.json\n"
      "    mcsim layer --rng counter --threads 8 --traj 100000 --seed 1\n";
  return usage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "mcsim " MC_VERSION "\n";
    return 0;
  }
  const std::unique_ptr<CLI::App> mcsim = mcsim::NewMcsimApp();
  std::vector<std::pair<CLI::App*, std::unique_ptr<mcsim::BoundCommand>>> commands;
  for (const Command& command : kCommands) {
    CLI::App& app = mcsim::AddCommand(*mcsim, command.name);
    commands.emplace_back(&app, command.bind(app));
  }
  const std::string usage = Usage();
  mcsim->formatter_fn([&usage](const CLI::App*, std::string, CLI::AppFormatMode) { return usage; });

  const mcsim::ParsedArguments parsed = mcsim::ParseArguments(*mcsim, {argv + 1, argv + argc});
  if (parsed.help) {
    std::cout << parsed.message;
    return 0;
  }
  if (!parsed.message.empty()) {
    std::cerr << parsed.message << '\n';
    return 2;
  }
  if (parsed.command == nullptr) {
    if (!parsed.unknown_command.empty()) std::cerr << "mcsim: unknown command '" << parsed.unknown_command << "'\n";
    std::cerr << usage;
    return 2;
  }
  for (const auto& [app, command] : commands) {
    if (app != parsed.command) continue;
    if (const std::optional<std::string> refused = command->Finish()) {
      std::cerr << mcsim::CommandMessage(*app, *refused) << '\n';
      return 2;
    }
    return command->Run();
  }
  return 2;
}
