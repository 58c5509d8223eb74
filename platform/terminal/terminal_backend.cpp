// The terminal backend (ncursesw); its contract is in platform/machine/backend.h.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <curses.h>
#include <langinfo.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/machine/backend.h"
#include "platform/machine/backends/console_output.h"
#include "platform/machine/cp437.h"
#include "platform/machine/graphics_picture.h"
#include "platform/machine/machine.h"
#include "platform/machine/screen_drawing.h"
#include "platform/terminal/braille_view.h"
#include "platform/terminal/disk_dialog.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_look.h"

namespace kestril {
namespace {

// How long ncurses waits after Esc for the rest of a key's sequence, and
// how long an Esc waits for a letter that makes it Alt+letter.
constexpr int kEscapeDelayMs = 25;

constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED;

// The key of the machine's disk dialog; the desktop has no F11 or F12.
constexpr int kDiskDialogKey = KEY_F(12);
constexpr std::string_view kDiskDialogHint = "F12: disk drives";

// Polls made at once within this time of a look at the terminal find what
// that look found: a person's key is seen no later than this.
constexpr std::chrono::microseconds kPollsAtOnce{500};

// `text` in lines of at most `width` characters, broken between words (a
// word longer than a line is cut).
std::vector<std::string> wrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start).substr(0, static_cast<std::size_t>(width));
    if (!line.empty() && line.size() + 1 + word.size() > static_cast<std::size_t>(width)) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The curses colour nearest each display colour (its intensity bit aside).
constexpr short kCursesColours[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The colour pairs of foreground and background display colours, made as
// they are first used. A terminal with 16 colours shows bright ones as
// they are; with 8, a bright foreground is its colour in bold. Beyond the
// terminal's pairs, its default colours show.
class ColourPairs {
 public:
  struct Drawn {
    short pair = 0;
    attr_t bold = A_NORMAL;
  };
  Drawn of(int foreground, int background) {
    Drawn drawn;
    const bool bright = foreground >= 8 && COLORS < 16;
    if (bright) drawn.bold = A_BOLD;
    const auto key = std::make_pair(foreground, background);
    if (const auto known = pairs_.find(key); known != pairs_.end()) {
      drawn.pair = known->second;
      return drawn;
    }
    if (next_ >= COLOR_PAIRS) return drawn;
    init_pair(next_, cursesColour(foreground), cursesColour(background));
    drawn.pair = pairs_[key] = next_++;
    return drawn;
  }

 private:
  static short cursesColour(int display) {
    if (display < 0) return -1;  // the terminal's own
    const short base = kCursesColours[display & 7];
    return (display & 8) && COLORS >= 16 ? static_cast<short>(base + 8) : base;
  }
  std::map<std::pair<int, int>, short> pairs_;
  short next_ = 1;
};

bool terminalLargeEnough() { return COLS >= kScreenColumns && LINES >= kScreenRows; }

// Where the 80 x 25 screen starts: in the middle of a larger terminal.
int leftMargin() { return std::max(0, (COLS - kScreenColumns) / 2); }
int topMargin() { return std::max(0, (LINES - kScreenRows) / 2); }

// One character the terminal sent: a function key code (isKey) or a character.
struct Input {
  bool isKey = false;
  wint_t value = 0;
};

class TerminalBackend final : public Backend {
 public:
  explicit TerminalBackend(Machine& machine)
      : colourChoice_(machine.profile().colours), diskDrives_(machine.diskDrives()) {}
  ~TerminalBackend() override { suspend(); }

  Event waitEvent(const ScreenBuffer& screen) override {
    present(screen);
    if (waiting_) return *std::exchange(waiting_, std::nullopt);
    for (;;) {
      errno = 0;
      const auto input = read(-1);
      if (!input && errno != EINTR) inputLost();
      if (!input) continue;
      if (const auto event = translate(*input)) return *event;
    }
  }

  std::optional<Event> pollEvent() override {
    if (waiting_) return std::exchange(waiting_, std::nullopt);
    if (!active_) return std::nullopt;
    for (;;) {
      const auto input = read(0);
      if (!input) return std::nullopt;
      if (const auto event = translate(*input)) return event;
    }
  }

  std::size_t pollsFindingNothing(std::size_t polls) override {
    if (waiting_) return 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLook_ < kPollsAtOnce) return polls;
    lastLook_ = now;
    waiting_ = pollEvent();
    return waiting_ ? 0 : polls;
  }

  void present(const ScreenBuffer& screen) override {
    shown_ = screen;
    takeTerminal();
    paint();
  }

  void bell() override {
    if (active_) beep();
  }

  void pause(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

  void consoleWrite(std::string_view cp437Text) override {
    suspend();
    writeConsole(cp437Text, consoleRaw_);
  }

  void setConsoleRaw(bool raw) override { consoleRaw_ = raw; }

  void showVideo(const VideoState* video) override { video_ = video; }

  void suspend() override {
    if (!active_) return;
    endwin();
    active_ = false;
  }

 private:
  void takeTerminal() {
    if (active_) return;
    if (!started_) {
      start();
    } else {
      clearok(curscr, TRUE);  // the screen was someone else's meanwhile
    }
    active_ = true;
  }

  void start() {
    std::setlocale(LC_ALL, "");
    // The glyphs need UTF-8; a bare C locale would show them as '?'.
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
    if (newterm(nullptr, stdout, stdin) == nullptr) {
      const char* term = std::getenv("TERM");
      std::fprintf(stderr, "Kestril cannot use this terminal (TERM=%s).\n", term ? term : "");
      std::exit(1);
    }
    set_escdelay(kEscapeDelayMs);
    raw();  // control letters such as Ctrl+C, Ctrl+S and Ctrl+Z are keys here
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    curs_set(0);
    mousemask(kMouseEvents, nullptr);
    if (has_colors()) {
      start_color();
      use_default_colors();
    }
    const char* noColour = std::getenv("NO_COLOR");
    colours_ = chooseTerminalColours(colourChoice_, noColour && *noColour, has_colors());
    extendedKeys_ = extendedCursesKeys();
    started_ = true;
  }

  void paint() {
    erase();
    const auto picture = video_ ? graphicsPicture(*video_) : std::nullopt;
    if (!terminalLargeEnough()) {
      paintTooSmall();
    } else if (picture) {
      paintGraphics(*picture);
    } else {
      paintScreen();
      paintHint();
    }
    refresh();
  }

  void putGlyph(int row, int column, char32_t glyph, attr_t attributes, short pair) {
    const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
    cchar_t drawn;
    setcchar(&drawn, text, attributes, pair, nullptr);
    // Writing the bottom right cell of a terminal of exactly 80 x 25
    // reports an error although the character is shown.
    (void)mvadd_wch(topMargin() + row, leftMargin() + column, &drawn);
  }

  void putCell(int row, int column, const Cell& cell) {
    const CellLook look = cellLook(cell, colours_);
    attr_t attributes = A_NORMAL;
    if (look.bold) attributes |= A_BOLD;
    if (look.reverse) attributes |= A_REVERSE;
    if (look.dim) attributes |= A_DIM;
    if (look.underline) attributes |= A_UNDERLINE;
    short pair = 0;
    if (look.foreground != colour::Default || look.background != colour::Default) {
      const ColourPairs::Drawn drawn = pairs_.of(look.foreground, look.background);
      pair = drawn.pair;
      attributes |= drawn.bold;
    }
    putGlyph(row, column, cp437::toUnicode(cell.ch), attributes, pair);
  }

  // The graphics screen in braille, in colour unless the screen is shown in one.
  void paintGraphics(const GraphicsPicture& picture) {
    const std::vector<BrailleCell> cells = brailleView(picture);
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        const BrailleCell& cell = cells[static_cast<std::size_t>(row * kScreenColumns + column)];
        ColourPairs::Drawn drawn;
        if (colours_ == TerminalColours::Colour) drawn = pairs_.of(cell.foreground, cell.background & 7);
        const attr_t bright = (cell.foreground & 8) != 0 ? A_BOLD : A_NORMAL;
        putGlyph(row, column, cell.glyph, bright | drawn.bold, drawn.pair);
      }
    }
  }

