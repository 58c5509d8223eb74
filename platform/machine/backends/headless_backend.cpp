// The headless backend; its contract is in platform/machine/backend.h.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/machine/backend.h"
#include "platform/machine/backends/console_output.h"
#include "platform/machine/backends/script_command.h"
#include "platform/machine/backends/script_reader.h"
#include "platform/machine/cp437.h"
#include "platform/machine/graphics_picture.h"
#include "platform/machine/png_file.h"

namespace kestril {
namespace {

std::string snapshot(const ScreenBuffer& screen) {
  std::string text = "=== screen ===\n";
  for (int row = 0; row < kScreenRows; ++row) text += cp437::toUtf8(screen.rowText(row)) + "\n";
  return text + "=== end ===\n";
}

// One letter per text attribute; a cell with several shows the first of
// them here.
struct AttributeLetter {
  std::uint8_t attribute;
  char letter;
};
// The order is the priority: a cell with both Highlight and Warning shows H.
constexpr std::array<AttributeLetter, 5> kAttributeLetters = {
    {{attr::Highlight, 'H'}, {attr::Warning, 'W'}, {attr::Postdated, 'P'}, {attr::Dimmed, 'D'}, {attr::Emphasis, 'E'}}};

char attributeLetter(std::uint8_t attributes) {
  for (const AttributeLetter& entry : kAttributeLetters)
    if ((attributes & entry.attribute) != 0) return entry.letter;
  // Also the result for a cell whose attributes are all outside the table.
  return '.';
}

std::string look(const ScreenBuffer& screen) {
  std::string text = "=== look ===\n";
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) text += attributeLetter(screen.at(column, row).attributes);
    text += '\n';
  }
  return text + "=== end ===\n";
}

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(int fd, DiskChangeHook onDiskChange) : script_(fd), onDiskChange_(std::move(onDiskChange)) {}

  // Loops until something yields an event; snap, look, png and disk lines act on the way and
  // reading goes on. For "type ab" then "snap", the first wait returns a, the second returns b
  // without touching the script, and the third prints its own screen and reads further.
  Event waitEvent(const ScreenBuffer& screen) override {
    for (;;) {
      // Queued keys go out before another line is read, which keeps events in script order and
      // leaves the rest of the script for a program started next.
      if (!typed_.empty()) {
        const keys::KeyCode key = typed_.front();
        typed_.pop_front();
        return Event::key(key);
      }
      const auto line = script_.nextLine();
      // endOfScript does not return, so the line can be dereferenced below.
      if (!line) endOfScript();
      const ScriptCommand command = parseScriptLine(*line);
      switch (command.kind) {
        case ScriptCommand::Kind::Nothing: break;
        case ScriptCommand::Kind::Event: return command.event;
        case ScriptCommand::Kind::Type:
          // Going through an unsigned byte keeps codes from 128 up positive where char is signed.
          // An empty text queues nothing and the loop reads on.
          for (const char c : command.text) typed_.push_back(static_cast<std::uint8_t>(c));
          break;
        case ScriptCommand::Kind::Snap: writeStandardOutput(snapshot(screen)); break;
        case ScriptCommand::Kind::Look: writeStandardOutput(look(screen)); break;
        case ScriptCommand::Kind::Png: writeGraphicsScreen(command.text); break;
        case ScriptCommand::Kind::Disk:
          // Without a hook the disk line has no effect.
          if (!onDiskChange_) break;
          // A returned string is the reason for refusal and ends the process through badLine;
          // nullopt means the disk went in.
          if (const auto refused = onDiskChange_(command.drive, command.text)) badLine(*line, *refused);
          break;
        case ScriptCommand::Kind::Invalid: badLine(*line, command.text);
      }
    }
  }

  std::optional<Event> pollEvent() override { return std::nullopt; }
  std::size_t pollsFindingNothing(std::size_t polls) override { return polls; }
  void present(const ScreenBuffer&) override {}
  void bell() override {}
  void pause(int) override {}
  void consoleWrite(std::string_view cp437Text) override { writeConsole(cp437Text, consoleRaw_); }
  void setConsoleRaw(bool raw) override { consoleRaw_ = raw; }
  void suspend() override { std::fflush(stdout); }
  // Only the pointer is kept, so the video state must outlive its use here. A png line sees the
  // mode as it is at that moment.
  void showVideo(const VideoState* video) override { video_ = video; }

 private:
  // A screen in a text mode has no picture: that is said on standard
  // error, and the script goes on.
  void writeGraphicsScreen(const std::string& file) const {
    const auto picture = video_ ? graphicsPicture(*video_) : std::nullopt;
    std::string error = "the screen is in a text mode, no PNG written";
    // A picture that cannot be written is reported in the same way as a missing one, and neither
    // stops the script.
    if (picture && writePng(file, *picture, error)) return;
    // Flushing standard output first keeps the two streams in order when they go to the same
    // place.
    std::fflush(stdout);
    std::fprintf(stderr, "script line %d: %s\n", script_.lineNumber(), error.c_str());
    std::fflush(stderr);
  }

  [[noreturn]] static void endOfScript() {
    writeStandardOutput("=== script ended ===\n");
    // _Exit runs no destructors or atexit handlers and may leave stdio buffers unwritten, so the
    // line above has to be flushed already, as writeStandardOutput does.
    std::_Exit(3);
  }

  // Flushes both streams itself for the same reason, before _Exit. Not returning is what lets the
  // Invalid case in waitEvent do without a break.
  [[noreturn]] void badLine(const std::string& line, const std::string& fault) const {
    std::fflush(stdout);
    std::fprintf(stderr, "script line %d: %s: %s\n", script_.lineNumber(), fault.c_str(), line.c_str());
    std::fflush(stderr);
    std::_Exit(2);
  }

  ScriptReader script_;
  DiskChangeHook onDiskChange_;
  std::deque<keys::KeyCode> typed_;  // keys of a "type" line not yet delivered
  bool consoleRaw_ = false;
  const VideoState* video_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(int fd, DiskChangeHook onDiskChange) {
  return std::make_unique<HeadlessBackend>(fd, std::move(onDiskChange));
}

}  // namespace kestril
