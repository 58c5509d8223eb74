// Printing when things go wrong on the machine: no printer driver, a
// printer that is not ready, a file that exists, a full disk, a page that
// is not put in, a printer command that fails; and a line printed without a job.
#include <string>

#include "shell/framework/internal_error.h"
#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

using PrintFailureTest = PrintTest;

TEST_F(PrintFailureTest, NoPrinterDriverNoJob) {
  usePrinterDriver("");
  ASSERT_EQ(choosePrinter(), 0);
  // Keys are queued before the call that needs them, because begin_job shows its message and waits
  // for the answer before it returns.
  backend->pushKey(keys::Enter);
  EXPECT_FALSE(engine->begin_job(0));
  EXPECT_TRUE(someWaitShowed("No printer driver loaded."));
  EXPECT_TRUE(someWaitShowed("P R O B L E M"));
  EXPECT_FALSE(engine->print_line("nothing"));  // no internal error: the job ended
  EXPECT_FALSE(screenShows("Printing..."));
}

TEST_F(PrintFailureTest, APrinterNotReadyIsRetriedUntilItIsReady) {
  lpt1().offline = true;
  ASSERT_EQ(choosePrinter(), 0);
  backend->pushStep({}, Event::key(keys::alt('R')));  // still off line: asked again
  // The step puts the printer on line just as the second Retry is given. The message is therefore
  // seen twice: once at the first try and once after the Retry that found the printer still off
  // line.
  backend->pushStep([this] { lpt1().offline = false; }, Event::key(keys::alt('R')));
  ASSERT_TRUE(engine->begin_job(0));
  EXPECT_EQ(backend->waitsShowing("Printer not ready."), 2);
  EXPECT_TRUE(someWaitShowed("Retry"));
  ASSERT_TRUE(engine->print_line("READY"));
  engine->end_job(true);
  EXPECT_NE(lpt1Output().find("READY\r\n"), std::string::npos);
}

TEST_F(PrintFailureTest, ABusyPrinterFromTheProfileTakesOneRetry) {
  // One busy answer is used up by the first try, so a single Retry finds the printer ready without
  // the test changing the port again.
  lpt1().busyReads = 1;
  ASSERT_EQ(choosePrinter(), 0);
  backend->pushKey(keys::alt('R'));
  ASSERT_TRUE(engine->begin_job(0));
  EXPECT_EQ(backend->waitsShowing("Printer not ready."), 1);
  engine->end_job(true);
}

TEST_F(PrintFailureTest, CancelAtPrinterNotReadyNoJob) {
  lpt1().outOfPaper = true;
  ASSERT_EQ(choosePrinter(), 0);
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(engine->begin_job(0));
  // After a refused begin_job a line returns false quietly, so a report that goes on printing does
  // no harm, and nothing reaches the port.
  EXPECT_FALSE(engine->print_line("nothing"));
  EXPECT_EQ(lpt1Output(), "");
}

TEST_F(PrintFailureTest, APrinterThatStopsTakingBytesAsksAndRetriesTheByte) {
  setup().sendControlCodes = true;
  // The end codes are set only so that they would show in the output if the cancelled job sent
  // them.
  setup().endCodes = ">";
  ASSERT_TRUE(beginPrinterJob());
  ASSERT_TRUE(engine->print_line("ONE"));
  // The port fails only once the job is running, so the question comes up inside print_line and
  // not in begin_job.
  lpt1().timeOut = true;
  backend->pushStep([this] { lpt1().timeOut = false; }, Event::key(keys::alt('R')));
  // After the Retry the line still counts as printed, and the output below has "TWO" once and
  // whole: no byte is lost or sent twice.
  ASSERT_TRUE(engine->print_line("TWO"));
  lpt1().timeOut = true;
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(engine->print_line("THREE"));
  EXPECT_FALSE(engine->job_active());
  EXPECT_FALSE(engine->print_line("FOUR"));
  // Cancel ended the job with abort: no filling, no end codes.
  EXPECT_EQ(lpt1Output(), "\r\n\r\n\r\nONE\r\nTWO\r\n");
}

// Printed to by name, the port's problems come as DOS critical errors.
TEST_F(PrintFailureTest, APrinterPortNamedAsTheFileIsNotReady) {
  // The job begins while the port is still ready; going off line afterwards makes the first line
  // meet the error.
  ASSERT_TRUE(beginFileJob("LPT1"));
  lpt1().offline = true;
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(engine->print_line("never"));
  EXPECT_EQ(backend->waitsShowing("Printer not ready."), 1);
  // A failed write to a port must not be taken for a full disk, although the job treats the port
  // as a file.
  EXPECT_FALSE(someWaitShowed("Disk is Full."));
  EXPECT_FALSE(engine->job_active());
  lpt1().offline = false;
  EXPECT_EQ(lpt1Output(), "");
}

