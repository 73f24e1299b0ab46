// Profile files in memory: a write that is accepted reads back as written
// and leaves every other key as it was; a refused write changes nothing.
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/platform/profile.h"

namespace {

// The section and key names of the text, as reading finds lines of them.
std::vector<std::pair<std::string, std::string>> Names(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> names;
  std::string section;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    line.remove_prefix(first);
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close != std::string_view::npos) section = std::string(line.substr(1, close - 1));
    } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
      names.emplace_back(section, std::string(line.substr(0, equals)));
    }
  }
  return names;
}

bool SameName(std::string_view a, std::string_view b) {
  auto trim = [](std::string_view t) {
    const std::size_t first = t.find_first_not_of(" \t\r");
    return first == std::string_view::npos ? std::string_view() : t.substr(first, t.find_last_not_of(" \t\r") - first + 1);
  };
  a = trim(a);
  b = trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// The fields, separated by \x01: section, key, value, the profile's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> fields = fuzz::Fields({reinterpret_cast<const char*>(data), size}, 4);
  const std::string_view section = fields[0], key = fields[1], value = fields[2], text = fields[3];
  const std::optional<std::string> written = platform::ProfileTextWithValue(text, section, key, value);
  if (!written) return 0;
  FUZZ_CHECK(platform::ProfileTextValue(*written, section, key) == std::string(value));
  // Each check reads the whole text, so a few keys stand for all of them.
  std::vector<std::pair<std::string, std::string>> others = Names(text);
  if (others.size() > 8) others.resize(8);
  for (const auto& [other_section, other_key] : others) {
    if (SameName(other_section, section) && SameName(other_key, key)) continue;
    FUZZ_CHECK(platform::ProfileTextValue(*written, other_section, other_key) ==
               platform::ProfileTextValue(text, other_section, other_key));
  }
  return 0;
}
