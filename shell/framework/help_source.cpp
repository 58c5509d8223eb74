/*
 * Turns the readable text of a help screen into a HelpScreen and measures how wide its lines show.
 * The size line is read first because its width is the limit for the lines after it. Each of those
 * is split into indent and text, converted to code page 437 and checked for width and packed form;
 * the first failure ends the parse with its reason in error.
 */
#include "shell/framework/help_source.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/machine/cp437.h"
#include "shell/framework/text_packing.h"

namespace kestril {

namespace {

bool parseSizeLine(const std::string& line, HelpScreen& screen) {
  char extra = 0;
  return std::sscanf(line.c_str(), "lines %d width %d %c", &screen.visibleLines, &screen.width, &extra) == 2 &&
         screen.visibleLines >= 1 && screen.visibleLines <= kMaxHelpVisibleLines && screen.width >= 20 &&
         screen.width <= kMaxHelpWidth;
}

}  // namespace

int shownLength(std::string_view text) {
  int length = 0;
  // "^" is a marker in first place only: "^|Writing Checks|" takes 14 columns, "a^b" takes 3.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != '|' && !(i == 0 && text[i] == '^')) ++length;
  return length;
}

std::optional<HelpScreen> parseHelpSource(std::string_view source, std::string& error) {
  std::istringstream in{std::string(source)};
  std::string line;
  HelpScreen screen;
  if (!std::getline(in, line) || !parseSizeLine(line, screen)) {
    error = "the first line must be \"lines N width M\" (1-17 lines, 20-76 columns)";
    return std::nullopt;
  }
  for (int number = 2; std::getline(in, line); ++number) {
    // A line of blanks alone has no other character; min turns npos into the line's length, which
    // leaves an empty text.
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    HelpLine help{static_cast<std::uint8_t>(indent), cp437::fromUtf8(line.substr(indent))};
    const bool centred = !help.text.empty() && help.text[0] == '^';
    // The indent of a centred line is left out because drawRow ignores it too.
    if ((centred ? 0 : static_cast<int>(indent)) + shownLength(help.text) > screen.width) {
      error = "line " + std::to_string(number) + " is wider than the window";
      return std::nullopt;
    }
    if (!packText(help.text)) {
      error = "line " + std::to_string(number) + " has a character that cannot be packed";
      return std::nullopt;
    }
    screen.lines.push_back(std::move(help));
  }
  return screen;
}

}  // namespace kestril
