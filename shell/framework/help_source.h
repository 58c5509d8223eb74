#pragma once
// The readable source of one help screen (help/NN.txt, NN its help
// number), UTF-8:
//   lines 10 width 60        the lines shown at once and the width
//   ^|Writing Checks|        then one line of text per line
//      Indented text         leading blanks are the line's indent
// "^" at the start centres a line, "|" switches emphasis on and off and
// "`" shows as an arrow; none of them takes a column.
#include <optional>
#include <string>
#include <string_view>

#include "shell/framework/help_file.h"

namespace kestril {

inline constexpr int kMaxHelpWidth = 76;
inline constexpr int kMaxHelpVisibleLines = 17;

// The screen, or nothing with the reason in `error` (a bad first line, a
// size the screen cannot show, a line wider than the window, a character
// without packed form).
std::optional<HelpScreen> parseHelpSource(std::string_view source, std::string& error);

// The columns a line's text takes on screen: without its markers.
int shownLength(std::string_view text);

}  // namespace kestril
