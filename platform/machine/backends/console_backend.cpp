#include <chrono>
#include <cstdio>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "platform/machine/backend.h"
#include "platform/machine/backends/console_output.h"

namespace kestril {

namespace {

// Standard input with echo and line buffering off for as long as it lives,
// when it is a terminal; anything else is read as it is.
class RawInput {
 public:
  RawInput() {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    active_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawInput() {
    if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  RawInput(const RawInput&) = delete;
  RawInput& operator=(const RawInput&) = delete;

 private:
  termios saved_{};
  bool active_ = false;
};

class ConsoleBackend final : public Backend {
 public:
  // Any key ends the wait; the bytes the terminal sends with it are read
  // and dropped. Input that has ended counts as a key, so a pause never
  // waits for nothing.
  Event waitEvent(const ScreenBuffer&) override {
    std::fflush(stdout);
    const RawInput raw;
    unsigned char bytes[16];
    const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (got <= 0) return Event::key(keys::Esc);
    return Event::key(bytes[0] == '\r' || bytes[0] == '\n' ? keys::Enter : static_cast<keys::KeyCode>(bytes[0]));
  }
  std::optional<Event> pollEvent() override { return std::nullopt; }
  std::size_t pollsFindingNothing(std::size_t polls) override { return polls; }
  void present(const ScreenBuffer&) override {}
  void bell() override { writeStandardOutput("\a"); }
  void pause(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
  void consoleWrite(std::string_view cp437Text) override { writeConsole(cp437Text, consoleRaw_); }
  void setConsoleRaw(bool raw) override { consoleRaw_ = raw; }
  void suspend() override { std::fflush(stdout); }

 private:
  bool consoleRaw_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeConsoleBackend(Machine&) { return std::make_unique<ConsoleBackend>(); }

}  // namespace kestril
