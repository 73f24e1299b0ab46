/*
 * Walks a JSON document recursively and appends its text to one string, with a layout of its own
 * in place of the library's. Objects and arrays recurse through Write with a growing depth, while
 * strings, integers, booleans and null are left to dump for quoting and spelling.
 */
#include "batch/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "shell/records/data_text.h"

namespace mcsim {
namespace {

void Indent(std::string& out, int depth) {
  out += '\n';
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// nlohmann writes a whole double as "15.0"; the shortest exact form is "15".
void WriteDouble(std::string& out, double v) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room and its error code needs no test.
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

void Write(std::string& out, const Json& value, int depth) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      if (!first) out += ',';
      first = false;
      Indent(out, depth + 1);
      out += Json(mcshell::DataTextToUtf8(key)).dump();
      out += ": ";
      Write(out, member, depth + 1);
    }
    if (!first) Indent(out, depth);
    out += '}';
  } else if (value.is_array()) {
    // A single object among the elements puts every element on its own line; an empty array gives
    // "[]".
    const bool multiline = std::any_of(value.begin(), value.end(), [](const Json& v) { return v.is_object(); });
    out += '[';
    bool first = true;
    for (const Json& element : value) {
      if (!first) out += multiline ? "," : ", ";
      first = false;
      if (multiline) Indent(out, depth + 1);
      Write(out, element, depth + 1);
    }
    if (multiline) Indent(out, depth);
    out += ']';
  } else if (value.is_number_float()) {
    WriteDouble(out, value.get<double>());
  } else if (value.is_string()) {
    // Names come from the data files, in the suite's code page.
    out += Json(mcshell::DataTextToUtf8(value.get_ref<const std::string&>())).dump();
  } else {
    out += value.dump();
  }
}

}  // namespace

std::string JsonText(const Json& document) {
  std::string out;
  Write(out, document, 0);
  out += '\n';
  return out;
}

}  // namespace mcsim
