#pragma once
// The box the reminder and its error messages are shown in, drawn with
// code page 437 line characters on a text screen.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestril::duewatch {

// The frame spans columns 10 to 70; inside it are 59 columns, of which a
// centred text may fill kMostBoxText.
inline constexpr int kBoxMargin = 10;
inline constexpr int kBoxInside = 59;
inline constexpr std::size_t kMostBoxText = 58;
inline constexpr std::size_t kBoxLineCount = 24;

struct BoxContent {
  std::string title;
  std::array<std::string, 3> lines;  // each may be empty
  bool prompt = false;               // adds the continue prompt; the caller waits for a key
};

// `text` when it fits a box line; a longer one (a directory typed on the
// command line) as "..." and its last characters, kMostBoxText in all.
[[nodiscard]] std::string fitToBox(std::string_view text);

// The kBoxLineCount lines of the box, without line ends: six empty lines,
// the frame with the title, the three lines and the prompt line, and seven
// empty lines. Texts are centred (see fitToBox for long ones).
[[nodiscard]] std::vector<std::string> boxLines(const BoxContent& box);

}  // namespace kestril::duewatch
