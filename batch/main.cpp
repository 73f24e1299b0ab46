// mcsim: the simulators' engines run headless, for scripted studies.
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/command_line.h"
#include "batch/depth_command.h"
#include "batch/foil_command.h"
#include "batch/gas_command.h"
#include "batch/layer_command.h"
#include "batch/ranked_start.h"
#include "batch/ranks.h"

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
      "for the version.\n"
      "\n"
      "The picture the window shows after a run, as a PNG file:\n"
      "  mcsim layer --seed 1 --png run.png\n";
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

// What the command line comes to before anything runs: a status to end
// with and the texts to print, or `run`, the command to run.
struct Start {
  int status = 0;
  std::string out, err;  // printed before ending, err with a line break
  mcsim::BoundCommand* run = nullptr;
};

Start Ends(int status, std::string out, std::string err = "") {
  return {status, std::move(out), std::move(err), nullptr};
}

using Commands = std::vector<std::pair<CLI::App*, std::unique_ptr<mcsim::BoundCommand>>>;

// Parses the arguments with the commands of `mcsim`; on more than one rank a
// command that cannot be split is refused.
Start ParseCommandLine(CLI::App& mcsim, const Commands& commands, const std::string& usage, int argc, char** argv,
                       const mcsim::Ranks* ranks) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") return Ends(0, "mcsim " MC_VERSION "\n");
  const mcsim::ParsedArguments parsed = mcsim::ParseArguments(mcsim, {argv + 1, argv + argc});
  if (parsed.help) return Ends(0, parsed.message);
  if (!parsed.message.empty()) return Ends(2, "", parsed.message);
  if (parsed.command == nullptr) {
    std::string err;
    if (!parsed.unknown_command.empty()) err = "mcsim: unknown command '" + parsed.unknown_command + "'\n";
    err += usage;
    err.pop_back();  // the line break comes with the message
    return Ends(2, "", err);
  }
  for (const auto& [app, command] : commands) {
    if (app != parsed.command) continue;
    std::optional<std::string> refused = command->Finish();
    if (!refused && ranks != nullptr) refused = mcsim::RefusedOnRanks(command->SharedOptions(), *ranks);
    if (refused) return Ends(2, "", mcsim::CommandMessage(*app, *refused));
    return {0, "", "", command.get()};
  }
  return Ends(2, "");
}

// The ranks of a job end together: a rank whose command line failed names
// itself, unless rank 0 says the same.
Start AgreeOnStart(mcsim::Ranks& ranks, Start start) {
  constexpr int kRuns = -1;
  const int mine = start.run != nullptr ? kRuns : start.status;
  const int first = ranks.FromFirst(mine);
  const int worst = -ranks.MinOf(-mine);
  if (worst == kRuns) return start;
  if (ranks.Rank() == 0) return Ends(worst, start.out, start.err);
  if (mine != first && !start.err.empty()) return Ends(worst, "", mcsim::RankText(ranks) + ": " + start.err);
  return Ends(worst, "");
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails instead of ending mcsim, so that an
  // output it was replacing stays as it was.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::unique_ptr<mcsim::Ranks> job = mcsim::JoinJob(argc, argv);
  mcsim::Ranks* ranks = job != nullptr && job->Count() > 1 ? job.get() : nullptr;
  const std::unique_ptr<CLI::App> mcsim = mcsim::NewMcsimApp();
  Commands commands;
  for (const Command& command : kCommands) {
    CLI::App& app = mcsim::AddCommand(*mcsim, command.name);
    commands.emplace_back(&app, command.bind(app));
  }
  const std::string usage = Usage();
  mcsim->formatter_fn([&usage](const CLI::App*, std::string, CLI::AppFormatMode) { return usage; });

  Start start = ParseCommandLine(*mcsim, commands, usage, argc, argv, ranks);
  if (ranks != nullptr) start = AgreeOnStart(*ranks, start);
  if (start.run == nullptr) {
    std::cout << start.out;
    if (!start.err.empty()) std::cerr << start.err << '\n';
    return start.status;
  }
  if (ranks != nullptr) mcsim::JoinRun(start.run->SharedOptions(), *ranks);
  return start.run->Run();
}
