// The expansion library: the session of lz_expand.h behind a C interface.
// The classic library keeps one session per process; so does this one.
#include <string>
#include <type_traits>

#include "installer/core/lz_expand.h"
#include "installer/libs/library_interface.h"

namespace {

installer::LzExpand& Session() {
  static installer::LzExpand session;
  return session;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int LZStart() { return Session().LZStart(); }
[[gnu::visibility("default")]] void LZDone() { Session().LZDone(); }
[[gnu::visibility("default")]] int LZOpenFile(const char* path, int create) {
  if (path == nullptr) return installer::kLzBadInHandle;
  return Session().LZOpenFile(path, create ? installer::LzOpenMode::kCreate : installer::LzOpenMode::kRead);
}
[[gnu::visibility("default")]] long long CopyLZFile(int source, int dest) { return Session().CopyLZFile(source, dest); }
[[gnu::visibility("default")]] void LZClose(int handle) { Session().LZClose(handle); }

}  // extern "C"

// The exported functions have the types the installer binds them to.
static_assert(std::is_same_v<decltype(LZStart), LZStartFunction> && std::is_same_v<decltype(LZDone), LZDoneFunction> &&
              std::is_same_v<decltype(LZOpenFile), LZOpenFileFunction> &&
              std::is_same_v<decltype(CopyLZFile), CopyLZFileFunction> &&
              std::is_same_v<decltype(LZClose), LZCloseFunction>);
