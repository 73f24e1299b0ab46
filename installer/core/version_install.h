// The find and install services of the version library, on Linux files:
// where a file should go, whether an existing copy is in use, and the
// install itself (expanding the source, comparing versions, replacing the
// existing file in one rename), answering with the published bits.
//
// Meanings on this platform:
//  - the system directory, recommended for shared files, is
//    SharedFileDirectory() (install_dirs.h); the find service creates it;
//  - a file is in use when a running program holds it (file_in_use.h);
//    a sharing violation is a lock another program holds on it;
//  - write-protected means the owner has no write permission on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace installer {

// Flag of VerFindFile.
inline constexpr std::uint32_t VFFF_ISSHAREDFILE = 0x0001;

// Answer bits of VerFindFile.
inline constexpr std::uint32_t VFF_CURNEDEST = 0x0001;
inline constexpr std::uint32_t VFF_FILEINUSE = 0x0002;

// Flags of VerInstallFile.
inline constexpr std::uint32_t VIFF_FORCEINSTALL = 0x0001;
inline constexpr std::uint32_t VIFF_DONTDELETEOLD = 0x0002;

// Answer bits of VerInstallFile.
inline constexpr std::uint32_t VIF_TEMPFILE = 0x00001;
inline constexpr std::uint32_t VIF_MISMATCH = 0x00002;
inline constexpr std::uint32_t VIF_SRCOLD = 0x00004;
inline constexpr std::uint32_t VIF_DIFFLANG = 0x00008;
inline constexpr std::uint32_t VIF_DIFFCODEPG = 0x00010;
inline constexpr std::uint32_t VIF_DIFFTYPE = 0x00020;
inline constexpr std::uint32_t VIF_WRITEPROT = 0x00040;
inline constexpr std::uint32_t VIF_FILEINUSE = 0x00080;
inline constexpr std::uint32_t VIF_OUTOFSPACE = 0x00100;
inline constexpr std::uint32_t VIF_ACCESSVIOLATION = 0x00200;
inline constexpr std::uint32_t VIF_SHARINGVIOLATION = 0x00400;
inline constexpr std::uint32_t VIF_CANNOTCREATE = 0x00800;
inline constexpr std::uint32_t VIF_CANNOTDELETE = 0x01000;
inline constexpr std::uint32_t VIF_CANNOTRENAME = 0x02000;
inline constexpr std::uint32_t VIF_OUTOFMEMORY = 0x08000;
inline constexpr std::uint32_t VIF_CANNOTREADSRC = 0x10000;
inline constexpr std::uint32_t VIF_CANNOTREADDST = 0x20000;

struct FindFileAnswer {
  std::uint32_t bits = 0;
  std::string current_dir;  // where the existing copy is
  std::string dest_dir;     // where the file should go
};

// The recommended directory is the system directory for a shared file, else
// `app_dir`. An existing copy is looked for in the recommended directory,
// then (for a shared file) in `app_dir`. When there is no existing copy the
// answer is VFF_CURNEDEST with the recommended directory as current
// directory, so that a new file is installed without asking.
FindFileAnswer VerFindFile(std::uint32_t flags, std::string_view file_name, std::string_view app_dir);

struct InstallFileAnswer {
  std::uint32_t bits = 0;
  std::string temp_name;  // with VIF_TEMPFILE: the copy left in dest_dir
};

// Expands source_dir/source_name into a temporary file in `dest_dir` (mode
// 0755 for an ELF executable or a script, else 0644, with no permission for
// group or others that may not read the source; the source's modification
// time), compares its version resource with the one of
// current_dir/dest_name unless forced, and renames it over
// dest_dir/dest_name. Unless VIFF_DONTDELETEOLD is given, an existing copy
// in another current directory is deleted afterwards. Whenever the answer
// reports a problem after the temporary copy was made, the copy is left and
// named with VIF_TEMPFILE; a failure bit comes with the bit of its cause
// (out of space, access or sharing violation, out of memory).
// `source_name` may be a path below `source_dir`, the disk's root: it is
// opened without leaving that root (OpenBeneath), and a source that would
// leave it is not readable (VIF_CANNOTREADSRC).
InstallFileAnswer VerInstallFile(std::uint32_t flags, std::string_view source_name, std::string_view dest_name,
                                 std::string_view source_dir, std::string_view dest_dir,
                                 std::string_view current_dir);

// The cause bit of a system error: VIF_ACCESSVIOLATION, VIF_OUTOFSPACE,
// VIF_SHARINGVIOLATION, VIF_OUTOFMEMORY or 0.
std::uint32_t CauseBits(int sys_errno);

}  // namespace installer
