// Running the mcsim program as a user does, for the tests of its output
// bytes, messages and exit status.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace mcsim::testing {

struct ProgramRun {
  int status;
  std::string out, err;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs mcsim with `args` (already quoted for the shell), in `directory` when
// one is given, after the shell command `before` (such as a ulimit), with
// standard output to `stdout_path` when one is given.
inline ProgramRun Mcsim(const std::string& args, const std::string& directory = "", const std::string& before = "",
                        const std::string& stdout_path = "") {
  // Per process: CTest runs the cases of a test file side by side.
  const std::string stem = ::testing::TempDir() + "mcsim_" + std::to_string(getpid());
  const std::string out = stem + ".out", err = stem + ".err";
  const std::string cd = directory.empty() ? "" : "cd '" + directory + "' && ";
  const std::string prefix = before.empty() ? "" : before + " && ";
  const std::string command = cd + prefix + MCSIM_PATH + " " + args + " >" + (stdout_path.empty() ? out : stdout_path) +
                              " 2>" + err;
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

}  // namespace mcsim::testing
