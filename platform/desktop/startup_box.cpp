// The start-up message box: a framed box in the middle of the screen that
// programs use before (or without) windows of their own.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/machine/screen_drawing.h"

namespace kestril {
namespace {

constexpr int kMargin = 2;  // frame and one blank on either side
constexpr std::string_view kOkPrompt = "<OK>";
constexpr std::string_view kOkCancelPrompt = "<OK>   <Cancel>";

// Decides both whether the prompt offers <Cancel> and whether Esc is answered, so the two stay in
// step.
bool escapeAllowed(int flag) { return flag == kStartupBoxEscAllowed || flag == kStartupBoxCriticalError; }

// Splits first and expands each piece afterwards. A line is added even when nothing follows the
// last newline, so empty text gives one empty line and "a\n" gives "a" and an empty line.
std::vector<std::string> messageLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(expandTabEscapes(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

std::string expandTabEscapes(std::string_view text) {
  std::string expanded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The marker is followed by a count of 1 to 31: marker and 5 become five spaces. A marker at
    // the end of the text sees 0 here and is copied unchanged.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (text[i] == kTabEscape && next >= 1 && next < 32) {
      expanded.append(next, ' ');
      ++i;
    } else {
      expanded += text[i];
    }
  }
  return expanded;
}

std::uint16_t Desktop::startupMessageBox(int flag, std::string_view title, std::string_view text) {
  const std::vector<std::string> lines = messageLines(text);
  const std::string_view prompt = escapeAllowed(flag) ? kOkCancelPrompt : kOkPrompt;
  int widest = static_cast<int>(std::max(prompt.size(), title.size() + 2));
  for (const std::string& line : lines) widest = std::max(widest, static_cast<int>(line.size()));
  // The four extra rows are the two frame lines, a blank and the prompt. One line "Hi" under a
  // short title with the 15-character prompt makes a box 19 wide and 5 high.
  const CellRect box = centredBox(widest + 2 * kMargin, static_cast<int>(lines.size()) + 4);

  const std::vector<Cell> under = screen_.save(kWholeScreen);
  drawTitledBox(screen_, box, title);
  const CellRect inside{box.column + kMargin, box.row + 1, box.columns - 2 * kMargin, box.rows - 2};
  for (std::size_t i = 0; i < lines.size(); ++i)
    screen_.put(inside.column, inside.row + static_cast<int>(i), lines[i], attr::Normal, inside);
  const int promptColumn = box.column + (box.columns - static_cast<int>(prompt.size())) / 2;
  screen_.put(promptColumn, box.row + box.rows - 2, prompt, attr::Highlight, inside);

  // Zero means no answer yet, so both answer codes must be non-zero for the loop to end; other
  // events are dropped.
  std::uint16_t answer = 0;
  while (answer == 0) {
    const Event e = nextRawEvent();
    if (e.isKey(keys::Enter))
      answer = kAnswerOk;
    else if (e.isKey(keys::Esc) && escapeAllowed(flag))
      answer = kAnswerCancel;
  }
  screen_.restore(kWholeScreen, under);
  return answer;
}

}  // namespace kestril
