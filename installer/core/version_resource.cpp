/*
 * Converts between a VersionDescription and the flat bytes of a version resource, a tree of nodes
 * that each hold a 16-bit length, value length and type, a UTF-16 key, a value and child nodes.
 * Building appends to one vector: OpenNode reserves a header, the value and children follow, and
 * CloseNode patches the lengths, so nodes must be closed innermost first. Reading copies no tree;
 * VerQueryValue walks the path key by key with ReadNode and FindChild, and the typed queries
 * interpret the bytes it returns. Both directions share the rule that nodes and their values begin
 * at offsets divisible by four.
 */
#include "installer/core/version_resource.h"

#include <algorithm>
#include <cstdio>

#include "installer/core/byte_reader.h"
#include "installer/core/text_encoding.h"

namespace installer {
namespace {

constexpr std::uint16_t kBinaryType = 0;
constexpr std::uint16_t kTextType = 1;
constexpr std::size_t kNodeHeaderSize = 6;
constexpr std::size_t kFixedFileInfoSize = 52;

// Rounds up to a multiple of four, leaving multiples unchanged. The root shows it: 6 header bytes
// and 16 units for "VS_VERSION_INFO" with its terminator end at 38, so the value starts at 40.
std::size_t AlignUp4(std::size_t offset) { return (offset + 3) & ~static_cast<std::size_t>(3); }

// --- building ---------------------------------------------------------------

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  // Low byte first, whatever the byte order of the host; ReadNode and the queries depend on this
  // order.
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, static_cast<std::uint16_t>(value));
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

// Overwrites two bytes that were written earlier, so at + 1 must already lie inside the vector.
void SetU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t value) {
  out[at] = static_cast<std::uint8_t>(value);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PadTo4(std::vector<std::uint8_t>& out) { out.resize(AlignUp4(out.size()), 0); }

std::vector<std::uint16_t> Utf16Of(std::string_view text) {
  std::vector<std::uint16_t> units;
  // Valid UTF-8 never needs more UTF-16 units than it has bytes, so one reservation is enough.
  units.reserve(text.size());
  for (char32_t code : DecodeUtf8(text)) {
    // Code points above 0xFFFF become a surrogate pair. For 0x1F600 the remainder is 0xF600, which
    // gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<std::uint16_t>(code));
    }
  }
  return units;
}

// Writes the text with its terminator; the number of units written.
std::size_t PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  const std::vector<std::uint16_t> units = Utf16Of(text);
  for (std::uint16_t unit : units) PutU16(out, unit);
  PutU16(out, 0);
  return units.size() + 1;
}

// Writes a node's header and key; the caller writes value and children and
// then closes the node, which fills in its length.
std::size_t OpenNode(std::vector<std::uint8_t>& out, std::string_view key, std::uint16_t type) {
  // Padding before the start is taken keeps it out of the previous sibling's length while the
  // parent still counts it. A sibling ending at 18 is followed by a node at 20, which is where
  // FindChild looks after rounding up.
  PadTo4(out);
  const std::size_t start = out.size();
  // Length and value length are placeholders until CloseNode; the returned start is what it needs
  // to find them again.
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, type);
  PutText(out, key);
  PadTo4(out);
  return start;
}

void CloseNode(std::vector<std::uint8_t>& out, std::size_t start, std::uint16_t value_length) {
  // The length runs from the header to the current end of the vector, so this must come after the
  // value and the last child and before anything else is appended.
  SetU16(out, start, static_cast<std::uint16_t>(out.size() - start));
  SetU16(out, start + 2, value_length);
}

void PutFixedFileInfo(std::vector<std::uint8_t>& out, const FixedFileInfo& f) {
  // Thirteen words of four bytes make up kFixedFileInfoSize. Their order is the one
  // QueryFixedFileInfo indexes, so a change here needs the same change there.
  for (std::uint32_t word : {kFixedFileInfoSignature, 0x00010000u, f.file_version_ms, f.file_version_ls,
                             f.product_version_ms, f.product_version_ls, f.file_flags_mask, f.file_flags,
                             f.file_os, f.file_type, f.file_subtype, f.file_date_ms, f.file_date_ls}) {
    PutU32(out, word);
  }
}

std::string HexPair(Translation t) {
  // Eight hex digits and the terminator. Language 0x0409 with code page 0x04b0 gives "040904b0",
  // the key of a string table.
  char text[9];
  std::snprintf(text, sizeof text, "%04x%04x", static_cast<unsigned>(t.language), static_cast<unsigned>(t.code_page));
  return text;
}

// --- reading ----------------------------------------------------------------