  void paintScreen() {
    for (int row = 0; row < kScreenRows; ++row)
      for (int column = 0; column < kScreenColumns; ++column) putCell(row, column, shown_.at(column, row));
  }

  // The disk dialog's key, on the row under the screen (or beside its last
  // row) where the terminal has room for it.
  static void paintHint() {
    const int length = static_cast<int>(kDiskDialogHint.size());
    if (LINES > topMargin() + kScreenRows) {
      (void)mvaddnstr(topMargin() + kScreenRows, leftMargin() + kScreenColumns - length, kDiskDialogHint.data(),
                      length);
    } else if (leftMargin() > length) {
      (void)mvaddnstr(topMargin() + kScreenRows - 1, leftMargin() + kScreenColumns + 1, kDiskDialogHint.data(), length);
    }
  }

  // The machine's disk dialog, over the screen, until it is closed.
  void runDiskDialog() {
    DiskDialog dialog(diskDrives_);
    for (;;) {
      paint();
      if (terminalLargeEnough()) paintDialog(dialog.view());
      refresh();
      errno = 0;
      const auto input = read(-1);
      if (!input && errno != EINTR) inputLost();
      if (!input) continue;
      if (input->isKey && input->value == KEY_RESIZE) continue;
      if (input->isKey && input->value == kDiskDialogKey) break;
      const std::optional<keys::KeyCode> key = input->isKey ? keyFromCursesKey(static_cast<int>(input->value))
                                                            : keyFromCharacter(static_cast<char32_t>(input->value));
      if (key && !dialog.press(*key)) break;
    }
    paint();
  }

