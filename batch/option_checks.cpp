/*
 * Builds the checks of option values as closures and adapts them to CLI11. A check first demands
 * that a field is entirely a number of limited length and only then tests its range, so text such
 * as 15kV is refused and not read as 15.
 */
#include "batch/option_checks.h"

#include <charconv>
#include <utility>

#include "physics/text_number.h"

namespace mcsim {

CLI::Validator CheckedEach(ValueCheck check) {
  // CLI11 takes an empty string as acceptance, so nullopt becomes "".
  return CLI::Validator([check = std::move(check)](std::string& text) { return check(text).value_or(""); }, "");
}

CLI::Validator Checked(ValueCheck check) {
  // CLI11 numbers the values a single-valued option drops below 0.
  return CheckedEach(std::move(check)).application_index(0);
}

CLI::Option* AddTextOption(CLI::App& command, const std::string& name, std::string& text,
                           const std::string& value_name, const std::string& help, ValueCheck check) {
  return command.add_option(name, text, help)->option_text(value_name)->check(Checked(std::move(check)));
}

ValueCheck FieldCheck(std::string option, std::size_t capacity, std::function<bool(std::string_view)> accepted,
                      std::string_view warning) {
  // The option name is copied into the closure, but the warning stays a view, so its text must
  // outlive the check.
  return [option = std::move(option), capacity, accepted = std::move(accepted),
          warning](std::string_view text) -> std::optional<std::string> {
    if (IsFieldNumber(text, capacity) && accepted(text)) return std::nullopt;
    return RefusedValue(option, text, warning);
  };
}

ValueCheck PartsCheck(std::string option, std::size_t capacity, std::vector<FieldPart> parts, std::string usage) {
  return [option = std::move(option), capacity, parts = std::move(parts),
          usage = std::move(usage)](std::string_view value) -> std::optional<std::string> {
    const std::vector<std::string_view> texts = SplitCommas(value);
    if (texts.size() != parts.size()) return usage;
    // Parts are tried from left to right: 14,x,50 is refused with the warning of the second part,
    // and the third is not looked at.
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (!IsFieldNumber(texts[i], capacity) || !parts[i].accepted(mcphysics::Atof(texts[i])))
        return RefusedValue(option, value, parts[i].warning);
    return std::nullopt;
  };
}

std::function<bool(std::string_view)> ByNumber(bool (*accepted)(double)) {
  return [accepted](std::string_view text) { return accepted(mcphysics::Atof(text)); };
}

// The prefix must span the whole text, which rules out trailing characters; a leading space is
// refused separately.
bool IsFieldNumber(std::string_view text, std::size_t capacity) {
  return !text.empty() && text.size() <= capacity && text.front() != ' ' &&
         mcphysics::DecimalPrefixLength(text) == text.size();
}

// The parts are views into the caller's text and last only as long as it does. "14,,2" gives three
// parts, the middle one empty, and an empty text gives one empty part.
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
  // Overflow and empty text show up in ec, trailing characters in end.
  if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
  return value;
}

std::string RefusedValue(std::string_view option, std::string_view value, std::string_view warning) {
  std::string text = "bad " + std::string(option) + " value \"";
  text += value;
  text += "\"\n";
  text += warning;
  return text;
}

}  // namespace mcsim
