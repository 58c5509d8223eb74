// Help: the index at start, the problem windows, and paging through a screen.
#include "shell/framework/help_index.h"
#include "shell/framework/help_window.h"
#include "tests/shell/program_fixture.h"

namespace kestril::test {
namespace {

// Screens of one line each, 10 lines shown, 40 wide.
std::vector<HelpScreen> plainScreens(int count) {
  std::vector<HelpScreen> screens;
  // Each screen names its own number, so a test can tell which one was shown.
  for (int i = 0; i < count; ++i) screens.push_back({10, 40, {{0, "Screen " + std::to_string(i)}}});
  return screens;
}

// Lines "Line 00" .. of a screen.
HelpScreen numberedLines(int lines, int visible) {
  HelpScreen screen{visible, 40, {}};
  for (int i = 0; i < lines; ++i)
    screen.lines.push_back({2, "Line " + std::string(i < 10 ? "0" : "") + std::to_string(i)});
  return screen;
}

// The first text row of the help window shows line `n`, and the last shown row line `n + 9`.
std::string lineText(int n) { return "Line " + std::string(n < 10 ? "0" : "") + std::to_string(n); }

TEST_F(ProgramTest, WithoutHelpFileHelpIsNotAvailable) {
  loadHelpIndex(program->helpSource());
  // A count of -1 marks help as unavailable. Loading without a file stays silent, and the box
  // comes only when help is asked for.
  EXPECT_EQ(program->help.count, -1);
  EXPECT_TRUE(backend->waitedScreens.empty());
  backend->pushKey(keys::Esc);
  showHelp(program->helpSource(), 5);
  EXPECT_TRUE(someWaitShowed("Help file not available."));
  EXPECT_TRUE(someWaitShowed("Help Problem"));
  EXPECT_FALSE(program->help.windowOpen);
}

TEST_F(ProgramTest, AScreenBeyondTheFileIsMissing) {
  // Forty screens are numbered 0 to 39, so 45 lies beyond the index.
  writeHelpFile(plainScreens(40));
  loadHelpIndex(program->helpSource());
  EXPECT_EQ(program->help.count, 40);
  backend->pushKey(keys::Enter);
  showHelp(program->helpSource(), 45);
  EXPECT_TRUE(someWaitShowed("Help screen 45 is missing."));
}

TEST_F(ProgramTest, AWindowWithoutHelpSaysSo) {
  writeHelpFile(plainScreens(3));
  loadHelpIndex(program->helpSource());
  backend->pushKey(keys::Esc);
  // A negative number stands for a window that has no help. The index itself is in order here, so
  // the box is titled Help and not Help Problem.
  showHelp(program->helpSource(), -1);
  EXPECT_TRUE(someWaitShowed("No help available here."));
  EXPECT_TRUE(someWaitShowed(" Help "));
}

TEST_F(ProgramTest, ADamagedHelpFileIsReportedAtStart) {
  std::vector<std::uint8_t> bytes = *encodeHelpFile(plainScreens(40));
  // With 40 screens the header and index take 6 + 41 * 6 = 252 bytes. The 30 that remain hold the
  // header and just four entries.
  bytes.resize(30);  // the index is cut short
  writeFile(machine->dos().hostPath("C:\\KESTRIL\\K.HLP"), std::string(bytes.begin(), bytes.end()));
  backend->pushKey(keys::Enter);
  loadHelpIndex(program->helpSource());
  EXPECT_TRUE(someWaitShowed("Help file damaged."));
  EXPECT_EQ(program->help.count, -1);
  // Five is the number of standard handles a DOS program starts with, so any higher count would
  // mean the help file was left open.
  EXPECT_EQ(machine->dos().openFileCount(), 5);  // the file was closed
}

TEST_F(ProgramTest, AReadOnlyHelpFileServesHelp) {
  writeHelpFile(plainScreens(3));
  // DOS refuses to open a read-only file for writing, so this passes only if help opens its file
  // for reading alone.
  ASSERT_TRUE(machine->dos().setAttributes("C:\\KESTRIL\\K.HLP", fileattr::ReadOnly).ok());
  loadHelpIndex(program->helpSource());
  EXPECT_EQ(program->help.count, 3);
  backend->pushKey(keys::Esc);
  showHelp(program->helpSource(), 2);
  EXPECT_TRUE(someWaitShowed("Screen 2"));
}

TEST_F(ProgramTest, HelpShowsTheScreenWithItsMarkers) {
  // The ^ centres the line, the bars put the title in the emphasis attribute, and the opening
  // backquote is drawn as the character 1A before the key name.
  writeHelpFile({{4, 40, {{0, "^|Writing|"}, {3, "Press `Enter"}}}});
  loadHelpIndex(program->helpSource());
  backend->pushKey(keys::Esc);
  showHelp(program->helpSource(), 0);
  const ScreenBuffer& screen = waited(0);
  EXPECT_TRUE(showed(screen, "Kestril Help"));
  EXPECT_TRUE(showed(screen, std::string("Press \x1A") + "Enter"));
  // The search stops at the last row even if nothing matches, and the assertion below then reports
  // the missing title.
  int row = 0;
  while (row < kScreenRows - 1 && screen.rowText(row).find("Writing") == std::string::npos) ++row;
  const auto title = screen.rowText(row).find("Writing");
  ASSERT_NE(title, std::string::npos);
  EXPECT_EQ(screen.at(static_cast<int>(title), row).attributes, attr::Emphasis);
  // Centred in 40 columns: 16 from the left edge, where the next line's indent of 3 starts at 3.
  EXPECT_EQ(title - screen.rowText(row + 1).find("Press"), 13u);
}

TEST_F(ProgramTest, NextPagesUntilTheLastPageAndCtrlHomeGoesBack) {
  writeHelpFile({numberedLines(30, 10)});
  loadHelpIndex(program->helpSource());
  // Thirty lines at ten a page need only two steps to the last page. The third Alt+N has nowhere
  // to go and must leave the window as it is.
  for (keys::KeyCode key : {keys::alt('N'), keys::alt('N'), keys::alt('N'), keys::CtrlHome, keys::Esc})
    backend->pushKey(key);
  showHelp(program->helpSource(), 0);
  ASSERT_EQ(backend->waitedScreens.size(), 5u);
  EXPECT_TRUE(showed(waited(0), lineText(9)) && !showed(waited(0), lineText(10)));
  EXPECT_TRUE(showed(waited(1), lineText(10)) && !showed(waited(1), lineText(9)));
  EXPECT_TRUE(showed(waited(2), lineText(20)) && showed(waited(2), lineText(29)));
  EXPECT_TRUE(showed(waited(3), lineText(20)) && !showed(waited(3), lineText(19)));
  EXPECT_TRUE(showed(waited(4), lineText(0)) && !showed(waited(4), lineText(10)));
  EXPECT_FALSE(program->help.windowOpen);
}

// The window opens with Next focused: Enter presses it, as the space bar
// would. On the last page the focus has gone to Cancel, and Enter closes.
TEST_F(ProgramTest, EnterPressesTheFocusedButtonOfTheHelpWindow) {
  writeHelpFile({numberedLines(30, 10)});
  loadHelpIndex(program->helpSource());
  for (keys::KeyCode key : {keys::Enter, keys::Enter, keys::Enter}) backend->pushKey(key);
  showHelp(program->helpSource(), 0);
  ASSERT_EQ(backend->waitedScreens.size(), 3u);
  EXPECT_TRUE(showed(waited(1), lineText(10)) && !showed(waited(1), lineText(9)));
  EXPECT_TRUE(showed(waited(2), lineText(20)) && showed(waited(2), lineText(29)));
  EXPECT_FALSE(program->help.windowOpen);
  EXPECT_TRUE(backend->events.empty());
}

TEST_F(ProgramTest, NextIsDisabledOnTheLastPageAndPrevOnTheFirst) {
  writeHelpFile({numberedLines(30, 10)});
  loadHelpIndex(program->helpSource());
  // Ctrl+End jumps to the last page, whose top line is 30 - 10 = 20, so wait 1 is the one with
  // Next disabled.
  for (keys::KeyCode key : {keys::CtrlEnd, keys::Esc}) backend->pushKey(key);
  showHelp(program->helpSource(), 0);
  // Looks for the first row containing the label and returns the attribute of its first character,
  // or -1 if the label is nowhere on the screen.
  auto attributesOf = [this](std::size_t wait, const std::string& label) {
    const ScreenBuffer& screen = waited(wait);
    for (int r = 0; r < kScreenRows; ++r)
      if (const auto at = screen.rowText(r).find(label); at != std::string::npos)
        return static_cast<int>(screen.at(static_cast<int>(at), r).attributes);
    return -1;
  };
  EXPECT_EQ(attributesOf(0, "Prev"), attr::Dimmed);
  EXPECT_NE(attributesOf(0, "Next"), attr::Dimmed);
  EXPECT_EQ(attributesOf(1, "Next"), attr::Dimmed);
  EXPECT_NE(attributesOf(1, "Prev"), attr::Dimmed);
  EXPECT_TRUE(showed(waited(1), lineText(20)));
}

TEST_F(ProgramTest, ArrowsScrollALineAndPrevPagesBack) {
  writeHelpFile({numberedLines(30, 10)});
  loadHelpIndex(program->helpSource());
  for (keys::KeyCode key : {keys::Down, keys::Down, keys::Up, keys::CtrlEnd, keys::alt('P'), keys::Esc})
    backend->pushKey(key);
  showHelp(program->helpSource(), 0);
  EXPECT_TRUE(showed(waited(1), lineText(1)) && showed(waited(1), lineText(10)) && !showed(waited(1), lineText(0)));
  EXPECT_TRUE(showed(waited(2), lineText(2)) && showed(waited(2), lineText(11)));
  EXPECT_TRUE(showed(waited(3), lineText(1)) && !showed(waited(3), lineText(11)));
  EXPECT_TRUE(showed(waited(5), lineText(10)) && showed(waited(5), lineText(19)) && !showed(waited(5), lineText(20)));
}

TEST_F(ProgramTest, F1ShowsTheActiveWindowsScreenOnceAtATime) {
  writeHelpFile(plainScreens(8));
  loadHelpIndex(program->helpSource());
  Window* window = nullptr;
  // Help number 7 is the last of the eight screens, numbered 0 to 7. Creating the window makes it
  // the active one, which is where the help event takes its number from.
  program->windows.createWindow({.owner = &window, .rect = {1000, 1100, 3000, 880}, .title = "Test", .helpNumber = 7});
  // F1 inside the help window finds help already open and does nothing.
  backend->pushStep(
      [this] {
        // Runs while the first help window is waiting for its key, so the event arrives with help
        // already open.
        handleSystemEvent(*program, Event{EventKind::Help, 3, 0, 0, 0, 10});
      },
      Event::key(keys::Esc));
  handleSystemEvent(*program, Event{EventKind::Help, 3, 0, 0, 0, 10});
  EXPECT_TRUE(someWaitShowed("Screen 7"));
  // A second help window would have waited for a key of its own and added another screen.
  EXPECT_EQ(backend->waitedScreens.size(), 1u);
  (void)program->windows.closeWindow(&window);
}

}  // namespace
}  // namespace kestril::test
