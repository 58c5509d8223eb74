// Pages on the machine's printer port (LPT1 printing into a file): margins,
// filling at the end of a page and of the job, widths, headings, indents,
// continuous paper and the page-start hook.
#include <string>
#include <vector>

#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

using PageLayoutTest = PrintTest;

std::vector<std::string> numbered(int from, int to) {
  std::vector<std::string> lines;
  for (int i = from; i <= to; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

std::vector<std::string> empty(int count) { return std::vector<std::string>(static_cast<std::size_t>(count)); }

// 70 lines: the first page is filled to its 66 lines; the job's last page
// only to the printed lines per page.
TEST_F(PageLayoutTest, MarginsAndFillingAtTheEndOfAPageAndOfTheJob) {
  struct Case {
    int printed, top, bottom;
  };
  for (const Case c : {Case{60, 3, 3}, Case{61, 2, 3}}) {
    std::filesystem::remove(folder.path() / "LPT1.TXT");
    setup().printedLinesPerPage = static_cast<std::uint16_t>(c.printed);
    ASSERT_TRUE(beginPrinterJob());
    ASSERT_TRUE(printLines(70));
    engine->end_job(false);

    std::vector<std::string> expected = empty(c.top);
    append(expected, numbered(1, c.printed));
    append(expected, empty(c.bottom));
    append(expected, empty(c.top));
    append(expected, numbered(c.printed + 1, 70));
    append(expected, empty(c.printed - c.top - (70 - c.printed)));
    EXPECT_EQ(printedLines(lpt1Output()), expected) << "printed lines " << c.printed;
  }
}

TEST_F(PageLayoutTest, HeadingsOnEveryPageWithTheirPageNumbers) {
  setup().totalLinesPerPage = 10;
  setup().printedLinesPerPage = 8;  // a line of margin above and below
  setup().printedLineWidth = 20;
  ASSERT_TRUE(beginPrinterJob());
  engine->build_page_header("HOME", make_packed_date(2026, 1, 5));
  const std::string title = "\tREGISTER\t";
  engine->set_headings({&engine->account_and_page_line(), &engine->date_line(), &title});
  ASSERT_TRUE(printLines(8));
  engine->end_job(false);
  const std::vector<std::string> expected = {
      "", "HOME          Page 1", "1/ 5/26", "      REGISTER      ", "L1", "L2", "L3", "L4", "L5", "",
      "", "HOME          Page 2", "1/ 5/26", "      REGISTER      ", "L6", "L7", "L8", "",
  };
  EXPECT_EQ(printedLines(lpt1Output()), expected);
}

TEST_F(PageLayoutTest, TheDateLineKeepsATwoDigitMonth) {
  engine->build_page_header("HOME", make_packed_date(2026, 12, 22));
  EXPECT_EQ(engine->date_line(), "12/22/26");
  EXPECT_EQ(engine->account_and_page_line(), "HOME\tPage \xFE");
}

TEST_F(PageLayoutTest, ANarrowerWidthIsCentredWithinTheSetupsWidth) {
  setup().printedLineWidth = 132;
  ASSERT_TRUE(beginPrinterJob());
  engine->set_width(80);
  ASSERT_TRUE(engine->print_line("FIRST\tEND"));
  ASSERT_TRUE(engine->print_line("SECOND"));
  engine->end_job(true);
  const std::vector<std::string> lines = printedLines(lpt1Output());
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], std::string(26, ' ') + "FIRST" + std::string(72, ' ') + "END");
  EXPECT_EQ(lines[4], std::string(26, ' ') + "SECOND");
}

TEST_F(PageLayoutTest, TheLeftMarginAndTheIndentLeadEveryLine) {
  setup().leftMargin = 4;
  setup().totalLinesPerPage = 4;
  setup().printedLinesPerPage = 4;
  const std::string heading = "HEAD";
  ASSERT_TRUE(beginPrinterJob());
  engine->set_headings({&heading});
  engine->set_indent(2);
  ASSERT_TRUE(printLines(4));
  engine->end_job(true);
  const std::vector<std::string> expected = {"    HEAD", "      L1", "      L2", "      L3",
                                             "    HEAD", "      L4", "      "};
  EXPECT_EQ(printedLines(lpt1Output()), expected);
}

