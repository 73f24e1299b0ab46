// Opening a file of a disk by a path relative to the disk's root without
// leaving the root: neither ".." nor a symbolic link (in any component) may
// lead out of it, so a crafted disk cannot make the installer copy a file
// from elsewhere on the system.
#pragma once

#include <string>
#include <string_view>

namespace installer {

// A read-only descriptor of `root`/`relative`, or -1 with errno set (EXDEV or
// ELOOP when the path would leave the root). Links that stay below the root
// are followed where the kernel can check them (openat2 with
// RESOLVE_BENEATH); without that, no link below the root is followed.
int OpenBeneath(const std::string& root, std::string_view relative);

// The same without openat2: component by component, following no link at
// all. OpenBeneath falls back on it where the kernel lacks the call.
int OpenBeneathFollowingNoLink(const std::string& root, std::string_view relative);

}  // namespace installer
