// Build tool: turns a version description into a C++ source that places the
// version resource in the executable's version section.
//   mc_version_resource <description> <output.cpp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "installer/core/version_description.h"
#include "installer/core/version_file.h"
#include "installer/core/version_resource.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <description> <output.cpp>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const installer::DescriptionResult parsed = installer::ParseVersionDescription(text);
  if (!parsed.description) {
    std::fprintf(stderr, "%s:%d: not a version description line\n", argv[1], parsed.error_line);
    return 1;
  }
  const std::vector<std::uint8_t> block = installer::BuildVersionResource(*parsed.description);
  std::ostringstream source;
  source << "// Generated from " << argv[1] << ": the version resource of this program.\n"
         << "[[gnu::used, gnu::section(\"" << installer::kVersionSectionName << "\")]] alignas(4)\n"
         << "static const unsigned char kVersionResource[] = {";
  for (std::size_t i = 0; i < block.size(); ++i) source << (i % 16 == 0 ? "\n   " : "") << ' ' << int{block[i]} << ',';
  source << "\n};\n";
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << source.str();
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