struct Node {
  std::size_t start = 0;
  std::size_t end = 0;
  std::uint16_t type = 0;
  std::uint16_t value_length = 0;
  std::size_t key_start = 0;
  std::size_t key_units = 0;
  std::size_t value_start = 0;
};

// The node at `start`, which must lie inside [start, limit).
std::optional<Node> ReadNode(std::span<const std::uint8_t> block, std::size_t start, std::size_t limit) {
  const std::optional<std::uint16_t> length = ReadU16(block, start);
  const std::optional<std::uint16_t> value_length = ReadU16(block, start + 2);
  const std::optional<std::uint16_t> type = ReadU16(block, start + 4);
  // A length below the header size is refused also because FindChild advances by it: a zero length
  // would keep the search at the same offset forever.
  if (!length || !value_length || !type || *length < kNodeHeaderSize || start + *length > limit) return std::nullopt;
  Node node{start, start + *length, *type, *value_length, start + kNodeHeaderSize, 0, 0};
  std::size_t at = node.key_start;
  for (;;) {
    const std::optional<std::uint16_t> unit = ReadU16(block, at);
    // The key's terminator must come before the node's own end, not merely before the end of the
    // block, or the key would run into the next node.
    if (!unit || at + 2 > node.end) return std::nullopt;
    at += 2;
    if (*unit == 0) break;
    ++node.key_units;
  }
  // A node that ends right after its key may end at an unaligned offset; the clamp then gives it
  // an empty value instead of one that starts past its end.
  node.value_start = std::min(AlignUp4(at), node.end);
  return node;
}

// Keys are compared as text (the UTF-8 key of a query as UTF-16 units), letters
// A to Z without regard to case.
bool KeyEquals(std::span<const std::uint8_t> block, const Node& node, const std::vector<std::uint16_t>& units) {
  if (node.key_units != units.size()) return false;
  const auto lower = [](std::uint16_t u) {
    return u >= 'A' && u <= 'Z' ? static_cast<std::uint16_t>(u - 'A' + 'a') : u;
  };
  for (std::size_t i = 0; i < units.size(); ++i) {
    // ReadNode has already read these units, so the optional holds a value here.
    if (lower(*ReadU16(block, node.key_start + 2 * i)) != lower(units[i])) return false;
  }
  return true;
}

// The value of a node: a binary value has value_length bytes; a text value
// runs to its terminator (writers disagree on whether its length counts
// bytes or characters, so it is not trusted).
std::optional<VersionValue> ValueOf(std::span<const std::uint8_t> block, const Node& node) {
  // The returned span points into the block, which therefore has to outlive the value.
  if (node.type != kTextType) {
    if (node.value_start + node.value_length > node.end) return std::nullopt;
    return VersionValue{block.subspan(node.value_start, node.value_length), false};
  }
  std::size_t at = node.value_start;
  while (at + 2 <= node.end && *ReadU16(block, at) != 0) at += 2;
  return VersionValue{block.subspan(node.value_start, at - node.value_start), true};
}

// Children follow the value at the next aligned offset. A text value's length is taken in 16-bit
// units, as BuildVersionResource writes it, hence the doubling. For the root, 40 + 52 puts the
// first child at 92; a length reaching past the node is clamped and leaves no children.
std::size_t ChildrenStart(const Node& node) {
  const std::size_t value_bytes = node.type == kTextType ? 2 * static_cast<std::size_t>(node.value_length)
                                                         : node.value_length;
  return std::min(AlignUp4(node.value_start + value_bytes), node.end);
}

std::optional<Node> FindChild(std::span<const std::uint8_t> block, const Node& parent, std::string_view key) {
  const std::vector<std::uint16_t> units = Utf16Of(key);
  std::size_t at = ChildrenStart(parent);
  while (at + kNodeHeaderSize <= parent.end) {
    const std::optional<Node> child = ReadNode(block, at, parent.end);
    // A malformed child ends the search, because without its length the next sibling can't be
    // located. Among siblings with equal keys the first one wins.
    if (!child) return std::nullopt;
    if (KeyEquals(block, *child, units)) return child;
    at = AlignUp4(child->end);
  }
  return std::nullopt;
}

std::string Utf8OfUtf16(std::span<const std::uint8_t> data) {
  std::string text;
  const std::size_t units = data.size() / 2;
  // Joins surrogate pairs, the reverse of Utf16Of: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200
  // = 0x1F600. A half without its partner becomes the replacement character U+FFFD, and an odd
  // last byte is ignored.
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = *ReadU16(data, 2 * i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
      const char32_t low = *ReadU16(data, 2 * (i + 1));
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
  }
  return text;
}

}  // namespace

