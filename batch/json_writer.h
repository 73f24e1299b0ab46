// A small writer of JSON text: objects one member a line, arrays of numbers
// on one line, numbers in their shortest exact form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mcsim {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& Value(double v);
  JsonWriter& Value(long long v);
  JsonWriter& Value(int v) { return Value(static_cast<long long>(v)); }
  JsonWriter& Value(std::string_view v);
  JsonWriter& Bool(bool v);

  template <class Range>
  JsonWriter& Array(const Range& values) {
    BeginArray();
    for (const auto& v : values) Value(v);
    return EndArray();
  }

  // The text written so far, with a final line break once everything is closed.
  std::string Text() const;

 private:
  struct Level {
    bool is_object;
    bool empty = true;
    bool multiline = false;  // an array of objects puts each on its own line
  };
  void BeforeValue();
  void Indent();
  void WriteString(std::string_view v);

  std::string out_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

}  // namespace mcsim
