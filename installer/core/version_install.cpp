/*
 * Installs a file by making a complete copy in the destination directory and renaming it into
 * place, so the target is never seen half written. VerFindFile proposes the directories, which a
 * caller can hand on to VerInstallFile. That one makes the copy, compares versions, checks the
 * target and renames, in this order: the new version can only be read from the expanded copy.
 * Failures are collected as VIF bits, to which CauseBits adds the system's reason.
 */
#include "installer/core/version_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "installer/core/file_in_use.h"
#include "installer/core/install_dirs.h"
#include "installer/core/lz_expand.h"
#include "installer/core/open_beneath.h"
#include "installer/core/version_file.h"
#include "installer/core/version_resource.h"

namespace installer {
namespace {

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

// stat follows symbolic links, so a link to a regular file counts as one. A stat that fails for
// whatever reason reads as "no such file".
bool IsRegularFile(const std::string& path, struct stat* st = nullptr) {
  struct stat buffer;
  struct stat* s = st ? st : &buffer;
  return ::stat(path.c_str(), s) == 0 && S_ISREG(s->st_mode);
}

// Different spellings, or a link to the directory, still count as the same. When the comparison
// fails, as for a missing directory, the answer is false.
bool SameDirectory(std::string_view a, std::string_view b) {
  std::error_code error;
  return a == b || std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), error);
}

// An expanded program keeps working once installed: ELF files and scripts
// are made executable, whatever the disk's file system said. Group and others
// get no more than the source gave them: without read permission on the
// source, none on the copy.
mode_t ModeOf(int fd, mode_t source_mode) {
  // pread takes the head from offset 0, wherever writing the copy has left the descriptor.
  std::array<char, 4> head{};
  const ssize_t n = ::pread(fd, head.data(), head.size(), 0);
  const bool elf = n == 4 && head[0] == 0x7F && head[1] == 'E' && head[2] == 'L' && head[3] == 'F';
  const bool script = n >= 2 && head[0] == '#' && head[1] == '!';
  // A script from a source with mode 0640 gets the mask 0770 and so 0755 & 0770 = 0750; a plain
  // file from 0600 gets 0644 & 0700 = 0600.
  const mode_t mask = 0700 | ((source_mode & S_IRGRP) ? 0070 : 0) | ((source_mode & S_IROTH) ? 0007 : 0);
  return (elf || script ? 0755 : 0644) & mask;
}

std::uint64_t Version(std::uint32_t ms, std::uint32_t ls) { return (std::uint64_t{ms} << 32) | ls; }

// The mismatch bits between an existing and a new version resource; none
// when either file has no version resource.
std::uint32_t MismatchBits(const std::vector<std::uint8_t>& existing, const std::vector<std::uint8_t>& fresh) {
  std::uint32_t bits = 0;
  const std::optional<FixedFileInfo> old_fixed = QueryFixedFileInfo(existing);
  const std::optional<FixedFileInfo> new_fixed = QueryFixedFileInfo(fresh);
  if (old_fixed && new_fixed) {
    // An equal version is not older, so the same version can be installed again without a
    // mismatch.
    if (Version(new_fixed->file_version_ms, new_fixed->file_version_ls) <
        Version(old_fixed->file_version_ms, old_fixed->file_version_ls)) {
      bits |= VIF_SRCOLD;
    }
    if (new_fixed->file_type != old_fixed->file_type) bits |= VIF_DIFFTYPE;
  }
  const std::vector<Translation> old_translations = QueryTranslations(existing);
  const std::vector<Translation> new_translations = QueryTranslations(fresh);
  if (!old_translations.empty() && !new_translations.empty()) {
    // Only the first translation of each file is compared, even when there are more.
    if (old_translations[0].language != new_translations[0].language) bits |= VIF_DIFFLANG;
    if (old_translations[0].code_page != new_translations[0].code_page) bits |= VIF_DIFFCODEPG;
  }
  // VIF_MISMATCH accompanies the specific bits, so testing it alone is enough to detect a
  // difference.
  return bits == 0 ? 0 : bits | VIF_MISMATCH;
}

// Only a write error passes on the system's errno; codes other than the two named are put down to
// the source.
std::uint32_t ExpansionFailureBits(const LzCopyResult& copy) {
  switch (copy.error) {
    case kLzWrite: return VIF_CANNOTCREATE | CauseBits(copy.sys_errno);
    case kLzGlobalAlloc: return VIF_OUTOFMEMORY;
    default: return VIF_CANNOTREADSRC;
  }
}

