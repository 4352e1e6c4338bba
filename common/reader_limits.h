// What the help reader hands over at most, shared by the reader and the
// viewer that reads its output: far more than any manual needs, little
// enough to keep in memory.
#pragma once

#include <cstdint>

namespace common::reader {

// Bytes written in all: each file's name, its framing (a zero byte and an
// 8-byte length) and its contents.
inline constexpr std::uint64_t kLargestOutput = 32u * 1024 * 1024;
// Files inside one help file; a manual has a few dozen.
inline constexpr std::uint64_t kMostEntries = 65536;
// Bytes of one file inside.
inline constexpr std::uint64_t kLargestFile = 16u * 1024 * 1024;

}  // namespace common::reader
