/*
 * Builds the text for one element by taking record z from eight data files in turn and putting the
 * values under labels that depend on z. The first file that does not open or yields no record ends
 * the lookup, so a text is built only from eight values. Nothing is kept between calls: the files
 * are opened anew each time.
 */
#include "xraytable/core/xray_information.h"

#include <array>
#include <fstream>

#include "shell/records/element_record.h"

namespace xraytable {
namespace {

using xraydata::XrayFile;

constexpr std::string_view kNoValue = "  -------";

}  // namespace

XrayInformation LookupXrayInformation(int z, const DataFileLocator& locate) {
  constexpr std::array<XrayFile, 8> kReadingOrder = {XrayFile::kAw, XrayFile::kKab, XrayFile::kLab,
                                                     XrayFile::kMab, XrayFile::kKa,  XrayFile::kLa,
                                                     XrayFile::kMa,  XrayFile::kAn};
  std::array<std::string, 8> values;
  for (std::size_t i = 0; i < kReadingOrder.size(); ++i) {
    const XrayFile file = kReadingOrder[i];
    std::ifstream stream(locate(xraydata::FileName(file)), std::ios::binary);
    if (!stream.is_open()) return {std::nullopt, file};
    std::optional<std::string> value = mcshell::ReadElementRecord(stream, z, mcshell::kDefaultSearchWindow);
    if (!value) return {std::nullopt, file};
    values[i] = std::move(*value);
  }
  // These names must follow the order of kReadingOrder, since values[i] comes from its file i;
  // reordering just one of them would put values under the wrong labels.
  const auto& [aw, kab, lab, mab, ka, la, ma, an] = values;
  std::string text;
  text += "Element     : " + an + "\n";
  text += "Atomic No. : " + std::to_string(z) + "\n";
  text += "Atomic W. (g/mol) : " + aw + "\n";
  text += std::string(z > 10 ? "Ka (keV)      : " : "K (keV)        : ") + ka + "\n";
  // Label and value switch at different z: 10 gives L(x) with dashes, 11 L(x) with a value, 16 to
  // 19 Ll, and 20 La1.
  text += std::string(z > 19   ? "La1 (keV)     : "
                      : z >= 16 ? "Ll (keV)       : "
                                : "L(x) (keV)     : ") +
          (z > 10 ? la : std::string(kNoValue)) + "\n";
  text += std::string(z > 56 ? "Ma1 (keV)   : " : "Mg (keV)      : ") + (z > 40 ? ma : std::string(kNoValue)) + "\n";
  text += "Kab (keV)     : " + kab + "\n";
  text += std::string(z > 15 ? "L3ab (keV)   : " : "L2ab (keV)   : ") + (z > 10 ? lab : std::string(kNoValue)) + "\n";
  text += std::string(z > 56 ? "M4ab (keV)  : " : "M(x)ab (keV) : ") + (z > 40 ? mab : std::string(kNoValue));
  return {std::move(text), std::nullopt};
}

}  // namespace xraytable
