/*
 * Turns an XrayFile into the name it is opened under, the upper-case label used in messages, and
 * the missing-file text of either program. DEPTHMC's texts are written out whole because their
 * last lines differ, while ELEMXRAY's share one wording and are put together around the label.
 */
#include "depthdist/xraydata/xray_files.h"

namespace xraydata {
namespace {

// The file's name as the messages spell it.
std::string_view FileLabel(XrayFile file) {
  // Without a default, compilers can warn when a new enumerator has no case. A value outside the
  // enumerators falls through to the empty view.
  switch (file) {
    case XrayFile::kAn: return "AN_DATA";
    case XrayFile::kAw: return "AW_DATA";
    case XrayFile::kAro: return "ARO_DATA";
    case XrayFile::kKa: return "KA_DATA";
    case XrayFile::kLa: return "LA_DATA";
    case XrayFile::kMa: return "MA_DATA";
    case XrayFile::kKab: return "KAB_DATA";
    case XrayFile::kLab: return "LAB_DATA";
    case XrayFile::kMab: return "MAB_DATA";
  }
  return {};
}

}  // namespace

// FilesIn appends this name to the directory unchanged, so on a case-sensitive file system the
// files must be spelled in lower case exactly as here.
std::string_view FileName(XrayFile file) {
  switch (file) {
    case XrayFile::kAn: return "an_data";
    case XrayFile::kAw: return "aw_data";
    case XrayFile::kAro: return "aro_data";
    case XrayFile::kKa: return "ka_data";
    case XrayFile::kLa: return "la_data";
    case XrayFile::kMa: return "ma_data";
    case XrayFile::kKab: return "kab_data";
    case XrayFile::kLab: return "lab_data";
    case XrayFile::kMab: return "mab_data";
  }
  return {};
}

// The views point at string literals and stay valid for the whole program. The endings vary
// between "is installed", "installed" and "as that of DEPTHMC2W", and the tests compare them, so
// merging the cases into one pattern would change the text.
std::string_view DepthmcMissingFileMessage(XrayFile file) {
  switch (file) {
    case XrayFile::kAn:
      return "Put the file, AN_DATA,\n in the same directory\n in which DEPTHMC program is installed.";
    case XrayFile::kAw:
      return "Put the file, AW_DATA,\n in the same directory\n in which DEPTHMC program is installed.";
    case XrayFile::kAro:
      return "Put the file, ARO_DATA,\n in the same directory\n in which DEPTHMC program is installed.";
    case XrayFile::kKab:
      return "Put the file, KAB_DATA,\n in the same directory\n in which DEPTHMC program installed.";
    case XrayFile::kLab:
      return "Put the file, LAB_DATA,\n in the same directory\n in which DEPTHMC program installed.";
    case XrayFile::kMab:
      return "Put the file, MAB_DATA,\n in the same directory\n in which DEPTHMC program installed.";
    case XrayFile::kKa:
      return "Put the file, KA_DATA,\n in the same directory\n in which DEPTHMC program installed.";
    case XrayFile::kLa:
      return "Put the file, LA_DATA,\n in the same directory\n as that of DEPTHMC2W.";
    case XrayFile::kMa:
      return "Put the file, MA_DATA,\n in the same directory\n as that of DEPTHMC2W.";
  }
  return {};
}

// Returns an owning string because the text is built on each call. Empty means there is no message
// to show, so a caller has to expect that for kAro.
std::string ElemxrayMissingFileMessage(XrayFile file) {
  if (file == XrayFile::kAro) return {};
  return "Put the file, " + std::string(FileLabel(file)) +
         ",\n in the same directory\n in which ELEMXRAY95 program installed.";
}

}  // namespace xraydata