// Printed lines per page 0: the margin and the headings come once at the
// start, and nothing fills the last page.
TEST_F(PageLayoutTest, ContinuousPaperHasNoPageBreaks) {
  setup().printedLinesPerPage = 0;
  const std::string heading = "HEAD";
  ASSERT_TRUE(beginPrinterJob());
  engine->set_headings({&heading});
  ASSERT_TRUE(printLines(150));
  engine->end_job(false);
  std::vector<std::string> expected = empty(33);
  expected.push_back("HEAD");
  append(expected, numbered(1, 150));
  EXPECT_EQ(printedLines(lpt1Output()), expected);
  EXPECT_FALSE(someWaitShowed("Printing page"));
}

// Check forms: no margins, headings, filling or page numbers.
TEST_F(PageLayoutTest, ContinuousByTheCallerPrintsOnlyTheLines) {
  const std::string heading = "HEAD";
  ASSERT_TRUE(beginPrinterJob());
  engine->set_continuous(true);
  engine->set_headings({&heading});
  ASSERT_TRUE(printLines(70));
  ASSERT_TRUE(engine->end_page());
  engine->end_job(false);
  EXPECT_EQ(printedLines(lpt1Output()), numbered(1, 70));
}

// Every line of a continuous job, its first one too, follows the left margin.
TEST_F(PageLayoutTest, ContinuousByTheCallerKeepsTheMarginOfEveryLine) {
  setup().leftMargin = 3;
  ASSERT_TRUE(beginPrinterJob());
  engine->set_continuous(true);
  ASSERT_TRUE(printLines(70));
  engine->end_job(false);
  std::vector<std::string> expected;
  for (const std::string& line : numbered(1, 70)) expected.push_back("   " + line);
  expected.push_back("   ");  // the margin of the line that would come next
  EXPECT_EQ(printedLines(lpt1Output()), expected);
}

TEST_F(PageLayoutTest, EndPageFillsThePageAndTheNextStartsAfresh) {
  setup().totalLinesPerPage = 6;
  setup().printedLinesPerPage = 4;
  ASSERT_TRUE(beginPrinterJob());
  ASSERT_TRUE(engine->print_line("ONE"));
  ASSERT_TRUE(engine->end_page());
  EXPECT_EQ(engine->page_number(), 2);
  ASSERT_TRUE(engine->print_text("TWO"));
  ASSERT_TRUE(engine->print_text(" AND\nTHREE"));
  engine->end_job(false);
  // The job's end fills to the printed lines: the first line end finishes "THREE".
  const std::vector<std::string> expected = {"", "ONE", "", "", "", "", "", "TWO AND", "THREE", ""};
  EXPECT_EQ(printedLines(lpt1Output()), expected);
}

TEST_F(PageLayoutTest, ThePageStartHookRunsOnEveryPageAndCanEndTheJob) {
  setup().totalLinesPerPage = 3;
  setup().printedLinesPerPage = 3;
  ASSERT_TRUE(beginPrinterJob());
  int pages = 0;
  engine->set_page_start_hook([&] {
    ++pages;
    return engine->print_line("PAGE " + std::to_string(engine->page_number())) && pages < 3;
  });
  EXPECT_FALSE(printLines(10));
  EXPECT_EQ(pages, 3);
  EXPECT_FALSE(engine->job_active());
  EXPECT_FALSE(engine->print_line("after the end"));
  const std::vector<std::string> expected = {"PAGE 1", "L1", "L2", "PAGE 2", "L3", "L4", "PAGE 3"};
  EXPECT_EQ(printedLines(lpt1Output()), expected);
}

TEST_F(PageLayoutTest, TheStatusWindowShowsThePageBeingPrinted) {
  setup().totalLinesPerPage = 3;
  setup().printedLinesPerPage = 3;
  ASSERT_TRUE(beginPrinterJob());
  ASSERT_TRUE(printLines(4));
  EXPECT_TRUE(screenShows("Printing..."));
  EXPECT_TRUE(screenShows("Press Cancel to stop printing."));
  EXPECT_TRUE(screenShows("Printing page 2."));
  engine->end_job(false);
  EXPECT_FALSE(screenShows("Printing..."));
}

}  // namespace
}  // namespace kestril::test
