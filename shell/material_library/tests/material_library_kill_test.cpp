// Writers rewriting one library in a loop, killed with SIGKILL at random
// moments: after every kill the library is one whole version, byte for byte,
// and no rewrite that a writer saw succeed is lost. MC_KILL_ROUNDS sets the
// kills per case (a few dozen by default; the long fuzz run asks for more).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "physics/text_number.h"
#include "shell/material_library/material_library_writer.h"
#include "shell/records/tests/scratch_directory.h"

namespace mcshell {
namespace {

constexpr char kHeading[] = "Material library *";
constexpr char kSilicon[] = "\n\n[Silicon]\n AN=14;\n AW=28.0855;\n TD=2.33;";
constexpr char kClosing[] = "\n\n*** End of library ***\n";

// The counter's record, with values chosen so that every version has its
// own length.
std::string CounterRecord(long n) {
  return LibraryRecordText("Counter", {" AN", " AW", " TD"},
                           {std::to_string(n), std::string(static_cast<std::size_t>(n % 9 + 1), '7'), "2.5"});
}

// The library after n rewrites.
std::string Version(long n) { return std::string(kHeading) + kSilicon + "\n\n" + CounterRecord(n) + kClosing; }

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Rounds() {
  const char* text = std::getenv("MC_KILL_ROUNDS");
  const int rounds = text != nullptr ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 30;
}

// A child that adds one to the counter as the dialogs rewrite a record, in a
// loop, and reports every rewrite that returned ("+") or failed ("F").
pid_t StartWriter(const std::filesystem::path& path, int report) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const LibraryEdit add_one = [](const MaterialLibrary& library) -> std::optional<std::string> {
    const MaterialRecord* counter = FindMaterial(library, "Counter");
    if (counter == nullptr || counter->values.empty()) return std::nullopt;
    const long n = mcphysics::Atol(counter->values[0]);
    return RewrittenLibraryBytes(library, counter->begin, counter->end, CounterRecord(n + 1));
  };
  for (;;) {
    const char outcome = RewriteLibraryFile(path, kMaterialValueCount, add_one) == RewriteResult::kRewritten ? '+' : 'F';
    if (write(report, &outcome, 1) != 1) _exit(2);
  }
}

struct Reports {
  long rewrites = 0;
  long failures = 0;
};

void Drain(int report, Reports& reports) {
  char buffer[4096];
  for (ssize_t n; (n = read(report, buffer, sizeof buffer)) > 0;) {
    for (ssize_t i = 0; i < n; ++i) ++(buffer[i] == '+' ? reports.rewrites : reports.failures);
  }
}

void KillAndReap(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

void RunKills(int writer_count) {
  ScratchDirectory dir;
  const std::filesystem::path path = dir.Write("data.blk", Version(0));
  int pipe_ends[2];
  ASSERT_EQ(pipe2(pipe_ends, O_NONBLOCK | O_CLOEXEC), 0);
  std::mt19937 random(1234 + writer_count);
  std::uniform_int_distribution<int> pause_us(0, 15000);
  std::uniform_int_distribution<int> victim(0, writer_count);  // writer_count: all of them

  std::vector<pid_t> writers;
  for (int i = 0; i < writer_count; ++i) writers.push_back(StartWriter(path, pipe_ends[1]));
  Reports reports;
  long kills = 0;
  long last_seen = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    usleep(static_cast<useconds_t>(pause_us(random)));
    const int chosen = victim(random);
    for (int i = 0; i < writer_count; ++i) {
      if (chosen != i && chosen != writer_count) continue;
      KillAndReap(writers[i]);
      ++kills;
      writers[i] = StartWriter(path, pipe_ends[1]);
    }
    Drain(pipe_ends[0], reports);

    const std::string bytes = ReadAll(path);
    const MaterialLibrary library = ParseMaterialLibrary(bytes, kMaterialValueCount);
    const MaterialRecord* counter = FindMaterial(library, "Counter");
    ASSERT_NE(counter, nullptr) << "round " << round << ":\n" << bytes;
    ASSERT_EQ(counter->values.size(), 3u) << "round " << round << ":\n" << bytes;
    const long n = mcphysics::Atol(counter->values[0]);
    ASSERT_EQ(bytes, Version(n)) << "round " << round;
    ASSERT_GE(n, last_seen) << "round " << round << ": a rewrite was undone";
    last_seen = n;
  }
  for (pid_t pid : writers) KillAndReap(pid);
  kills += writer_count;
  Drain(pipe_ends[0], reports);
  close(pipe_ends[0]);
  close(pipe_ends[1]);

  const long n = mcphysics::Atol(FindMaterial(ParseMaterialLibrary(ReadAll(path), kMaterialValueCount), "Counter")->values[0]);
  // Every rewrite a writer reported is in the file; a writer killed between
  // its rename and its report adds at most one unreported rewrite.
  EXPECT_GE(n, reports.rewrites);
  EXPECT_LE(n, reports.rewrites + kills);
  EXPECT_EQ(reports.failures, 0);
  EXPECT_GT(n, 0) << "no rewrite got through";
  std::printf("%d writer(s): %ld kills, %ld rewrites, counter %ld\n", writer_count, kills, reports.rewrites, n);
}

TEST(MaterialLibraryKill, OneWriter) { RunKills(1); }
TEST(MaterialLibraryKill, TwoWriters) { RunKills(2); }

}  // namespace
}  // namespace mcshell
