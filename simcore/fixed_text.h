// Text fields of fixed capacity, as the parameter store keeps them: a field
// holds at most its capacity of characters and never writes past its buffer.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace simcore {

// A buffer of N bytes holding at most N - 1 characters and a terminator.
// Longer text is cut at the capacity.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kCapacity = N - 1;

  FixedText() = default;
  FixedText(std::string_view text) { Set(text); }  // NOLINT: texts are assigned like strings

  void Set(std::string_view text) {
    length_ = std::min(text.size(), kCapacity);
    std::memcpy(buffer_.data(), text.data(), length_);
    buffer_[length_] = '\0';
  }
  std::string_view View() const { return {buffer_.data(), length_}; }
  const char* CStr() const { return buffer_.data(); }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.View() == b.View(); }

 private:
  std::array<char, N> buffer_{};
  std::size_t length_ = 0;
};

// A text field with the backup copy that a rejected entry is restored from.
template <std::size_t N>
struct BackedText {
  FixedText<N> text;
  FixedText<N> backup;

  BackedText() = default;
  BackedText(std::string_view initial) : text(initial), backup(initial) {}  // NOLINT

  void SaveBackup() { backup = text; }
  void RestoreBackup() { text = backup; }
  // Sets the text and its backup together.
  void Reset(std::string_view value) {
    text.Set(value);
    backup.Set(value);
  }
  bool ChangedSinceBackup() const { return !(text == backup); }
};

}  // namespace simcore
