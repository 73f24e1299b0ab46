// The JSON text mcsim writes: a document built as nlohmann::ordered_json
// (members in the order they were added), one member a line, an array of
// plain values on one line and an array of objects one object a line, each
// double in the shortest form that reads back as exactly that double, each
// text in UTF-8 (one that is not is read in the data files' code page).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace mcsim {

using Json = nlohmann::ordered_json;

// The text of `document`, with a final line break.
std::string JsonText(const Json& document);

}  // namespace mcsim
