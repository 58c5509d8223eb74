/*
 * Checks the backend that takes its events from a script on a file descriptor and prints screens
 * and messages as text. A wait reads script lines until one yields an event; disk, snap and look
 * lines, comments and blank lines are dealt with on the way, so a key must follow them for the
 * wait to return. Tests that end the process or check its output run the backend in a child
 * process and judge the exit code: 2 for a bad line, 3 when the script runs out at a wait. The
 * descriptor's position is shared state, which lets a second backend go on where the first
 * stopped.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/machine/backend.h"
#include "tests/platform/backend_test_support.h"
#include "tests/support/test_support.h"

namespace kestril {
namespace {

using test::runInChild;
using test::ScriptPipe;

// The count must not exceed the events in the script, since a wait without one ends the whole
// process.
std::vector<Event> waitEvents(Backend& backend, int count) {
  const ScreenBuffer screen;
  std::vector<Event> events;
  for (int i = 0; i < count; ++i) events.push_back(backend.waitEvent(screen));
  return events;
}

TEST(HeadlessBackend, DeliversKeysClicksAndDoubleClicksOnePerWait) {
  ScriptPipe script("key Enter\nkey ctrl+home\nclick 0 0\ndclick 79 24\nkey Alt+x\n");
  const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
  // A click lands in the middle of its cell, with cells 100 wide and 220 high: column 79 gives 79
  // * 100 + 50 = 7950 and row 24 gives 24 * 220 + 110 = 5390.
  const std::vector<Event> expected{Event::key(keys::Enter), Event::key(keys::CtrlHome), Event::mouse(50, 110),
                                    Event::mouse(7950, 5390, true), Event::key(keys::alt('X'))};
  EXPECT_EQ(waitEvents(*backend, 5), expected);
}

TEST(HeadlessBackend, TypesEachCharacterAsItsCodePage437Key) {
  ScriptPipe script("type aé ─€\ntype  x\n");
  const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
  std::vector<Event> expected;
  // The euro sign is not in code page 437 and becomes "?". In the second line one space ends the
  // command and the other is typed, which makes seven keys.
  for (const keys::KeyCode key : std::initializer_list<keys::KeyCode>{'a', 0x82, ' ', 0xC4, '?', ' ', 'x'})
    expected.push_back(Event::key(key));
  EXPECT_EQ(waitEvents(*backend, 7), expected);
}

TEST(HeadlessBackend, SkipsCommentsAndBlankLines) {
  ScriptPipe script("# a comment\n\n   \r\n  # indented\nkey Esc\r\n");
  const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
  EXPECT_EQ(waitEvents(*backend, 1), std::vector{Event::key(keys::Esc)});
}

TEST(HeadlessBackend, DiskLinesCallTheHook) {
  ScriptPipe script("disk a: DATA1\ndisk B: none\nkey Tab\n");
  std::vector<std::pair<char, std::string>> changes;
  // Returning no text accepts the disk; a returned text is the reason for refusing it. The hook
  // gets the drive letter in upper case and an empty name for "none".
  const auto backend = makeHeadlessBackend(script.readFd(), [&](char drive, const std::string& disk) {
    changes.emplace_back(drive, disk);
    return std::optional<std::string>();
  });
  EXPECT_EQ(waitEvents(*backend, 1), std::vector{Event::key(keys::Tab)});
  const std::vector<std::pair<char, std::string>> expected{{'A', "DATA1"}, {'B', ""}};
  EXPECT_EQ(changes, expected);
}

TEST(HeadlessBackend, ADiskTheHookRefusesIsABadLine) {
  ScriptPipe script("key Enter\ndisk Z: DATA1\nkey Esc\n");
  const auto result = runInChild([&] {
    const auto backend = makeHeadlessBackend(script.readFd(), [](char drive, const std::string&) {
      return std::optional<std::string>(std::string("no floppy drive ") + drive + ":");
    });
    waitEvents(*backend, 2);
  });
  EXPECT_EQ(result.exitCode, 2);
  // The doubled colon is right: the hook's text ends in one and the backend adds its own before
  // the line.
  EXPECT_EQ(result.errors, "script line 2: no floppy drive Z:: disk Z: DATA1\n");
}

TEST(HeadlessBackend, ReadsNoFurtherThanTheLineInHand) {
  ScriptPipe script("key Enter\ntype ab\nkey Esc\nrest\n");
  const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
  // The second wait returns only the "a"; the "b" stays pending in the backend, which must not
  // fetch the next line meanwhile.
  EXPECT_EQ(waitEvents(*backend, 2), (std::vector{Event::key(keys::Enter), Event::key('a')}));
  EXPECT_EQ(script.unread(), "key Esc\nrest\n");
}

TEST(HeadlessBackend, ANextBackendOnTheSameFileGoesOnAndCountsLinesFromTheStart) {
  test::TempFolder folder;
  const auto path = folder.path() / "script";
  test::writeFile(path, "key Enter\n# comment\nkey Esc\nkey Tab\nbogus\n");
  const auto result = runInChild([&] {
    const int fd = open(path.c_str(), O_RDONLY);
    const ScreenBuffer screen;
    makeHeadlessBackend(fd, nullptr)->waitEvent(screen);
    const auto next = makeHeadlessBackend(fd, nullptr);
    if (next->waitEvent(screen).isKey(keys::Esc) && next->waitEvent(screen).isKey(keys::Tab))
      next->consoleWrite("went on\n");
    next->waitEvent(screen);
  });
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.output, "went on\n");
  EXPECT_EQ(result.errors, "script line 5: unknown command: bogus\n");
}

TEST(HeadlessBackend, SnapPrintsTheScreenOfTheWaitAsUtf8) {
  ScriptPipe script("snap\nkey Enter\n");
  const auto result = runInChild([&] {
    const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
    ScreenBuffer screen;
    // The screen takes code page 437 bytes. The space after each last escape also keeps the
    // letters that follow from being read as more hex digits.
    screen.put(0, 0, "\xC9\xCD\xBB Hi", attr::Highlight, kWholeScreen);
    screen.put(75, 24, "\xFE end", attr::Normal, kWholeScreen);
    if (backend->waitEvent(screen).isKey(keys::Enter)) backend->consoleWrite("after\n");
  });
  std::string expected = "=== screen ===\n╔═╗ Hi" + std::string(74, ' ') + "\n";
  for (int row = 1; row < 24; ++row) expected += std::string(80, ' ') + "\n";
  expected += std::string(75, ' ') + "■ end\n=== end ===\nafter\n";
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, expected);
}

TEST(HeadlessBackend, LookPrintsALetterForEachCellsAttribute) {
  ScriptPipe script("look\nkey Enter\n");
  const auto result = runInChild([&] {
    const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
    ScreenBuffer screen;
    screen.put(0, 0, "ab", attr::Highlight, kWholeScreen);
    // A cell gets one letter even with two attributes: Highlight wins over Postdated here, and
    // Dimmed over Emphasis further down.
    screen.put(2, 0, "c", attr::Highlight | attr::Postdated, kWholeScreen);
    screen.put(3, 0, "d", attr::Warning, kWholeScreen);
    screen.put(4, 0, "e", attr::Postdated, kWholeScreen);
    screen.put(5, 0, "f", attr::Dimmed | attr::Emphasis, kWholeScreen);
    screen.put(79, 24, "g", attr::Emphasis, kWholeScreen);
    if (backend->waitEvent(screen).isKey(keys::Enter)) backend->consoleWrite("after\n");
  });
  std::string expected = "=== look ===\nHHHWPD" + std::string(74, '.') + "\n";
  for (int row = 1; row < 24; ++row) expected += std::string(80, '.') + "\n";
  expected += std::string(79, '.') + "E\n=== end ===\nafter\n";
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, expected);
}

// The second wait does not return, so "never" must not appear in the output.
TEST(HeadlessBackend, EndOfScriptAtAWaitPrintsTheMarkerAndExitsWithCode3) {
  ScriptPipe script("key Enter\n");
  const auto result = runInChild([&] {
    const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
    const ScreenBuffer screen;
    backend->waitEvent(screen);
    backend->consoleWrite("one event\n");
    backend->waitEvent(screen);
    backend->consoleWrite("never\n");
  });
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.output, "one event\n=== script ended ===\n");
}

const std::string kNotADiskName = "a disk name has letters, digits, \"-\" and \"_\" only, at most 32";

struct BadLine {
  std::string line;
  std::string fault;
};

class HeadlessBadLine : public testing::TestWithParam<BadLine> {};

// The bad line stands second so that the number in the message proves the counting, and the first
// wait must still succeed.
TEST_P(HeadlessBadLine, NamesTheLineOnStandardErrorAndExitsWithCode2) {
  ScriptPipe script("key Enter\n" + GetParam().line + "\nkey Esc\n");
  const auto result = runInChild([&] {
    const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
    waitEvents(*backend, 2);
  });
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.errors, "script line 2: " + GetParam().fault + ": " + GetParam().line + "\n");
}

// snap and look take no arguments, so extra words make them unknown commands. Columns and rows
// count from 0, which puts column 80 just outside. The hook is null, so the disk faults come from
// reading the line itself.
INSTANTIATE_TEST_SUITE_P(
    Lines, HeadlessBadLine,
    testing::Values(BadLine{"press Enter", "unknown command"}, BadLine{"snap now", "unknown command"},
                    BadLine{"look here", "unknown command"}, BadLine{"key Hyper+Q", "unknown key name \"Hyper+Q\""},
                    BadLine{"click 3", "a click needs a column and a row"},
                    BadLine{"dclick 80 0", "a click must lie within columns 0-79 and rows 0-24"},
                    BadLine{"disk A DATA1", "a disk line reads \"disk A: NAME\" or \"disk A: none\""},
                    BadLine{"disk A: ../x", kNotADiskName}, BadLine{"disk B: two words", kNotADiskName},
                    BadLine{"png", "a png line names the file to write"}));

TEST(HeadlessBackend, ConsoleWritesUtf8OrRawCodePage437) {
  ScriptPipe script("");
  const auto result = runInChild([&] {
    const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
    backend->consoleWrite("\xC4\x01\r\n");
    // From here on bytes go out unchanged: 0xC4 stays a single byte, where before it became the
    // UTF-8 form of "─".
    backend->setConsoleRaw(true);
    backend->consoleWrite("\xC4\r\n");
  });
  EXPECT_EQ(result.output, "─☺\r\n\xC4\r\n");
}

}  // namespace
}  // namespace kestril