TEST_F(PrintFailureTest, AnExistingFileIsOverwrittenOnlyWithOk) {
  ASSERT_TRUE(writeDos("C:\\OUT.TXT", "old text"));
  ASSERT_EQ(chooseFile("C:\\OUT.TXT"), 0);
  // Esc declines before the file is touched, so the old text is still there.
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(engine->begin_job(0));
  EXPECT_TRUE(someWaitShowed("You are about to overwrite an existing file."));
  EXPECT_TRUE(someWaitShowed("W A R N I N G"));
  EXPECT_EQ(hostFile("C:\\OUT.TXT"), "old text");

  backend->pushKey(keys::Enter);
  ASSERT_TRUE(engine->begin_job(0));  // the name stays for the next job
  setup().totalLinesPerPage = 60;
  ASSERT_TRUE(engine->print_line("new"));
  // Ending with true leaves out the filling of the page, so the file stops right after the line:
  // three lines of top margin, then the text.
  engine->end_job(true);
  EXPECT_EQ(hostFile("C:\\OUT.TXT"), "\r\n\r\n\r\nnew\r\n");
}

TEST_F(PrintFailureTest, AFullDiskEndsTheJobAndLosesNothingElse) {
  ASSERT_TRUE(writeDos("C:\\KEEP.TXT", "kept"));
  ASSERT_TRUE(beginFileJob("C:\\REPORT.TXT"));
  // The twenty lines come to more than 200 bytes with their line ends, so 20 free bytes cannot
  // hold them.
  faults().freeBytes['C'] = 20;
  backend->pushKey(keys::Enter);
  EXPECT_FALSE(printLines(20, "A LINE "));
  // The message appears once although the caller had more lines to print: the failure ends the
  // job, and later lines return false without asking again.
  EXPECT_EQ(backend->waitsShowing("Disk is Full."), 1);
  EXPECT_FALSE(engine->job_active());
  EXPECT_FALSE(engine->print_line("more"));
  // The unfinished report is removed, so no cut-off file is left behind.
  EXPECT_FALSE(std::filesystem::exists(machine->dos().hostPath("C:\\REPORT.TXT")));
  EXPECT_EQ(hostFile("C:\\KEEP.TXT"), "kept");
  EXPECT_FALSE(screenShows("Printing..."));
}

TEST_F(PrintFailureTest, CancelAtNewPageBeforeTheFirstPage) {
  setup().pauseBetweenPages = true;
  ASSERT_EQ(choosePrinter(), 0);
  // The first sheet is asked for inside begin_job, before the margin is sent, which is why
  // cancelling leaves the output empty.
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(engine->begin_job(0));
  EXPECT_TRUE(someWaitShowed("Put a new page in the printer."));
  EXPECT_EQ(lpt1Output(), "");
}

TEST_F(PrintFailureTest, NewPageBeforeEachPageAndCancelThere) {
  setup().pauseBetweenPages = true;
  setup().totalLinesPerPage = 2;
  // With total and printed lines equal there is no margin, so each sheet takes exactly two lines.
  setup().printedLinesPerPage = 2;
  ASSERT_EQ(choosePrinter(), 0);
  backend->pushKey(keys::Enter);  // the first sheet
  ASSERT_TRUE(engine->begin_job(0));
  ASSERT_TRUE(printLines(2));
  backend->pushKey(keys::Enter);  // the second
  ASSERT_TRUE(printLines(2, "M"));
  backend->pushKey(keys::Esc);  // not the third
  // The next sheet is asked for when its first line comes, not when the last page fills up. A
  // report that ends on a full page therefore does not ask for a sheet it will not use.
  EXPECT_FALSE(engine->print_line("N1"));
  EXPECT_EQ(backend->waitsShowing("New Page"), 3);
  EXPECT_EQ(lpt1Output(), "L1\r\nL2\r\nM1\r\nM2\r\n");
}

// No job was ever begun here, which is a mistake in the calling code and throws. Once a job was
// refused or has ended, as in the tests above, a line only returns false.
TEST_F(PrintFailureTest, APrintedLineWithoutAJobIsInternalError1100) {
  backend->pushKey(keys::Enter);
  EXPECT_THROW((void)engine->print_line("no job"), FatalError);
  EXPECT_TRUE(someWaitShowed("Internal Error T21100."));
}

TEST_F(PrintFailureTest, APrinterCommandThatFailsOrIsMissingIsNotReadyAtTheEnd) {
  for (const char* command : {"cat > /dev/null; exit 3", "kestril-no-such-printer-command"}) {
    // The screens seen for the first command are dropped, or its message would satisfy the check
    // for the second.
    backend->waitedScreens.clear();
    lpt1() = PrinterPortProfile{.command = command};
    ASSERT_TRUE(beginPrinterJob()) << command;
    // The line is accepted even though the command will fail; the failure comes out only at
    // end_job, so the key for its message is queued just before that call.
    ASSERT_TRUE(engine->print_line("lost")) << command;
    backend->pushKey(keys::Enter);
    engine->end_job(false);
    EXPECT_TRUE(someWaitShowed("Printer not ready.")) << command;
    EXPECT_FALSE(engine->job_active());
  }
  // The program goes on: the next job prints.
  lpt1() = PrinterPortProfile{.output = "LPT1.TXT"};
  ASSERT_TRUE(beginPrinterJob());
  ASSERT_TRUE(engine->print_line("printed"));
  engine->end_job(true);
  EXPECT_NE(lpt1Output().find("printed"), std::string::npos);
}

}  // namespace
}  // namespace kestril::test
