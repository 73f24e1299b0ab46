// Build tool of the distribution disks, with the installer's own readers:
//   mc_disk_tool check <INSTALL.INF>            the installer accepts the script
//   mc_disk_tool verify <compressed> <original>  the file expands back to the original
//   mc_disk_tool version <description> <out>     the version resource block of a description
//   mc_disk_tool has-version <file>              the file carries a version resource
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "installer/core/install_script.h"
#include "installer/core/lz_expand.h"
#include "installer/core/version_description.h"
#include "installer/core/version_file.h"
#include "installer/core/version_resource.h"

namespace {

int CheckScript(const char* path) {
  installer::InstallScript script;
  const installer::ScriptReadResult read = installer::ReadInstallScript(path, script);
  if (read.code != installer::ScriptResult::kRead) {
    // Path and line come first, in the form compilers use, so that editors and build logs can jump
    // to the refused line.
    std::fprintf(stderr, "%s:%d: the installer refuses this script (result %d)\n", path, read.line,
                 static_cast<int>(read.code));
    return 1;
  }
  return 0;
}

// Stream buffer iterators take the bytes as they are; formatted reading would skip white space and
// spoil the comparison in Verify.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expands into a scratch file beside the compressed one, compares it with the original and removes
// it again. An existing file with the ".expanded" name is overwritten and lost.
int Verify(const char* compressed, const char* original) {
  const std::string expanded = std::string(compressed) + ".expanded";
  const int in = ::open(compressed, O_RDONLY | O_CLOEXEC);
  const int out = ::open(expanded.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // If either file can't be opened, ExpandToFd isn't called and a read error is used as the
  // result.
  const installer::LzCopyResult copy =
      in >= 0 && out >= 0 ? installer::ExpandToFd(in, out) : installer::LzCopyResult{0, installer::kLzRead, 0};
  if (in >= 0) ::close(in);
  if (out >= 0) ::close(out);
  // The contents are read only after an expansion without error, and before the unlink below
  // removes the scratch file.
  const bool same = copy.error == 0 && ReadAll(expanded) == ReadAll(original);
  ::unlink(expanded.c_str());
  if (!same) std::fprintf(stderr, "%s does not expand back to %s\n", compressed, original);
  return same ? 0 : 1;
}

int WriteVersionBlock(const char* description, const char* out_path) {
  const installer::DescriptionResult parsed = installer::ParseVersionDescription(ReadAll(description));
  if (!parsed.description) {
    std::fprintf(stderr, "%s:%d: not a version description line\n", description, parsed.error_line);
    return 1;
  }
  const std::vector<std::uint8_t> block = installer::BuildVersionResource(*parsed.description);
  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
  // Closing flushes the buffered bytes, so the stream has to be closed before its state is tested;
  // a full disk might otherwise show up only after success was returned.
  out.close();
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A known command with the wrong number of arguments matches no line here and ends at the usage
  // text with status 2, while a failed check returns 1.
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return CheckScript(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "verify") == 0) return Verify(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "version") == 0) return WriteVersionBlock(argv[2], argv[3]);
  // A size of 0 means that no version resource was found, which becomes exit status 1.
  if (argc == 3 && std::strcmp(argv[1], "has-version") == 0) return installer::GetFileVersionInfoSize(argv[2]) > 0 ? 0 : 1;
  std::fprintf(stderr, "usage: %s check <INSTALL.INF> | verify <compressed> <original> | version <description> <out> | has-version <file>\n", argv[0]);
  return 2;
}
