#pragma once
// Finding lines of a snapshot.
#include <string>
#include <vector>

namespace kestril::test {

// The first line of `screen` holding `text`, or "".
inline std::string lineWith(const std::vector<std::string>& screen, const std::string& text) {
  for (const std::string& line : screen)
    if (line.find(text) != std::string::npos) return line;
  return "";
}

// The screen column (characters, not UTF-8 bytes) where `text` starts in
// `line`, or -1.
inline int columnOf(const std::string& line, const std::string& text) {
  const std::size_t at = line.find(text);
  if (at == std::string::npos) return -1;
  int column = 0;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return column;
}

}  // namespace kestril::test
