// A hash of everything an engine hands its sink during a run, and the stored
// hashes it is compared with: any change of a single bit in a segment, a dot
// or a tally shows. MC_WRITE_FIXTURES=1 stores the hashes anew.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "simcore/testing/trajectory_sinks.h"

namespace simcore::testing {

// 64-bit FNV-1a over the bytes of the values added, and how many were added.
struct StreamHash {
  std::uint64_t value = 14695981039346656037ull;
  std::int64_t items = 0;

  void Add(std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) {
      value ^= (bits >> (8 * i)) & 0xFFu;
      value *= 1099511628211ull;
    }
    ++items;
  }
  void Add(std::int64_t v) { Add(static_cast<std::uint64_t>(v)); }
  void Add(int v) { Add(static_cast<std::int64_t>(v)); }
  void Add(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
  template <class Array>
  void AddAll(const Array& values) {
    for (const auto v : values) Add(v);
  }

  std::string Text() const {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
    return std::string("fnv1a64 ") + hex + "\nitems " + std::to_string(items) + '\n';
  }
};

// Counts like CountingSink and hashes every segment: both end points and the pen.
struct HashingSink : CountingSink {
  StreamHash hash;

  void DrawSegment(const Segment& s) {
    ++segments;
    hash.Add(s.x1);
    hash.Add(s.y1);
    hash.Add(s.x2);
    hash.Add(s.y2);
    hash.Add(s.red);
  }
};

// Compares `hash` with the stored file `dir`/`name`.txt.
inline void ExpectStoredHash(const std::filesystem::path& dir, const std::string& name, const StreamHash& hash) {
  const std::filesystem::path file = dir / (name + ".txt");
  if (std::getenv("MC_WRITE_FIXTURES") != nullptr) {
    std::filesystem::create_directories(dir);
    std::ofstream(file, std::ios::binary) << hash.Text();
  }
  std::ifstream in(file, std::ios::binary);
  const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(hash.Text(), stored) << file;
}

}  // namespace simcore::testing
