// "Print To": the six setups, "Printer" or "File", the file name and its
// checks, and what the next job prints to.
#include <string>
#include <vector>

#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

using PrintToDialogTest = PrintTest;

// The dialog's contents start at column 18, row 7; the file name field is
// on their row 10 from column 13.
constexpr int kFileNameColumn = 18 + 13, kFileNameRow = 7 + 10;
constexpr int kPrintToColumn = 18 + 2, kPrintToRow = 7 + 9;
// "File" on that row.
constexpr int kChoiceColumn = 18 + 28;

TEST_F(PrintToDialogTest, ShowsTheSetupsAndTheChoiceOfPrinterOrFile) {
  setup(2).name = "Wide paper";
  backend->pushKey(keys::Esc);
  EXPECT_EQ(engine->print_to_dialog(false, -1, 0), kPrintToCancelled);
  const ScreenBuffer& screen = backend->waitedScreens.at(0);
  for (const char* text : {" Print To ", "Page setup:", "Page Setup 1", "Page Setup 2", "Wide paper", "Page Setup 6",
                           "Print to:", "(\x07) Printer", "( ) File", "File name:", "<OK>", "<Cancel>"})
    EXPECT_TRUE(ScriptedBackend::shows(screen, text)) << text;
  EXPECT_EQ(screen.at(kFileNameColumn, kFileNameRow).attributes, attr::Dimmed);
  EXPECT_EQ(screen.at(kPrintToColumn, kPrintToRow).attributes, attr::Normal);
  EXPECT_FALSE(screenShows(" Print To "));  // closed again
}

TEST_F(PrintToDialogTest, TheChosenSetupIsTheAnswer) {
  backend->pushKey(keys::Down);
  backend->pushKey(keys::Enter);
  EXPECT_EQ(engine->print_to_dialog(false, -1, 3), 4);
  EXPECT_EQ(choosePrinter(5), 5);
}

TEST_F(PrintToDialogTest, ChoosingFileLetsTheNameBeTypedAndTheJobPrintsThere) {
  queueFileChoice("c:\\my rep.txt");
  EXPECT_EQ(engine->print_to_dialog(false, -1, 0), 0);
  EXPECT_TRUE(backend->someWaitShowed("(\x07) File"));
  ASSERT_TRUE(engine->begin_job(0));
  ASSERT_TRUE(engine->print_line("to the file"));
  engine->end_job(true);
  EXPECT_EQ(hostFile("C:\\MY_REP.TXT"), "\r\n\r\n\r\nto the file\r\n");
  EXPECT_EQ(lpt1Output(), "");
}

// The next use offers "File" again, with an empty name; Esc leaves the
// next job to the printer.
TEST_F(PrintToDialogTest, TheChoiceStaysButTheNameDoesNot) {
  ASSERT_EQ(chooseFile("FIRST.TXT"), 0);
  backend->pushKey(keys::Esc);
  EXPECT_EQ(engine->print_to_dialog(false, -1, 0), kPrintToCancelled);
  const ScreenBuffer& screen = backend->waitedScreens.back();
  EXPECT_TRUE(ScriptedBackend::shows(screen, "(\x07) File"));
  EXPECT_FALSE(ScriptedBackend::shows(screen, "FIRST"));
  EXPECT_NE(screen.at(kFileNameColumn, kFileNameRow).attributes, attr::Dimmed);
  ASSERT_TRUE(engine->begin_job(0));
  ASSERT_TRUE(engine->print_line("printed"));
  engine->end_job(true);
  EXPECT_NE(lpt1Output().find("printed"), std::string::npos);
}

// Checks go to the printer: the choice is dimmed and cannot be changed.
TEST_F(PrintToDialogTest, PrinterOnlyChoosesThePrinter) {
  ASSERT_EQ(chooseFile("EARLIER.TXT"), 0);
  backend->pushKey(keys::Tab);  // past the dimmed choice to OK
  backend->pushKey(keys::Space);
  EXPECT_EQ(engine->print_to_dialog(true, -1, 1), 1);
  const ScreenBuffer& screen = backend->waitedScreens.back();
  EXPECT_TRUE(ScriptedBackend::shows(screen, "(\x07) Printer"));
  EXPECT_EQ(screen.at(kPrintToColumn, kPrintToRow).attributes, attr::Dimmed);
  EXPECT_EQ(screen.at(kFileNameColumn, kFileNameRow).attributes, attr::Dimmed);
  ASSERT_TRUE(engine->begin_job(1));
  engine->end_job(true);
  EXPECT_FALSE(machine->dos().attributes("C:\\EARLIER.TXT").ok());
}

