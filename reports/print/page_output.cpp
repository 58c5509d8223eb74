// Laying text out in pages: the top margin and the headings at the start of
// every page, line ends, the left margin and indent before every line, and
// the page filled to its length at its end.
#include <utility>

#include "reports/print/line_layout.h"
#include "reports/print/print_engine.h"
#include "shell/framework/internal_error.h"

namespace kestril {

namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;

}  // namespace

bool PrintEngine::print_text(std::string_view text) {
  if (!active_) {
    if (!stopped_) reportInternalError(services_.windows, kGeneralRoutine, kPrintingWithoutJob);
    return false;
  }
  return printPieces(text) && flushFile();
}

bool PrintEngine::printPieces(std::string_view text) {
  while (!text.empty()) {
    if (lineCount_ == 0 && !startingPage_ && !startPage()) return false;
    if (!printLinesWithinPage(text)) return false;
    if (text.empty()) break;
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return printPiece(text, false);
    if (!printPiece(text.substr(0, newline), true)) return false;
    text.remove_prefix(newline + 1);
    const bool pageEnds = ++lineCount_ >= setup_.totalLinesPerPage - bottomMargin_;
    // The next line gets its margin and indent here, unless it begins a
    // page that writes its own.
    if (!(pageEnds && !continuous()) && !writeBlanks(margin_ + indent_)) return false;
    if (pageEnds && !breakPage()) return false;
  }
  return true;
}

bool PrintEngine::printLinesWithinPage(std::string_view& text) {
  // A line that ends the page is left to the caller, which breaks the page.
  staged_.clear();
  while (lineCount_ + 1 < setup_.totalLinesPerPage - bottomMargin_) {
    const std::size_t asIs = as_is_length(text);
    const std::size_t newline = text.find('\n', asIs);
    if (newline == std::string_view::npos) break;
    appendLine(staged_, text.substr(0, newline), true, newline == asIs);
    staged_.append(static_cast<std::size_t>(margin_ + indent_), ' ');
    text.remove_prefix(newline + 1);
    ++lineCount_;
  }
  return staged_.empty() || (sendPending() && writeText(staged_));
}

bool PrintEngine::print_line(std::string_view text) {
  std::string line(text);
  line.push_back('\n');
  return print_text(line);
}

bool PrintEngine::print_empty_line() { return print_text("\n"); }

bool PrintEngine::end_page() { return active_ && breakPage() && flushFile(); }

bool end_started_page(PrintEngine& engine) {
  return engine.lines_on_page() == 0 ? engine.job_active() : engine.end_page();
}

void PrintEngine::appendLine(std::string& out, std::string_view text, bool lineEnd, bool asIs) const {
  if (asIs)
    out += text;
  else
    out += lay_out_line(text, width_, page_, printerDevice_);
  if (!lineEnd) return;
  out += static_cast<char>(kCarriageReturn);
  // The plain-ASCII driver leaves the line feed to the printer settings.
  if (!plainAscii_ || printer_.lineFeed) out += static_cast<char>(kLineFeed);
}

bool PrintEngine::printPiece(std::string_view text, bool lineEnd) {
  staged_.clear();
  appendLine(staged_, text, lineEnd, laid_out_as_is(text));
  return sendPending() && writeText(staged_);
}

bool PrintEngine::printEmptyLines(int untilLineCount) {
  for (; lineCount_ < untilLineCount; ++lineCount_)
    if (!printPiece({}, true)) return false;
  return true;
}

bool PrintEngine::startPage() {
  // Check forms have no page start, but their first line has its margin
  // as every other line has.
  if (continuousByCaller_) return page_ > 1 || writeBlanks(margin_ + indent_);
  if (continuousBySetup_ && page_ > 1) return true;
  if (setup_.pauseBetweenPages && printerDevice_ && page_ != 1 && !askForNewPage()) {
    stop(true);
    return false;
  }
  if (!continuousBySetup_) showPageNumber();
  const int indent = std::exchange(indent_, 0);
  startingPage_ = true;
  bool started = printEmptyLines(topMargin_);
  for (std::size_t i = 0; started && i < headings_.size(); ++i) {
    started = writeBlanks(margin_) && printPiece(*headings_[i], true);
    ++lineCount_;
  }
  started = started && writeBlanks(margin_);
  if (started && pageStartHook_ && !pageStartHook_()) {
    stop(true);
    started = false;
  }
  startingPage_ = false;
  indent_ = indent;
  return started && writeBlanks(indent_);
}

bool PrintEngine::breakPage() {
  ++page_;
  if (!continuous() && !printEmptyLines(setup_.totalLinesPerPage)) return false;
  lineCount_ = 0;
  return true;
}

}  // namespace kestril
