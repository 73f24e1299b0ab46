// mcsim's command line through CLI11: each command is a subcommand whose
// options carry their help texts and, as validators, the checks and messages
// of the programs' dialog fields; CLI11's own errors become mcsim's messages.
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_parse.h"
#include "batch/run_options.h"

namespace mcsim {

// The top-level app: a repeated option's last value wins in each command.
std::unique_ptr<CLI::App> NewMcsimApp();

// The command `name` of `mcsim`, with its "--help" and its help laid out as
// mcsim's.
CLI::App& AddCommand(CLI::App& mcsim, const std::string& name);

// The title the help shows above `group` of `command`'s options.
void SetGroupTitle(CLI::App& command, const std::string& group, std::string title);

// What parsing mcsim's arguments came to.
struct ParsedArguments {
  CLI::App* command = nullptr;  // the command named, or nullptr
  bool help = false;            // "--help" or "-h": `message` is the help text
  std::string message;          // the help text, or the error to print; empty when the parse went through
  std::string unknown_command;  // a first argument that names no command
};

// Parses `args` (without the program's name) with `mcsim`'s commands.
ParsedArguments ParseArguments(CLI::App& mcsim, const std::vector<std::string>& args);

// "mcsim <command>: " before `message`.
std::string CommandMessage(const CLI::App& command, std::string_view message);

// A command of the table in main, bound to its app. Its `Line` (such as
// LayerCommandLine) defines the options on the app, where CLI11 stores the
// values while it parses; the Line's Finish checks what spans several
// options and completes `Line::options`, returning the message of a refusal
// or nullopt; `RunCommand` runs those options.
class BoundCommand {
 public:
  virtual ~BoundCommand() = default;
  virtual std::optional<std::string> Finish() = 0;
  // The shared options of the finished command, which a job's ranks complete.
  virtual RunOptions& SharedOptions() = 0;
  // Runs the finished command; returns the exit status.
  virtual int Run() const = 0;
};

template <class Line, auto RunCommand>
class BoundLine final : public BoundCommand {
 public:
  explicit BoundLine(CLI::App& command) : line_(command) {}
  std::optional<std::string> Finish() override { return line_.Finish(); }
  RunOptions& SharedOptions() override { return line_.options; }
  int Run() const override { return RunCommand(line_.options); }

 private:
  Line line_;
};

template <class Line, auto RunCommand>
std::unique_ptr<BoundCommand> Bind(CLI::App& command) {
  return std::make_unique<BoundLine<Line, RunCommand>>(command);
}

// The options of the command `name` parsed from `args` (the arguments after
// its name) as mcsim parses them.
template <class Line>
CommandParse<typename Line::Options> ParseCommandOptions(const std::string& name,
                                                         const std::vector<std::string_view>& args) {
  const std::unique_ptr<CLI::App> mcsim = NewMcsimApp();
  Line line(AddCommand(*mcsim, name));
  std::vector<std::string> all{name};
  all.insert(all.end(), args.begin(), args.end());
  const ParsedArguments parsed = ParseArguments(*mcsim, all);
  CommandParse<typename Line::Options> result;
  if (parsed.help) {
    result.options.emplace().help = true;
  } else if (!parsed.message.empty()) {
    result.error = parsed.message;
  } else if (const std::optional<std::string> refused = line.Finish()) {
    result.error = CommandMessage(*parsed.command, *refused);
  } else {
    result.options = line.options;
  }
  return result;
}

}  // namespace mcsim
