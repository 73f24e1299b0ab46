// mcsim's command line through CLI11: each command is a subcommand whose
// options carry their help texts and, as validators, the checks and messages
// of the programs' dialog fields; CLI11's own errors become mcsim's messages.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mcsim {

// What a command's arguments came to: the options, or the message to print.
template <class Options>
struct CommandParse {
  std::optional<Options> options;
  std::string error;
};

// A check of one option value: the message refusing it, or nullopt. The
// message leaves out the "mcsim <command>: " that every error starts with.
using ValueCheck = std::function<std::optional<std::string>(std::string_view)>;

// The CLI11 validator of `check`.
CLI::Validator Checked(ValueCheck check);

// Adds "--name VALUE" with its help text, storing the text given in `text`
// once `check` accepts it.
CLI::Option* AddTextOption(CLI::App& command, const std::string& name, std::string& text,
                           const std::string& value_name, const std::string& help, ValueCheck check);

// A dialog field's check: plain decimal text of at most `capacity`
// characters (see IsFieldNumber) that `accepted` takes, or else
// "bad <option> value ..." with the dialog's warning.
ValueCheck FieldCheck(std::string option, std::size_t capacity, std::function<bool(std::string_view)> accepted,
                      std::string_view warning);

// One part of a comma-separated value such as Z,W,RHO: what the dialog's
// field accepts, and its warning for the rest.
struct FieldPart {
  bool (*accepted)(double);
  std::string_view warning;
};

// A value of `parts.size()` comma-separated dialog fields of at most
// `capacity` characters each, the first refused part refusing the value
// with its warning; another number of parts gives `usage`.
ValueCheck PartsCheck(std::string option, std::size_t capacity, std::vector<FieldPart> parts, std::string usage);

// `accepted` judging a field's text by the number it reads as.
std::function<bool(std::string_view)> ByNumber(bool (*accepted)(double));

// A number as a dialog's field holds it: plain decimal text of at most
// `capacity` characters. Anything else is refused rather than read in part.
bool IsFieldNumber(std::string_view text, std::size_t capacity);

// The comma-separated parts of `text`, empty parts included.
std::vector<std::string_view> SplitCommas(std::string_view text);

// `text` as a whole number from min to max, or nullopt.
std::optional<int> WholeNumber(std::string_view text, int min, int max);

// "bad <option> value "<value>"" and the dialog's warning on the next line.
std::string RefusedValue(std::string_view option, std::string_view value, std::string_view warning);

// The top-level app: help laid out as mcsim's, and a repeated option's last
// value winning. Commands added to it inherit both.
std::unique_ptr<CLI::App> NewMcsimApp();

// The command `name` of `mcsim`, with its "--help".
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

// One command's options bound to its app: `Line` defines them on the app
// (CLI11 stores the values while it parses), and its Finish checks what
// spans several options and completes `Line::options`, returning the
// message of a refusal or nullopt.
class BoundCommand {
 public:
  virtual ~BoundCommand() = default;
  virtual std::optional<std::string> Finish() = 0;
  // Runs the finished command; returns the exit status.
  virtual int Run() const = 0;
};

template <class Line, auto RunCommand>
class BoundLine final : public BoundCommand {
 public:
  explicit BoundLine(CLI::App& command) : line_(command) {}
  std::optional<std::string> Finish() override { return line_.Finish(); }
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
