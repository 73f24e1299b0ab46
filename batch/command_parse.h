// What a command's arguments came to, for the code that reads a command's
// options without the command-line machinery.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace mcsim {

// The options, or the message to print.
template <class Options>
struct CommandParse {
  std::optional<Options> options;
  std::string error;
};

}  // namespace mcsim