// Only pressing "Printer" or "File" (the space bar, a click) chooses it; the
// focus passing over them leaves the choice as it was.
TEST_F(PrintToDialogTest, OnlyPressingAButtonChoosesIt) {
  const Event clickOnFile = Event::mouseInCell(kChoiceColumn + 1, kPrintToRow);
  const struct {
    const char* what;
    bool fileBefore;  // "File" chosen at the last use
    std::vector<Event> events;
    bool fileChosen;
  } cases[] = {
      {"Tab onto File", false, {Event::key(keys::Tab), Event::key(keys::Tab)}, false},
      {"Tab past File", false, {Event::key(keys::Tab), Event::key(keys::Tab), Event::key(keys::Tab)}, false},
      {"Shift+Tab back onto Printer",
       true,
       {Event::key(keys::Tab), Event::key(keys::Tab), Event::key(keys::ShiftTab)},
       true},
      {"Space on File", false, {Event::key(keys::Tab), Event::key(keys::Tab), Event::key(keys::Space)}, true},
      {"Space on Printer", true, {Event::key(keys::Tab), Event::key(keys::Space)}, false},
      {"a click on File", false, {clickOnFile}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    newEngine();
    if (c.fileBefore) {
      ASSERT_EQ(chooseFile("BEFORE.TXT"), 0);
    }
    for (const Event& event : c.events) backend->events.push_back(event);
    backend->pushKey(keys::Esc);
    EXPECT_EQ(engine->print_to_dialog(false, -1, 0), kPrintToCancelled);
    const ScreenBuffer& screen = backend->waitedScreens.back();
    EXPECT_TRUE(ScriptedBackend::shows(screen, c.fileChosen ? "( ) Printer" : "(\x07) Printer"));
    EXPECT_TRUE(ScriptedBackend::shows(screen, c.fileChosen ? "(\x07) File" : "( ) File"));
    EXPECT_EQ(screen.at(kFileNameColumn, kFileNameRow).attributes == attr::Dimmed, !c.fileChosen);
  }
}

TEST_F(PrintToDialogTest, AnInvalidFileNameIsRefusedInTheDialog) {
  queueFileChoice("A*B.TXT");
  backend->pushKey(keys::Enter);  // the message
  backend->pushKey(keys::Esc);
  EXPECT_EQ(engine->print_to_dialog(false, -1, 0), kPrintToCancelled);
  EXPECT_TRUE(someWaitShowed("Invalid File Name"));
}

TEST_F(PrintToDialogTest, AFileOnDriveBIsRefusedOnASingleFloppyMachine) {
  floppyCount = 1;  // counted after the engine was made
  queueFileChoice("B:REPORT.TXT");
  backend->pushKey(keys::Enter);  // the message
  backend->pushKey(keys::Esc);
  EXPECT_EQ(engine->print_to_dialog(false, -1, 0), kPrintToCancelled);
  EXPECT_TRUE(someWaitShowed("You don't have a B: drive"));
}

// The console, a drive the machine does not have: the job does not begin.
TEST_F(PrintToDialogTest, ANameThatCannotBePrintedToIsToldAndNoJobBegins) {
  for (const char* name : {"CON", "Q:\\OUT.TXT", "C:\\NO\\SUCH\\DIR.TXT"}) {
    backend->waitedScreens.clear();
    ASSERT_EQ(chooseFile(name), 0) << name;
    backend->pushKey(keys::Enter);
    EXPECT_FALSE(engine->begin_job(0)) << name;
    EXPECT_TRUE(someWaitShowed("Can't print to:")) << name;
    EXPECT_TRUE(someWaitShowed(name)) << name;
    EXPECT_FALSE(engine->job_active());
  }
  EXPECT_EQ(backend->console, "");
}

TEST_F(PrintToDialogTest, ASetupIndexBeyondTheSixNoJob) {
  ASSERT_EQ(choosePrinter(), 0);
  EXPECT_FALSE(engine->begin_job(kPageSetupCount));
  EXPECT_FALSE(engine->print_line("nothing"));
}

}  // namespace
}  // namespace kestril::test
