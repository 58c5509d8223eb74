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

}  // namespace kestril::test
