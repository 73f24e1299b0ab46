/*
 * Checks the missing-file messages of both programs against text built from FileName, so the file
 * names and the separately written labels in the messages cannot drift apart. A second table pins
 * how each DEPTHMC message ends.
 */
#include "depthdist/xraydata/xray_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace xraydata {
namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  // std::toupper is undefined for negative values other than EOF, so a plain char goes through
  // unsigned char first.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Each message names its own file, so a swapped entry cannot go unnoticed.
TEST(XrayFiles, MessagesNameTheirFile) {
  for (XrayFile file : kAllXrayFiles) {
    const std::string opening = "Put the file, " + Upper(FileName(file)) + ",\n in the same directory\n ";
    // With start position 0, rfind can match only at the beginning, so a result of 0 means the
    // message starts with the opening.
    EXPECT_EQ(std::string(DepthmcMissingFileMessage(file)).rfind(opening, 0), 0u) << FileName(file);
    if (file == XrayFile::kAro) {
      EXPECT_TRUE(ElemxrayMissingFileMessage(file).empty());
    } else {
      EXPECT_EQ(ElemxrayMissingFileMessage(file), opening + "in which ELEMXRAY95 program installed.")
          << FileName(file);
    }
  }
}

// DEPTHMC's messages end in three different ways.
TEST(XrayFiles, DepthmcMessageEndings) {
  struct Case {
    XrayFile file;
    const char* ending;
  };
  constexpr Case kCases[] = {
      {XrayFile::kAn, "in which DEPTHMC program is installed."},
      {XrayFile::kAw, "in which DEPTHMC program is installed."},
      {XrayFile::kAro, "in which DEPTHMC program is installed."},
      {XrayFile::kKab, "in which DEPTHMC program installed."},
      {XrayFile::kLab, "in which DEPTHMC program installed."},
      {XrayFile::kMab, "in which DEPTHMC program installed."},
      {XrayFile::kKa, "in which DEPTHMC program installed."},
      {XrayFile::kLa, "as that of DEPTHMC2W."},
      {XrayFile::kMa, "as that of DEPTHMC2W."},
  };
  for (const Case& c : kCases) {
    const std::string_view message = DepthmcMissingFileMessage(c.file);
    // Including the end of the line before ties the ending to the whole last line, so extra words
    // in front of it would fail the test.
    EXPECT_TRUE(message.ends_with(std::string("directory\n ") + c.ending)) << FileName(c.file);
  }
}

}  // namespace
}  // namespace xraydata