std::vector<std::uint8_t> BuildVersionResource(const VersionDescription& description) {
  std::vector<std::uint8_t> out;
  const std::size_t root = OpenNode(out, "VS_VERSION_INFO", kBinaryType);
  PutFixedFileInfo(out, description.fixed);

  const std::size_t string_info = OpenNode(out, "StringFileInfo", kTextType);
  const std::size_t table = OpenNode(out, HexPair(description.translation), kTextType);
  for (const auto& [key, value] : description.strings) {
    const std::size_t string = OpenNode(out, key, kTextType);
    // The argument is evaluated before CloseNode runs, so the text is already in the vector when
    // the length is measured. The value length counts units with the terminator: "1.0" gives 4.
    CloseNode(out, string, static_cast<std::uint16_t>(PutText(out, value)));
  }
  // The containers have no value of their own, only children, so their value length is 0.
  CloseNode(out, table, 0);
  CloseNode(out, string_info, 0);

  const std::size_t var_info = OpenNode(out, "VarFileInfo", kTextType);
  const std::size_t var = OpenNode(out, "Translation", kBinaryType);
  PutU16(out, description.translation.language);
  PutU16(out, description.translation.code_page);
  CloseNode(out, var, 4);
  CloseNode(out, var_info, 0);

  CloseNode(out, root, static_cast<std::uint16_t>(kFixedFileInfoSize));
  return out;
}

std::optional<VersionValue> VerQueryValue(std::span<const std::uint8_t> block, std::string_view sub_block) {
  std::optional<Node> node = ReadNode(block, 0, block.size());
  // Each round strips leading backslashes and descends one key. "\VarFileInfo\Translation" finds
  // "VarFileInfo", then "Translation", and the emptied path returns that node's value. Repeated or
  // trailing backslashes therefore change nothing, and a missing key leaves node empty and ends
  // the loop.
  while (node) {
    while (!sub_block.empty() && sub_block.front() == '\\') sub_block.remove_prefix(1);
    if (sub_block.empty()) return ValueOf(block, *node);
    const std::size_t end = sub_block.find('\\');
    node = FindChild(block, *node, sub_block.substr(0, end));
    sub_block = end == std::string_view::npos ? std::string_view{} : sub_block.substr(end);
  }
  return std::nullopt;
}

std::optional<FixedFileInfo> QueryFixedFileInfo(std::span<const std::uint8_t> block) {
  const std::optional<VersionValue> value = VerQueryValue(block, "\\");
  // The size test has to come before the signature is read, since a shorter value may not hold a
  // full word.
  if (!value || value->data.size() < kFixedFileInfoSize || *ReadU32(value->data, 0) != kFixedFileInfoSignature) {
    return std::nullopt;
  }
  // Word 0 is the signature and word 1 the structure version, so the fields start at index 2.
  const auto word = [&](std::size_t index) { return *ReadU32(value->data, 4 * index); };
  FixedFileInfo f;
  f.file_version_ms = word(2);
  f.file_version_ls = word(3);
  f.product_version_ms = word(4);
  f.product_version_ls = word(5);
  f.file_flags_mask = word(6);
  f.file_flags = word(7);
  f.file_os = word(8);
  f.file_type = word(9);
  f.file_subtype = word(10);
  f.file_date_ms = word(11);
  f.file_date_ls = word(12);
  return f;
}

std::vector<Translation> QueryTranslations(std::span<const std::uint8_t> block) {
  std::vector<Translation> translations;
  const std::optional<VersionValue> value = VerQueryValue(block, "\\VarFileInfo\\Translation");
  if (!value || value->is_text) return translations;
  // Four bytes make a pair; a remainder is dropped, so a value of 6 bytes yields one translation.
  for (std::size_t at = 0; at + 4 <= value->data.size(); at += 4) {
    translations.push_back({*ReadU16(value->data, at), *ReadU16(value->data, at + 2)});
  }
  return translations;
}

std::optional<std::string> QueryString(std::span<const std::uint8_t> block, Translation translation,
                                       std::string_view key) {
  // HexPair writes lower-case digits, but a table keyed in upper case is found too because
  // KeyEquals ignores the case of letters.
  const std::string path = "\\StringFileInfo\\" + HexPair(translation) + "\\" + std::string(key);
  const std::optional<VersionValue> value = VerQueryValue(block, path);
  if (!value || !value->is_text) return std::nullopt;
  return Utf8OfUtf16(value->data);
}

}  // namespace installer
