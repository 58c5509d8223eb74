/*
 * Lays a BoxContent out as plain text lines. Every row between the side borders is built to the
 * same inside width, so the frame stays straight whatever the texts are. Long texts are shortened
 * before they are centred, which the centring arithmetic depends on.
 */
#include "duewatch/text_box.h"

namespace kestril::duewatch {

namespace {

constexpr char kVertical = '\xB3';
constexpr char kUpperHalfBlock = '\xDF';
constexpr char kHorizontal = '\xC4';
constexpr char kLowerLeft = '\xC0';
constexpr char kLowerRight = '\xD9';
constexpr char kLeftTriangle = '\x11';
constexpr std::string_view kEllipsis = "...";
constexpr int kEmptyLinesAbove = 6;
constexpr int kEmptyLinesBelow = 7;

std::string margin() { return std::string(kBoxMargin, ' '); }

std::string edge(char left, char fill, char right) { return margin() + left + std::string(kBoxInside, fill) + right; }

// A text of length L starts in column kBoxMargin + (60 - L) / 2.
std::string centred(std::string_view text) {
  const std::string fitted = fitToBox(text);
  // The 14 characters of "DUEWATCH ERROR" get (60 - 14) / 2 - 1 = 22 blanks after the border. The
  // longest text, 58, gets 0; a length of 59 would give -1, hence fitToBox first.
  const int before = (kBoxInside + 1 - static_cast<int>(fitted.size())) / 2 - 1;
  std::string inside = std::string(static_cast<std::size_t>(before), ' ') + fitted;
  // Fills up to the right border; an odd length leaves the spare blank on this side.
  inside.resize(kBoxInside, ' ');
  return margin() + kVertical + inside + kVertical;
}

// The 40 leading blanks count as text when the line is centred, which pushes the prompt to the
// right half of the box.
std::string promptText() { return std::string(40, ' ') + kLeftTriangle + kHorizontal + kLowerRight + " Continue"; }

}  // namespace

std::string fitToBox(std::string_view text) {
  if (text.size() <= kMostBoxText) return std::string(text);
  // Keeps the last 55 characters, so that with the three dots the result is exactly 58 long.
  return std::string(kEllipsis) + std::string(text.substr(text.size() - (kMostBoxText - kEllipsis.size())));
}

std::vector<std::string> boxLines(const BoxContent& box) {
  // 6 empty lines, 4 rows down to the blank one, 3 texts, 4 closing rows and 7 empty lines make
  // kBoxLineCount, 24.
  std::vector<std::string> lines(kEmptyLinesAbove);
  lines.push_back(edge(kVertical, kUpperHalfBlock, kVertical));
  lines.push_back(centred(box.title));
  lines.push_back(edge(kVertical, kHorizontal, kVertical));
  lines.push_back(centred(""));
  for (const auto& line : box.lines) lines.push_back(centred(line));
  lines.push_back(centred(""));
  lines.push_back(edge(kVertical, kHorizontal, kVertical));
  lines.push_back(centred(box.prompt ? promptText() : ""));
  lines.push_back(edge(kLowerLeft, kHorizontal, kLowerRight));
  lines.resize(lines.size() + kEmptyLinesBelow);
  return lines;
}

}  // namespace kestril::duewatch
