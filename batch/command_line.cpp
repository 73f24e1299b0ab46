#include "batch/command_line.h"

#include <map>
#include <utility>

namespace mcsim {
namespace {

bool IsHelp(const CLI::Option* option) { return option->check_lname("help"); }

// A command's help: the usage line, its description, each group of options
// under its title with one column of names and one of texts, "--help"
// closing the last group, then the footer.
class HelpFormatter final : public CLI::Formatter {
 public:
  HelpFormatter() { column_width(22); }

  // CLI11 takes no line break in a group's name, so a title of several
  // lines is kept here.
  void SetTitle(const std::string& group, std::string title) { titles_[group] = std::move(title); }

  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const override {
    std::string text = "Usage: " + name + " [options]\n" + app->get_description() + "\n";
    const CLI::Option* help = nullptr;
    for (const std::string& group : app->get_groups()) {
      std::string lines;
      for (const CLI::Option* option :
           app->get_options([&](const CLI::Option* o) { return o->get_group() == group; })) {
        if (IsHelp(option))
          help = option;
        else
          lines += make_option(option, false);
      }
      const auto title = titles_.find(group);
      if (!lines.empty()) text += "\n" + (title != titles_.end() ? title->second : group) + ":\n" + lines;
    }
    if (help != nullptr) text += make_option(help, false);
    if (!app->get_footer().empty()) text += "\n" + app->get_footer() + "\n";
    return text;
  }

  std::string make_option_name(const CLI::Option* option, bool) const override { return option->get_name(); }

 private:
  std::map<std::string, std::string> titles_;
};

// "--help" and "-h" stop the parse at once, so that the help comes even
// after a value the checks would refuse.
void AddHelpFlag(CLI::App& app) {
  app.set_help_flag();
  app.add_flag_callback("--help,-h", [] { throw CLI::CallForHelp(); }, "this text")->trigger_on_parse();
}

// The command the arguments named, if any.
CLI::App* NamedCommand(CLI::App& mcsim) {
  for (CLI::App* command : mcsim.get_subcommands({}))
    if (command->parsed()) return command;
  return nullptr;
}

// mcsim's message for an error CLI11 found in a command's arguments.
std::string CommandError(const CLI::App& command, const CLI::App& mcsim, const CLI::ParseError& error) {
  const std::string text = error.what();
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
    // CLI11 puts "<option>: " before the validator's message.
    return text.substr(text.find(": ") + 2);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    // "--eo: 1 required TEXT missing" for an option without its value,
    // "bulk was given a disallowed flag override" for a flag given one.
    const std::string name = text.substr(0, text.find_first_of(": "));
    if (name.starts_with("--")) return name + " needs a value";
    return "--" + name + " takes no value";
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    const std::vector<std::string> extras = command.remaining().empty() ? mcsim.remaining() : command.remaining();
    const std::string first = extras.empty() ? std::string() : extras.front();
    return "unknown option '" + first + "' (see mcsim " + command.get_name() + " --help)";
  }
  return text;
}

}  // namespace

std::unique_ptr<CLI::App> NewMcsimApp() {
  auto mcsim = std::make_unique<CLI::App>("", "mcsim");
  mcsim->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  mcsim->require_subcommand(0, 1);
  AddHelpFlag(*mcsim);
  return mcsim;
}

CLI::App& AddCommand(CLI::App& mcsim, const std::string& name) {
  CLI::App& command = *mcsim.add_subcommand(name);
  command.formatter(std::make_shared<HelpFormatter>());
  AddHelpFlag(command);
  return command;
}

void SetGroupTitle(CLI::App& command, const std::string& group, std::string title) {
  std::dynamic_pointer_cast<HelpFormatter>(command.get_formatter())->SetTitle(group, std::move(title));
}

ParsedArguments ParseArguments(CLI::App& mcsim, const std::vector<std::string>& args) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  ParsedArguments result;
  try {
    mcsim.parse(reversed);
    result.command = NamedCommand(mcsim);
  } catch (const CLI::CallForHelp&) {
    result.command = NamedCommand(mcsim);
    result.help = true;
    result.message = result.command != nullptr ? result.command->help("mcsim") : mcsim.help();
  } catch (const CLI::ParseError& error) {
    result.command = NamedCommand(mcsim);
    if (result.command != nullptr) {
      result.message = CommandMessage(*result.command, CommandError(*result.command, mcsim, error));
    } else {
      // What CLI11 could not place, or else the first argument (such as "--help=x").
      const std::vector<std::string> extras = mcsim.remaining();
      result.unknown_command = !extras.empty() ? extras.front() : !args.empty() ? args.front() : error.what();
    }
  }
  return result;
}

std::string CommandMessage(const CLI::App& command, std::string_view message) {
  return "mcsim " + command.get_name() + ": " + std::string(message);
}

}  // namespace mcsim
