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
