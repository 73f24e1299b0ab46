/*
 * Drives JsonWriter through chained calls and compares the finished text. The writer receives the
 * document piece by piece in output order: a Key is followed by its value, and each Begin needs
 * its matching End before Text is read.
 */
#include "batch/json_writer.h"

#include <gtest/gtest.h>

#include <array>

namespace mcsim {
namespace {

TEST(JsonWriter, NestedObjectsArraysAndEscapes) {
  JsonWriter json;
  json.BeginObject();
  json.Key("seed").Value(1234);
  json.Key("scale").Value(0.1);
  json.Key("bins").Array(std::array<int, 3>{0, 5, 12});
  json.Key("empty").BeginArray().EndArray();
  json.Key("films").BeginArray();
  // Objects inside an array are begun without a Key; the writer places the commas and the
  // indentation.
  json.BeginObject().Key("z").Value(13).EndObject();
  json.BeginObject().Key("z").Value(6).EndObject();
  json.EndArray();
  json.Key("inner").BeginObject().Key("line").Value("a \"b\"\\\n\x01").Key("ok").Bool(true).EndObject();
  json.EndObject();
  EXPECT_EQ(json.Text(),
            "{\n"
            "  \"seed\": 1234,\n"
            "  \"scale\": 0.1,\n"
            "  \"bins\": [0, 5, 12],\n"
            "  \"empty\": [],\n"
            "  \"films\": [\n"
            "    {\n"
            "      \"z\": 13\n"
            "    },\n"
            "    {\n"
            "      \"z\": 6\n"
            "    }\n"
            "  ],\n"
            "  \"inner\": {\n"
            "    \"line\": \"a \\\"b\\\"\\\\\\n\\u0001\",\n"
            "    \"ok\": true\n"
            "  }\n"
            "}\n");
}

TEST(JsonWriter, NumbersInShortestExactForm) {
  JsonWriter json;
  // An array may also be the outermost value. Doubles use the shortest digits that read back
  // exactly, so 15.0 becomes 15 and 1e-5 becomes 1e-05.
  json.BeginArray().Value(15.0).Value(26.9815).Value(0.010136726368111184).Value(1e-5).EndArray();
  EXPECT_EQ(json.Text(), "[15, 26.9815, 0.010136726368111184, 1e-05]\n");
}

}  // namespace
}  // namespace mcsim
