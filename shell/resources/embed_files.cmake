# Writes OUTPUT, a C++ source holding every file under ROOT as a byte array,
# listed by its path relative to ROOT.
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.bmp")
list(SORT files)
set(arrays "")
set(entries "")
set(n 0)
foreach(path IN LISTS files)
  file(READ "${ROOT}/${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kFile${n}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${path}\", kFile${n}, sizeof kFile${n}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from resources/ by embed_files.cmake.
#include \"shell/resources/embedded_files.h\"

namespace shell {
namespace {

${arrays}
const EmbeddedFile kFiles[] = {
${entries}};

}  // namespace

std::span<const EmbeddedFile> EmbeddedFiles() { return kFiles; }

}  // namespace shell
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
