// What a program asks of the system about itself: the platform's version
// and the file name of its own executable.
#pragma once

#include <string>

namespace platform {

struct PlatformVersion {
  int major = 0;
  int minor = 0;  // 10 for 3.10
};

// The version of the platform the programs were written for: 3.10.
PlatformVersion GetVersion();

// The absolute path of the running executable.
std::string GetModuleFileName();

}  // namespace platform

namespace platform::automation {

// Makes GetVersion answer another version (an older platform) until Reset.
void SetPlatformVersion(int major, int minor);
// Makes GetModuleFileName answer `path` until Reset, as if the program had
// been started from there.
void SetModuleFileName(std::string path);

}  // namespace platform::automation