// Makes the temporary copy in `dest_dir`; on failure nothing is left behind.
std::uint32_t MakeTemporaryCopy(std::string_view source_dir, std::string_view source_name, std::string_view dest_dir,
                                std::string& temp_path) {
  const int in = OpenBeneath(std::string(source_dir), source_name);
  if (in < 0) return VIF_CANNOTREADSRC;
  struct stat source_stat;
  if (::fstat(in, &source_stat) != 0 || !S_ISREG(source_stat.st_mode)) {
    ::close(in);
    return VIF_CANNOTREADSRC;
  }
  // The copy is made in `dest_dir` because rename cannot move a file to another file system.
  // mkostemp writes the chosen name into `pattern`.
  std::string pattern = JoinPath(dest_dir, "~inst_XXXXXX");
  const int out = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (out < 0) {
    // Saved first, as close may change errno.
    const int error = errno;
    ::close(in);
    return VIF_CANNOTCREATE | CauseBits(error);
  }
  const LzCopyResult copy = ExpandToFd(in, out);
  ::close(in);
  std::uint32_t bits = copy.error != 0 ? ExpansionFailureBits(copy) : 0;
  if (bits == 0) {
    // Mode and times come after the content: ModeOf reads the copy's first bytes, and a later
    // write would change the modification time again.
    const struct timespec times[2] = {source_stat.st_atim, source_stat.st_mtim};
    if (::fchmod(out, ModeOf(out, source_stat.st_mode)) != 0 || ::futimens(out, times) != 0) {
      bits = VIF_CANNOTCREATE | CauseBits(errno);
    }
  }
  // close can report a write error that was held back until then, so it counts as a failure unless
  // an earlier one is already recorded.
  if (::close(out) != 0 && bits == 0) bits = VIF_CANNOTCREATE | CauseBits(errno);
  if (bits != 0) {
    ::unlink(pattern.c_str());
    return bits;
  }
  temp_path = std::move(pattern);
  return 0;
}

}  // namespace

std::uint32_t CauseBits(int sys_errno) {
  switch (sys_errno) {
    case EACCES:
    case EPERM:
    case EROFS: return VIF_ACCESSVIOLATION;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return VIF_OUTOFSPACE;
    case ETXTBSY:
    case EBUSY: return VIF_SHARINGVIOLATION;
    case ENOMEM: return VIF_OUTOFMEMORY;
    // 0 lets callers add the result to a failure bit even when the cause has no bit of its own.
    default: return 0;
  }
}

FindFileAnswer VerFindFile(std::uint32_t flags, std::string_view file_name, std::string_view app_dir) {
  FindFileAnswer answer;
  const bool shared = (flags & VFFF_ISSHAREDFILE) != 0;
  if (shared) {
    std::error_code error;
    answer.dest_dir = SharedFileDirectory();
    // A failure is not reported here; if the directory is missing, VerInstallFile cannot create
    // its temporary copy and answers VIF_CANNOTCREATE.
    std::filesystem::create_directories(answer.dest_dir, error);
  } else {
    answer.dest_dir = app_dir;
  }
  if (IsRegularFile(JoinPath(answer.dest_dir, file_name))) {
    answer.current_dir = answer.dest_dir;
  } else if (shared && IsRegularFile(JoinPath(app_dir, file_name))) {
    answer.current_dir = app_dir;
  }
  if (answer.current_dir.empty()) {
    answer.current_dir = answer.dest_dir;
    answer.bits = VFF_CURNEDEST;
    return answer;
  }
  if (!SameDirectory(answer.current_dir, answer.dest_dir)) answer.bits |= VFF_CURNEDEST;
  if (IsFileInUse(JoinPath(answer.current_dir, file_name))) answer.bits |= VFF_FILEINUSE;
  return answer;
}

InstallFileAnswer VerInstallFile(std::uint32_t flags, std::string_view source_name, std::string_view dest_name,
                                 std::string_view source_dir, std::string_view dest_dir,
                                 std::string_view current_dir) {
  InstallFileAnswer answer;
  std::string temp_path;
  answer.bits = MakeTemporaryCopy(source_dir, source_name, dest_dir, temp_path);
  if (answer.bits != 0) return answer;
  // Each exit between the finished copy and the successful rename goes through here. The name is
  // given without its directory.
  const auto keep_temporary = [&](std::uint32_t bits) {
    answer.bits = bits | VIF_TEMPFILE;
    answer.temp_name = std::filesystem::path(temp_path).filename().string();
    return answer;
  };

  const std::string existing = current_dir.empty() ? std::string() : JoinPath(current_dir, dest_name);
  const bool has_existing = !existing.empty() && IsRegularFile(existing);
  if (has_existing && (flags & VIFF_FORCEINSTALL) == 0) {
    const FileVersionRead old_version = ReadFileVersionInfo(existing);
    // Without the old version nothing can be compared, so the file is not replaced unless forced.
    if (!old_version.readable) return keep_temporary(VIF_CANNOTREADDST);
    const std::uint32_t mismatch = MismatchBits(old_version.block, ReadFileVersionInfo(temp_path).block);
    if (mismatch != 0) return keep_temporary(mismatch);
  }

  const std::string target = JoinPath(dest_dir, dest_name);
  struct stat target_stat;
  // rename needs write permission on the directory only and would replace a locked, running or
  // write-protected file without complaint, so these checks are what refuses it. They hold for a
  // forced install too. A file both locked and running is reported as locked.
  if (IsRegularFile(target, &target_stat)) {
    if (IsFileLocked(target)) return keep_temporary(VIF_SHARINGVIOLATION);
    if (IsFileInUse(target)) return keep_temporary(VIF_FILEINUSE);
    if ((target_stat.st_mode & S_IWUSR) == 0) return keep_temporary(VIF_WRITEPROT);
  }
  if (::rename(temp_path.c_str(), target.c_str()) != 0) return keep_temporary(VIF_CANNOTRENAME | CauseBits(errno));

  // When both directories are the same, `existing` is the file just installed and must not be
  // deleted. If deleting fails, the new file is already in place, so there is no VIF_TEMPFILE.
  if (has_existing && (flags & VIFF_DONTDELETEOLD) == 0 && !SameDirectory(current_dir, dest_dir) &&
      ::unlink(existing.c_str()) != 0) {
    answer.bits = VIF_CANNOTDELETE | CauseBits(errno);
  }
  return answer;
}

}  // namespace installer
