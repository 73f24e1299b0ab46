/*
 * Appends JSON text piece by piece as the calls arrive, without building a document. A stack of
 * open objects and arrays decides separators and indentation, and a flag set by Key tells the next
 * value that its comma is already written. Callers must pair each Begin with its End and call Key
 * before every value in an object.
 */
#include "batch/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace mcsim {

void JsonWriter::Indent() {
  out_ += '\n';
  out_.append(levels_.size() * 2, ' ');
}

// Every value passes through here first. After a key it only clears the flag; in an array it
// writes the comma for all but the first element; at the top level it writes nothing.
void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) out_ += level.is_object || level.multiline ? "," : ", ";
  level.empty = false;
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  // Runs after BeforeValue so that the comma ends the previous line before the break.
  if (!levels_.empty() && !levels_.back().is_object) {
    levels_.back().multiline = true;
    Indent();
  }
  out_ += '{';
  levels_.push_back({true});
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  // Read before the pop, which destroys the level; Indent then uses the outer depth, and an empty
  // object stays "{}".
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) Indent();
  out_ += '}';
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  levels_.push_back({false});
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  const bool multiline = levels_.back().multiline;
  levels_.pop_back();
  if (multiline) Indent();
  out_ += ']';
  return *this;
}

// Needs an open object, since back() on an empty stack is undefined.
JsonWriter& JsonWriter::Key(std::string_view key) {
  Level& level = levels_.back();
  if (!level.empty) out_ += ',';
  level.empty = false;
  Indent();
  WriteString(key);
  out_ += ": ";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(double v) {
  BeforeValue();
  if (!std::isfinite(v)) {
    out_ += "null";
    return *this;
  }
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  out_.append(text, end);
  return *this;
}

JsonWriter& JsonWriter::Value(long long v) {
  BeforeValue();
  out_ += std::to_string(v);
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view v) {
  BeforeValue();
  WriteString(v);
  return *this;
}

void JsonWriter::WriteString(std::string_view v) {
  out_ += '"';
  for (const char c : v) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out_ += escaped;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

JsonWriter& JsonWriter::Bool(bool v) {
  BeforeValue();
  out_ += v ? "true" : "false";
  return *this;
}

std::string JsonWriter::Text() const { return levels_.empty() ? out_ + '\n' : out_; }

}  // namespace mcsim
