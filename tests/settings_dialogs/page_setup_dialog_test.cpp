// The Page Setup dialog: its ranges and refusals, the control codes and
// their check box, and the printout that follows a changed setup at once.
#include "reports/page_setup_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/control_codes_dialog.h"
#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

// The fields in focus order: the name, then the four numbers.
enum Field : int { Name, LeftMargin, LineWidth, TotalLines, PrintedLines };

class PageSetupDialogTest : public PrintTest {
 protected:
  // Moves to `field`, replaces its text by `text` and leaves it with Tab.
  void type(int field, const std::string& text) {
    for (int i = 0; i < field - current_; ++i) backend->pushKey(keys::Tab);
    for (int i = 0; i < 20; ++i) backend->pushKey(keys::Backspace);
    backend->pushText(text);
    current_ = field;
  }
  int current_ = Name;
};

struct ValueCase {
  const char* name;
  int field;
  std::string text;
  const char* refusal;  // nullptr: accepted
};

class PageSetupValueTest : public PageSetupDialogTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PageSetupValueTest, EachRangeHoldsItsEndsAndRefusesBeyond) {
  const ValueCase& c = GetParam();
  type(c.field, c.text);
  backend->pushKey(keys::Enter);  // OK
  if (c.refusal) {
    backend->pushKey(keys::Enter);  // the refusal's OK
    backend->pushKey(keys::Esc);    // the dialog stays: leave it
  }
  const PageSetup before = setup();
  EXPECT_EQ(edit_page_setup(*ring, setup()), c.refusal == nullptr);
  if (c.refusal) {
    EXPECT_TRUE(backend->someWaitShowed(c.refusal)) << c.name;
    EXPECT_EQ(setup(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, PageSetupValueTest,
    ::testing::Values(ValueCase{"MarginZero", LeftMargin, "0", nullptr},
                      ValueCase{"Margin80", LeftMargin, "80", nullptr},
                      ValueCase{"Margin81", LeftMargin, "81", "Please enter a number from 0 to 80"},
                      ValueCase{"Width59", LineWidth, "59", "Please enter a number from 60 to 255"},
                      ValueCase{"Width60", LineWidth, "60", nullptr}, ValueCase{"Width255", LineWidth, "255", nullptr},
                      ValueCase{"Width256", LineWidth, "256", "Please enter a number from 60 to 255"},
                      ValueCase{"Total19", TotalLines, "19", "Please enter a number from 20 to 99"},
                      ValueCase{"Total99", TotalLines, "99", nullptr},
                      ValueCase{"Printed19", PrintedLines, "19", "Please enter a number from 20 to 99"},
                      ValueCase{"PrintedAsTotal", PrintedLines, "66", nullptr},
                      ValueCase{"PrintedOverTotal", PrintedLines, "67", "Printed lines per page must not exceed"},
                      ValueCase{"EmptyName", Name, "", "Please enter a page setup name"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageSetupDialogTest, OkStoresEveryFieldOfTheSetup) {
  type(Name, "Wide paper");
  type(LeftMargin, "5");
  type(LineWidth, "132");
  type(TotalLines, "72");
  type(PrintedLines, "70");
  backend->pushKey(keys::Tab);    // Pause
  backend->pushKey(keys::Space);  // on
  backend->pushKey(keys::Tab);    // Send control sequence
  backend->pushKey(keys::Tab);    // 10
  backend->pushKey(keys::Tab);    // 12
  backend->pushKey(keys::Tab);    // 16.7
  backend->pushKey(keys::Space);
  backend->pushKey(keys::Enter);
  ASSERT_TRUE(edit_page_setup(*ring, setup()));
  EXPECT_EQ(setup().name, "Wide paper");
  EXPECT_EQ(setup().leftMargin, 5);
  EXPECT_EQ(setup().printedLineWidth, 132);
  EXPECT_EQ(setup().totalLinesPerPage, 72);
  EXPECT_EQ(setup().printedLinesPerPage, 70);
  EXPECT_TRUE(setup().pauseBetweenPages);
  EXPECT_FALSE(setup().sendControlCodes);
  EXPECT_EQ(setup().charactersPerInch, pitch::SixteenPointSeven);
}

TEST_F(PageSetupDialogTest, CancelKeepsTheSetup) {
  type(LeftMargin, "9");
  backend->pushKey(keys::Esc);
  const PageSetup before = setup();
  EXPECT_FALSE(edit_page_setup(*ring, setup()));
  EXPECT_EQ(setup(), before);
}

TEST_F(PageSetupDialogTest, CodesTypedWithTheBoxOffAskToTurnItOnAndEmptyCodesTurnItOff) {
  backend->pushText("\\27E\\\\");  // Before printing: ESC, "E" and one backslash
  backend->pushKey(keys::Tab);
  backend->pushText("\\12");
  backend->pushKey(keys::Enter);
  backend->pushKey(keys::alt('y'));  // "Control Codes Turned Off": send them
  bool send = false;
  edit_control_codes(*ring, setup(), send);
  EXPECT_TRUE(backend->someWaitShowed("printer is turned off.  Do you want to send"));
  EXPECT_TRUE(send);
  EXPECT_EQ(setup().startCodes, "\\27E\\\\");
  EXPECT_EQ(setup().endCodes, "\\12");

  for (int field = 0; field < 2; ++field) {
    for (int i = 0; i < 60; ++i) backend->pushKey(keys::Backspace);
    backend->pushKey(keys::Tab);
  }
  backend->pushKey(keys::Enter);
  edit_control_codes(*ring, setup(), send);
  EXPECT_FALSE(send);
  EXPECT_EQ(setup().startCodes, "");
}

TEST_F(PageSetupDialogTest, TheNextPrintoutFollowsTheChangedSetup) {
  type(LeftMargin, "4");
  for (int i = 0; i < 5; ++i) backend->pushKey(keys::Tab);  // to "Send control sequence"
  backend->pushKey(keys::Space);
  backend->pushKey(keys::alt('e'));  // Edit Codes
  backend->pushText("\\27E");
  backend->pushKey(keys::Enter);
  backend->pushKey(keys::Enter);  // OK
  ASSERT_TRUE(edit_page_setup(*ring, setup()));
  ASSERT_TRUE(beginPrinterJob());
  ASSERT_TRUE(engine->print_line("Kestril"));
  engine->end_job(false);
  // The start codes, the top margin of the 66-line page printed 60 lines
  // deep, then the line behind the left margin.
  EXPECT_EQ(lpt1Output().substr(0, 21),
            "\x1B"
            "E\r\n\r\n\r\n    Kestril\r\n");
}

}  // namespace
}  // namespace kestril::test
