// The command-line conventions every mcsim command shares: options as
// "--name value" or "--name=value", flags, "--help", and the text checks of
// values that mirror the programs' dialog fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mcsim {

// Where an option's value goes: a text (the last one given wins), an
// optional text, an owned string, a flag (takes no value), or a list of
// every value given.
using OptionTarget = std::variant<std::string_view*, std::optional<std::string_view>*, std::string*, bool*,
                                  std::vector<std::string_view>*>;

struct OptionSpec {
  std::string_view name;  // "--eo"
  OptionTarget target;
};

struct CommandLine {
  bool help = false;
  std::string error;  // empty when the arguments parsed
};

// Parses the arguments after the command's name. "--help" or "-h" stops the
// parse and asks for the help text.
CommandLine ParseCommandLine(std::string_view command, const std::vector<std::string_view>& args,
                             const std::vector<OptionSpec>& options);

// The result of a command's parse: the command line's error, or the help
// request, or the options as `validate` (returning an error text or nullopt)
// checks and completes them. Parse has `options` and `error`.
template <class Parse, class Options, class Validate>
Parse FinishParse(const CommandLine& line, Options options, Validate validate) {
  Parse result;
  if (!line.error.empty()) {
    result.error = line.error;
    return result;
  }
  options.help = line.help;
  if (!line.help) {
    if (auto error = validate(options)) {
      result.error = *error;
      return result;
    }
  }
  result.options = std::move(options);
  return result;
}

// A number as a dialog's field holds it: plain decimal text of at most
// `capacity` characters. Anything else is refused rather than read in part.
bool IsFieldNumber(std::string_view text, std::size_t capacity);

// The comma-separated parts of `text`, empty parts included.
std::vector<std::string_view> SplitCommas(std::string_view text);

// `text` as a whole number from min to max, or nullopt.
std::optional<int> WholeNumber(std::string_view text, int min, int max);

// "mcsim <command>: bad <option> value "<value>"" and the dialog's warning on
// the next line.
std::string RefusedValue(std::string_view command, std::string_view option, std::string_view value,
                         std::string_view warning);

}  // namespace mcsim
