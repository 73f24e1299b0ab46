#include "batch/command_line.h"

#include <charconv>

#include "physics/text_number.h"

namespace mcsim {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

CommandLine ParseCommandLine(std::string_view command, const std::vector<std::string_view>& args,
                             const std::vector<OptionSpec>& options) {
  CommandLine result;
  const std::string prefix = "mcsim " + std::string(command) + ": ";
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.help = true;
      return result;
    }
    std::optional<std::string_view> inline_value;
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inline_value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionSpec* chosen = nullptr;
    for (const OptionSpec& option : options)
      if (option.name == arg) chosen = &option;
    if (chosen == nullptr) {
      result.error = prefix + "unknown option '" + std::string(args[i]) + "' (see mcsim " + std::string(command) +
                     " --help)";
      return result;
    }
    if (bool* const* flag = std::get_if<bool*>(&chosen->target)) {
      if (inline_value) {
        result.error = prefix + std::string(arg) + " takes no value";
        return result;
      }
      **flag = true;
      continue;
    }
    std::string_view value;
    if (inline_value) {
      value = *inline_value;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      result.error = prefix + std::string(arg) + " needs a value";
      return result;
    }
    std::visit(Overloaded{[&](std::string_view* text) { *text = value; },
                          [&](std::optional<std::string_view>* text) { *text = value; },
                          [&](std::string* text) { *text = std::string(value); },
                          [&](bool*) {},
                          [&](std::vector<std::string_view>* list) { list->push_back(value); }},
               chosen->target);
  }
  return result;
}

bool IsFieldNumber(std::string_view text, std::size_t capacity) {
  return !text.empty() && text.size() <= capacity && text.front() != ' ' &&
         mcphysics::DecimalPrefixLength(text) == text.size();
}

std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t comma = text.find(',');
    parts.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

std::optional<int> WholeNumber(std::string_view text, int min, int max) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
  return value;
}

std::string RefusedValue(std::string_view command, std::string_view option, std::string_view value,
                         std::string_view warning) {
  std::string text = "mcsim " + std::string(command) + ": bad " + std::string(option) + " value \"";
  text += value;
  text += "\"\n";
  text += warning;
  return text;
}

}  // namespace mcsim
