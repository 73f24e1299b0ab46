/*
 * Checks the text that JsonText makes from a Json value, first on small hand-built values and then
 * on the real output of the layer, gas, foil and depth commands. The hand-built cases fix layout,
 * escapes, number forms and character encoding. For the commands, the output is parsed and written
 * again and must come out unchanged.
 */
#include "batch/json_text.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "batch/depth_command.h"
#include "batch/foil_command.h"
#include "batch/gas_command.h"
#include "batch/layer_command.h"

namespace mcsim {
namespace {

TEST(JsonText, NestedObjectsArraysAndEscapes) {
  Json json;
  json["seed"] = 1234;
  json["scale"] = 0.1;
  json["bins"] = std::array<int, 3>{0, 5, 12};
  json["empty"] = Json::array();
  // The nested braces build an array of two objects with one key each. Arrays of objects are
  // spread over lines, while arrays of plain numbers stay on one.
  json["films"] = {{{"z", 13}}, {{"z", 6}}};
  json["inner"] = {{"line", "a \"b\"\\\n\x01"}, {"ok", true}, {"none", Json::object()}};
  EXPECT_EQ(JsonText(json),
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
            "    \"ok\": true,\n"
            "    \"none\": {}\n"
            "  }\n"
            "}\n");
}

TEST(JsonText, NumbersInShortestExactFormAndTextAlwaysJson) {
  // Whole doubles lose their ".0" and negative zero keeps its sign. JSON has no NaN or infinity,
  // so both are written as null. The last number is too large for a signed 32-bit integer.
  const Json numbers = {15.0, 26.9815, 0.010136726368111184, 1e-5, -0.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(), -3, 4000000000u};
  EXPECT_EQ(JsonText(numbers), "[15, 26.9815, 0.010136726368111184, 1e-05, -0, null, null, -3, 4000000000]\n");
  // A name in the data files' code page comes out in UTF-8, keys too.
  EXPECT_EQ(JsonText(Json{{"name", "Gaz\xe9"}}), "{\n  \"name\": \"Gaz\xc3\xa9\"\n}\n");
  // Byte 0x80 is the euro sign in Windows-1252 and is converted, while the euro sign already in
  // UTF-8 passes through unchanged and is not converted twice.
  EXPECT_EQ(JsonText(Json{{"\x80", {"Fe (Fer \xe9)", "\xe2\x82\xac"}}}),
            "{\n  \"\xe2\x82\xac\": [\"Fe (Fer \xc3\xa9)\", \"\xe2\x82\xac\"]\n}\n");
}

// Reading a command's JSON back gives the same numbers, so writing it again
// gives the same text.
void ExpectReadsBackExactly(const std::string& text) {
  const Json read = Json::parse(text);
  EXPECT_EQ(JsonText(read), text);
}

TEST(JsonText, EveryCommandsOutputReadsBackExactly) {
  const LayerOutcome layer =
      RunLayer(*ParseLayerOptions({"--seed", "5", "--traj", "50", "--film", "6,12.011,2.25,500"}).options);
  const std::string layer_json = LayerJson(layer);
  ExpectReadsBackExactly(layer_json);
  // Reading back and rewriting would not notice a number that had been rounded when first written,
  // so one is compared exactly with the value in the outcome.
  EXPECT_EQ(Json::parse(layer_json)["geometry"]["scale_x"].get<double>(), layer.run.geometry.scale_x);

  ExpectReadsBackExactly(GasJson(RunGas(*ParseGasOptions({"--seed", "5", "--traj", "30"}).options)));
  ExpectReadsBackExactly(FoilJson(RunFoil(*ParseFoilOptions({"--seed", "5"}).options)));
  // Bulk output has a different set of keys from foil output, so both are read back.
  ExpectReadsBackExactly(FoilJson(RunFoil(*ParseFoilOptions({"--bulk", "--seed", "5"}).options)));

  // The tests run in batch/; the delivered data files are in data/ beside it.
  const DepthRunResult depth =
      RunDepth(*ParseDepthOptions({"--element", "29", "--eo", "20", "--traj", "3", "--seed", "5", "--data", "../data"})
                    .options);
  // RunDepth can come back with an error instead of an outcome, so this has to be settled before
  // the outcome is dereferenced.
  ASSERT_TRUE(depth.outcome) << depth.error;
  const std::string depth_json = DepthJson(*depth.outcome);
  ExpectReadsBackExactly(depth_json);
  EXPECT_EQ(Json::parse(depth_json)["geometry"]["step_um"].get<double>(), depth.outcome->run.constants.step_um);
}

}  // namespace
}  // namespace mcsim
