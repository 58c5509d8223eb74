// The terminal backend (ncursesw); its contract is in platform/machine/backend.h.
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <curses.h>
#include <langinfo.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/machine/backend.h"
#include "platform/machine/backends/console_output.h"
#include "platform/machine/cp437.h"
#include "platform/machine/graphics_picture.h"
#include "platform/terminal/braille_view.h"
#include "platform/terminal/terminal_keys.h"

namespace kestril {
namespace {

// How long ncurses waits after Esc for the rest of a key's sequence, and
// how long an Esc waits for a letter that makes it Alt+letter.
constexpr int kEscapeDelayMs = 25;

constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED;

attr_t cursesAttributes(std::uint8_t attributes) {
  attr_t result = A_NORMAL;
  if (attributes & attr::Emphasis) result |= A_BOLD;
  if (attributes & attr::Highlight) result |= A_REVERSE;
  if (attributes & attr::Dimmed) result |= A_DIM;
  return result;
}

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

// The colour pair of a foreground and background display colour, made
// when used: 1 + 8 x foreground + background, intensity dropped. A
// terminal with fewer pairs shows its default colours instead.
short colourPair(std::uint8_t foreground, std::uint8_t background) {
  const short pair = static_cast<short>(1 + 8 * (foreground & 7) + (background & 7));
  if (pair >= COLOR_PAIRS) return 0;
  init_pair(pair, kCursesColours[foreground & 7], kCursesColours[background & 7]);
  return pair;
}

bool terminalLargeEnough() { return COLS >= kScreenColumns && LINES >= kScreenRows; }

// One character the terminal sent: a function key code (isKey) or a character.
struct Input {
  bool isKey = false;
  wint_t value = 0;
};

class TerminalBackend final : public Backend {
 public:
  ~TerminalBackend() override { suspend(); }

  Event waitEvent(const ScreenBuffer& screen) override {
    present(screen);
    for (;;) {
      errno = 0;
      const auto input = read(-1);
      if (!input && errno != EINTR) inputLost();
      if (!input) continue;
      if (const auto event = translate(*input)) return *event;
    }
  }

  std::optional<Event> pollEvent() override {
    if (!active_) return std::nullopt;
    for (;;) {
      const auto input = read(0);
      if (!input) return std::nullopt;
      if (const auto event = translate(*input)) return event;
    }
  }

  void present(const ScreenBuffer& screen) override {
    shown_ = screen;
    takeTerminal();
    paint();
  }

  void bell() override {
    if (active_) beep();
  }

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
    if (has_colors()) start_color();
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
    }
    refresh();
  }

  // The graphics screen in braille, in colour where the terminal has it.
  static void paintGraphics(const GraphicsPicture& picture) {
    const std::vector<BrailleCell> cells = brailleView(picture);
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        const BrailleCell& cell = cells[static_cast<std::size_t>(row * kScreenColumns + column)];
        const wchar_t glyph[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
        const short pair = has_colors() ? colourPair(cell.foreground, cell.background) : 0;
        const attr_t bright = (cell.foreground & 8) != 0 ? A_BOLD : A_NORMAL;
        cchar_t drawn;
        setcchar(&drawn, glyph, bright, pair, nullptr);
        (void)mvadd_wch(row, column, &drawn);
      }
    }
  }

  void paintScreen() {
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        const Cell& cell = shown_.at(column, row);
        const wchar_t glyph[2] = {static_cast<wchar_t>(cp437::toUnicode(cell.ch)), L'\0'};
        cchar_t drawn;
        setcchar(&drawn, glyph, cursesAttributes(cell.attributes), 0, nullptr);
        // Writing the bottom right cell of a terminal of exactly 80 x 25
        // reports an error although the character is shown.
        (void)mvadd_wch(row, column, &drawn);
      }
    }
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
    if (getmouse(&mouse) != OK || !ScreenBuffer::inside(mouse.x, mouse.y)) return std::nullopt;
    const bool doubleClick = (mouse.bstate & BUTTON1_DOUBLE_CLICKED) != 0;
    if (!doubleClick && (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0) return std::nullopt;
    return Event::mouseInCell(mouse.x, mouse.y, doubleClick);
  }

  ScreenBuffer shown_;  // redrawn whole after a resize or a return to the terminal
  bool started_ = false;
  bool active_ = false;
  bool consoleRaw_ = false;
  const VideoState* video_ = nullptr;
  std::vector<std::pair<int, keys::KeyCode>> extendedKeys_;
};

}  // namespace

std::unique_ptr<Backend> makeTerminalBackend() { return std::make_unique<TerminalBackend>(); }

}  // namespace kestril