  void paintDialog(const DiskDialog::View& view) {
    int width = static_cast<int>(view.title.size()) + 6;
    for (const std::string& line : view.lines) width = std::max(width, static_cast<int>(line.size()) + 2);
    width = std::min(width, kScreenColumns);
    const int height = std::min(static_cast<int>(view.lines.size()) + 2, kScreenRows);
    const int left = (kScreenColumns - width) / 2, top = (kScreenRows - height) / 2;
    ScreenBuffer box;
    const CellRect area{left, top, width, height};
    box.fill(area, Cell{' ', attr::Normal, Surface::Dialog});
    drawFrameCells(box, area, false, attr::Normal);
    box.put(left + (width - static_cast<int>(view.title.size()) - 2) / 2, top, " " + view.title + " ", attr::Emphasis,
            area);
    const CellRect inside{left + 1, top + 1, width - 2, height - 2};
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
      const int row = top + 1 + static_cast<int>(i);
      if (static_cast<int>(i) == view.marked) box.blank({left + 1, row, width - 2, 1}, attr::Highlight);
      box.put(left + 1, row, view.lines[i], static_cast<int>(i) == view.marked ? attr::Highlight : attr::Normal,
              inside);
    }
    for (int row = top; row < top + height; ++row)
      for (int column = left; column < left + width; ++column) putCell(row, column, box.at(column, row));
  }

  // The message, in as many centred lines as the width needs.
  static void paintTooSmall() {
    const std::string message = "Kestril needs a terminal of at least 80 x 25 characters (now " + std::to_string(COLS) +
                                " x " + std::to_string(LINES) + ").";
    const std::vector<std::string> lines = wrapWords(message, std::max(COLS, 1));
    const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int length = static_cast<int>(lines[i].size());
      (void)mvaddnstr(top + static_cast<int>(i), std::max(0, (COLS - length) / 2), lines[i].c_str(), COLS);
    }
  }

  // The keyboard is gone (end of input, a closed terminal): waiting would
  // never end.
  [[noreturn]] void inputLost() {
    suspend();
    std::fprintf(stderr, "Kestril lost its terminal input.\n");
    std::exit(1);
  }

  // The next input within `timeoutMs` (-1: wait as long as it takes).
  static std::optional<Input> read(int timeoutMs) {
    timeout(timeoutMs);
    wint_t value = 0;
    const int status = get_wch(&value);
    timeout(-1);
    if (status == ERR) return std::nullopt;
    return Input{status == KEY_CODE_YES, value};
  }

  std::optional<Event> translate(const Input& input) {
    if (input.isKey && input.value == KEY_RESIZE) {
      paint();
      return std::nullopt;
    }
    if (!terminalLargeEnough()) return std::nullopt;  // nothing is shown to act on
    if (input.isKey && input.value == kDiskDialogKey) {
      runDiskDialog();
      return std::nullopt;
    }
    if (input.isKey && input.value == KEY_MOUSE) return mouseEvent();
    if (input.isKey) return functionKey(static_cast<int>(input.value));
    if (input.value == 27) return escapeOrAlt();
    if (const auto key = keyFromCharacter(static_cast<char32_t>(input.value))) return Event::key(*key);
    return std::nullopt;
  }

  std::optional<Event> functionKey(int cursesKey) const {
    if (const auto key = keyFromCursesKey(cursesKey)) return Event::key(*key);
    for (const auto& [extended, key] : extendedKeys_)
      if (extended == cursesKey) return Event::key(key);
    return std::nullopt;
  }

  // Terminals send Alt+letter as Esc followed by the letter.
  static Event escapeOrAlt() {
    const auto next = read(kEscapeDelayMs);
    if (!next) return Event::key(keys::Esc);
    const wint_t c = next->value;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!next->isKey && letter) return Event::key(keys::alt(static_cast<char>(c)));
    if (next->isKey) {
      ungetch(static_cast<int>(c));
    } else {
      unget_wch(static_cast<wchar_t>(c));
    }
    return Event::key(keys::Esc);
  }

  static std::optional<Event> mouseEvent() {
    MEVENT mouse;
    if (getmouse(&mouse) != OK) return std::nullopt;
    const int column = mouse.x - leftMargin(), row = mouse.y - topMargin();
    if (!ScreenBuffer::inside(column, row)) return std::nullopt;
    const bool doubleClick = (mouse.bstate & BUTTON1_DOUBLE_CLICKED) != 0;
    if (!doubleClick && (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0) return std::nullopt;
    return Event::mouseInCell(column, row, doubleClick);
  }

  ScreenBuffer shown_;  // redrawn whole after a resize or a return to the terminal
  const ColourChoice colourChoice_;
  DiskDrives& diskDrives_;
  TerminalColours colours_ = TerminalColours::Monochrome;
  ColourPairs pairs_;
  bool started_ = false;
  bool active_ = false;
  bool consoleRaw_ = false;
  const VideoState* video_ = nullptr;
  std::vector<std::pair<int, keys::KeyCode>> extendedKeys_;
  std::optional<Event> waiting_;  // found by pollsFindingNothing, given next
  std::chrono::steady_clock::time_point lastLook_;
};

}  // namespace

std::unique_ptr<Backend> makeTerminalBackend(Machine& machine) { return std::make_unique<TerminalBackend>(machine); }

}  // namespace kestril
