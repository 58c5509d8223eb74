// A key pressed while printing: "Printing interrupted." lets the job go on
// or stop it; a stopped job still gets its end codes but no filling.
#include <string>

#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

class PrintInterruptionTest : public PrintTest {
 protected:
  PrintInterruptionTest() {
    setup().totalLinesPerPage = 10;
    setup().printedLinesPerPage = 8;  // one line of margin above and below
    setup().sendControlCodes = true;
    setup().startCodes = "<";
    setup().endCodes = ">";
  }
};

// The bytes before the key: "<", the top margin's CR LF, "L1" and its CR.
constexpr int kBytesBeforeTheKey = 6;

TEST_F(PrintInterruptionTest, OkGoesOnPrinting) {
  ASSERT_TRUE(beginPrinterJob());
  backend->typeAheadAfter(kBytesBeforeTheKey, 'x');
  backend->pushKey(keys::Enter);
  ASSERT_TRUE(printLines(3));
  engine->end_job(false);
  EXPECT_TRUE(someWaitShowed("Printing interrupted."));
  EXPECT_TRUE(someWaitShowed("Press OK to continue printing."));
  EXPECT_EQ(lpt1Output(), "<\r\nL1\r\nL2\r\nL3\r\n\r\n\r\n\r\n\r\n>");
}

TEST_F(PrintInterruptionTest, CancelEndsTheJobWithItsEndCodesButNoFilling) {
  ASSERT_TRUE(beginPrinterJob());
  backend->typeAheadAfter(kBytesBeforeTheKey, 'x');
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(printLines(3));
  EXPECT_FALSE(engine->job_active());
  EXPECT_FALSE(engine->print_line("more"));
  EXPECT_FALSE(engine->end_page());
  EXPECT_EQ(lpt1Output(), "<\r\nL1\r>");
  EXPECT_FALSE(screenShows("Printing..."));
}

// A key comes between any two bytes of a file's lines: Cancel leaves the
// file with the bytes before it, OK with all of them.
TEST_F(PrintInterruptionTest, AKeyStopsAFileJustBeforeTheByteItCameBefore) {
  ASSERT_TRUE(beginFileJob("C:\\WHOLE.TXT"));
  ASSERT_TRUE(printLines(3, "A longer line "));
  engine->end_job(true);  // no filling, as after a cancel
  const std::string whole = hostFile("C:\\WHOLE.TXT");
  ASSERT_EQ(whole.size(), 2 + 3 * 17u);
  struct Case {
    int bytesBefore;
    keys::KeyCode answer;
  };
  int job = 0;
  for (const Case c : {Case{0, keys::Esc}, Case{1, keys::Esc}, Case{2, keys::Esc}, Case{9, keys::Esc},
                       Case{18, keys::Esc}, Case{52, keys::Esc}, Case{0, keys::Enter}, Case{30, keys::Enter}}) {
    const std::string file = "C:\\PART" + std::to_string(++job) + ".TXT";
    newEngine();
    ASSERT_TRUE(beginFileJob(file));
    backend->typeAheadAfter(c.bytesBefore, 'x');
    backend->pushKey(c.answer);
    const bool printed = printLines(3, "A longer line ");
    engine->end_job(true);
    EXPECT_EQ(printed, c.answer == keys::Enter) << c.bytesBefore;
    EXPECT_EQ(hostFile(file), c.answer == keys::Enter ? whole : whole.substr(0, c.bytesBefore)) << c.bytesBefore;
  }
}

TEST_F(PrintInterruptionTest, AClickWhilePrintingAsksToo) {
  ASSERT_TRUE(beginFileJob("C:\\PART.TXT"));
  backend->polls.push_back(Event::mouse(4000, 2750, false));
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(engine->print_line("never"));
  EXPECT_TRUE(someWaitShowed("Printing interrupted."));
  EXPECT_EQ(hostFile("C:\\PART.TXT"), "");
}

}  // namespace
}  // namespace kestril::test
