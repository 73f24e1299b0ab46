// The checks of option values as CLI11 validators: a dialog field's text
// and range with the dialog's warning, values of several fields, and the
// tool's own usage errors.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mcsim {

// A check of one option value: the message refusing it, or nullopt. The
// message leaves out the "mcsim <command>: " that every error starts with.
using ValueCheck = std::function<std::optional<std::string>(std::string_view)>;

// The CLI11 validator of `check` for the value that counts: the last one
// of an option given more than once.
CLI::Validator Checked(ValueCheck check);

// The CLI11 validator of `check` for each value of an option that keeps
// every value given.
CLI::Validator CheckedEach(ValueCheck check);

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

}  // namespace mcsim
