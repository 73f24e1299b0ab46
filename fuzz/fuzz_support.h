// What every fuzz target shares: a check that keeps a failing input as a
// crash, and the layout of inputs that carry more than one field.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

// The fields of an input, separated by \x01 bytes: at most `count`, the last
// one taking the rest. The seeds are fixture files joined that way.
inline std::vector<std::string_view> Fields(std::string_view data, std::size_t count) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const std::size_t end = data.find('\x01');
    if (end == std::string_view::npos) break;
    fields.push_back(data.substr(0, end));
    data.remove_prefix(end + 1);
  }
  fields.push_back(data);
  fields.resize(count);
  return fields;
}

}  // namespace fuzz

// Aborts, naming the condition, when it does not hold.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::fuzz::Fail(#condition, __FILE__, __LINE__))
