#pragma once
// A machine with the checked file access, and
// helpers that build memorized list images and files byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/memorized_list.h"
#include "storage/memorized_list_entries.h"
#include "tests/storage/disk_fixture.h"

namespace kestril::test {

using Bytes = std::vector<std::uint8_t>;

// The bytes of `text` (code page 437).
inline Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An empty list image: date 0, nine "<unused>" groups, byte 254 zero, and
// the terminator's first byte at 255.
inline Bytes emptyListImage() {
  Bytes image(kEmptyListUsedSize, 0);
  for (int group = 0; group < kGroupCount; ++group) {
    const std::string name = "<unused>            ";
    std::copy(name.begin(), name.end(), image.begin() + 2 + group * 28);
  }
  return image;
}

// An image with the entries after the fixed area, then the terminator byte.
inline Bytes listImage(const std::vector<Bytes>& entries) {
  Bytes image = emptyListImage();
  image.pop_back();
  for (const Bytes& entry : entries) image = image + entry;
  image.push_back(0);
  return image;
}

inline Bytes categoryBytes(const std::string& name, const std::string& description = "") {
  return CategoryEntry{.name = name, .description = description}.encode();
}
inline Bytes memorizedBytes(const std::string& description, const std::string& memo = "", int group = 0) {
  return MemorizedEntry{.group = group, .description = description, .memo = memo}.encode();
}

// A list file: the magic, `usedSize` and the bytes given.
inline Bytes listFileBytes(std::uint16_t usedSize, const Bytes& image) {
  return Bytes{0x05, 0x28, static_cast<std::uint8_t>(usedSize), static_cast<std::uint8_t>(usedSize >> 8)} + image;
}

// A list of `capacity` bytes holding `image` as if read from a file, checked.
inline MemorizedList checkedList(const Bytes& image, std::size_t capacity = 4000) {
  MemorizedList list(capacity);
  const auto area = list.loadArea(static_cast<std::uint16_t>(image.size()));
  std::copy(image.begin(), image.end(), area.begin());
  (void)list.check();
  return list;
}

class MemorizedListFileTest : public DiskTest {
 protected:
  static constexpr const char* kPath = "C:\\DATA\\HOME.KML";

  MemorizedListFileTest() { EXPECT_TRUE(dos().makeDirectory("C:\\DATA").ok()); }

  void writeListFile(const Bytes& bytes) { ASSERT_TRUE(writeDos(kPath, std::string(bytes.begin(), bytes.end()))); }
  Bytes listFile() { return bytesOf(readDos(kPath)); }
};

}  // namespace kestril::test
