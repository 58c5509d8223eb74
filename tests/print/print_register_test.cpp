// Print Register: both layouts of a small account printed to a file (the
// golden files in tests/print/golden; KESTRIL_UPDATE_GOLDEN=1 writes them
// afresh), the balances they show, and the refusals of the dialogs.
#include "reports/print_register.h"

#include <cstdlib>
#include <filesystem>

#include "reports/register_listing.h"
#include "tests/print/account_fixture.h"

namespace kestril::test {
namespace {

constexpr const char* kListingFile = "C:\\REGISTER.TXT";
// 33 blanks, the 14 letters of the title and 33 blanks again fill the 80 columns of a heading
// line.
const std::string kCentredTitle = std::string(33, ' ') + "Check Register" + std::string(33, ' ');

// Pads on the right up to `width`; a longer text would be cut to it, since resize works both ways.
std::string blankPadded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

class PrintRegisterTest : public AccountPrintTest {
 protected:
  // The six lines left over are margins, three above and three below, so the text of a page starts
  // at index 3 of its 60 lines. The page tests count on these numbers.
  PrintRegisterTest() {
    // 60 lines to a page, of which 54 are printed.
    setup().totalLinesPerPage = 60;
    setup().printedLinesPerPage = 54;
  }

  // Fifty transactions over ten months of 2026: the first fifteen
  // reconciled, the next ten cleared, a deposit every sixth, a numbered
  // check every third; a split payment among them, one of zero, and a
  // deposit dated after today.
  void enterSmallAccount() {
    const char* payees[] = {"Grocer", "Power Company", "Bookshop", "Garage", "Pharmacy", "Bakery", "Cinema"};
    for (int i = 0; i < 50; ++i) {
      // Five transactions a month, on days 3, 8, 13, 18 and 23: i = 7 falls on February 13.
      // Amounts are in cents, so i = 1 is a payment of 17.51 and i = 5 a deposit of 2,500.00.
      AccountEntry e{.date = make_packed_date(2026, 1 + i / 5, 3 + (i % 5) * 5),
              .payee = payees[i % 7],
              .memo = i % 2 ? "@Household" : "",
              .amount = i % 6 == 5 ? 250000 : -(1234 + 517 * i),
              .status = i < 15   ? ClearedStatus::Reconciled
                        : i < 25 ? ClearedStatus::Cleared
                                 : ClearedStatus::NotCleared};
      // Has to come before the amount of i = 33 is set to zero: that one is still negative here
      // and so gets number 134.
      if (i % 3 == 0 && e.amount < 0) e.number = std::to_string(101 + i);
      if (i == 20) {
        e.payee = "Department Store";
        e.memo = "Presents";
        e.amount = -4525;
        // The two parts add up to the -4525 of the whole transaction; keep them equal when
        // changing either. Their memos are blank-padded to 31 characters.
        e.splits = {{.amount = -3000, .memo = blankPadded("@Toys", 31)},
                    {.amount = -1525, .memo = blankPadded("@Clothes", 31)}};
      }
      // Neither a payment nor a deposit, so the layouts are also tried on an amount of zero.
      if (i == 33) e.amount = 0;
      add(e);
    }
    add({.date = make_packed_date(2027, 1, 10), .payee = "Refund", .amount = 1234});
  }

  // The listing of the whole account in a file.
  std::string listing(ListingRequest request) {
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    // No end_job follows: the file is read as print_listing leaves it.
    EXPECT_TRUE(beginFileJob(kListingFile));
    EXPECT_TRUE(print_listing(*engine, *account, "CHECKING", today, request));
    return hostFile(kListingFile);
  }

  // print_register gets these and changes them, so a test can read afterwards what the dialog
  // kept. Each test starts with a new set.
  PrintRegisterChoices choices;
};

struct GoldenCase {
  const char* golden;
  bool oneLine;
};

class RegisterListingGolden : public PrintRegisterTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(RegisterListingGolden, MatchesTheGoldenFile) {
  enterSmallAccount();
  const std::string printed = listing({.from = make_packed_date(2026, 1, 1),
                                       .to = make_packed_date(2027, 12, 31),
                                       .title = "Household 2026",
                                       .oneLine = GetParam().oneLine,
                                       .splits = true});
  const std::filesystem::path golden =
      std::filesystem::path(KESTRIL_SOURCE_DIR) / "tests/print/golden" / GetParam().golden;
  // Any value of the variable counts, even 0. The comparison then reads back what was just
  // written, so look at the changed golden files themselves after such a run.
  if (std::getenv("KESTRIL_UPDATE_GOLDEN")) writeFile(golden, printed);
  EXPECT_EQ(printed, readFile(golden));
}

INSTANTIATE_TEST_SUITE_P(Layouts, RegisterListingGolden,
                         ::testing::Values(GoldenCase{"register-two-lines.txt", false},
                                           GoldenCase{"register-one-line.txt", true}));

// Every page has the six headings after its top margin of three lines,
// and is filled to its 60 lines.
TEST_F(PrintRegisterTest, EveryPageHasItsHeadingsAndIsFilled) {
  enterSmallAccount();
  const std::vector<std::string> lines =
      printedLines(listing({.from = make_packed_date(2026, 1, 1), .to = make_packed_date(2027, 12, 31)}));
  // More than 120 lines in whole pages of 60 means at least three pages, so the loop also sees a
  // page between the first and the last.
  ASSERT_GT(lines.size(), 120u);
  EXPECT_EQ(lines.size() % 60, 0u);
  for (std::size_t top = 0, page = 1; top < lines.size(); top += 60, ++page) {
    EXPECT_EQ(lines[top + 3], kCentredTitle) << page;
    // The blanks give way as the page number grows, which keeps the line at 80: 8 + 66 + 5 + 1 for
    // page 1, 8 + 65 + 5 + 2 for page 10.
    EXPECT_EQ(lines[top + 4],
              "CHECKING" + std::string(67 - std::to_string(page).size(), ' ') + "Page " + std::to_string(page));
    EXPECT_EQ(lines[top + 5], "12/22/26");
    EXPECT_EQ(lines[top + 7].substr(0, 5), " Date");
    EXPECT_EQ(lines[top + 8], std::string(listing_column_headings(ListingLayout::TwoLines)[1]));
  }
}

// In cents, "1,234.56" and "-.05" alike.
Amount cents(std::string text) {
  // Dropping the point gives cents only because amounts show two decimals: "1,234.56" becomes
  // 123456 and "-.05" becomes -5. An empty column or a lone "-" counts as 0.
  std::erase(text, ',');
  std::erase(text, '.');
  std::erase(text, ' ');
  return text.empty() || text == "-" ? 0 : static_cast<Amount>(std::stol(text));
}

TEST_F(PrintRegisterTest, TheBalancesAreTheRunningSumsOfTheAmountsOnDisk) {
  enterSmallAccount();
  // The range starts long before the first transaction entered here, so that the running sum can
  // start from zero.
  const std::vector<std::string> lines = printedLines(
      listing({.from = make_packed_date(1940, 1, 1), .to = make_packed_date(2027, 12, 31), .oneLine = true}));
  WideAmount running;
  int listed = 0;
  for (const std::string& line : lines) {
    // Keeps only the rows that start with a date. The title is 80 wide but has no slashes, and the
    // date heading has slashes but is only 8 long.
    if (line.size() != 80 || line[2] != '/' || line[5] != '/') continue;
    running += cents(line.substr(56, 11));
    EXPECT_EQ(WideAmount(cents(line.substr(70, 10))), running) << line;
    ++listed;
  }
  // One more than the 51 that enterSmallAccount adds. The count also keeps the test from passing
  // when no row is recognised.
  EXPECT_EQ(listed, 52);
  EXPECT_EQ(running, sumOnDisk());
}

TEST_F(PrintRegisterTest, ARangeWithoutTransactionsPrintsOnlyTheHeadings) {
  enterSmallAccount();
  const std::vector<std::string> lines =
      printedLines(listing({.from = make_packed_date(1990, 1, 1), .to = make_packed_date(1990, 12, 31)}));
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[3], kCentredTitle);
  // Three margin lines and six headings come first, so the blank rest starts at index 9.
  for (std::size_t i = 9; i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << i;
}

// The dialog as the user fills it: the dates typed over the proposed ones.
void queueRange(ScriptedBackend& backend, const std::string& from, const std::string& to) {
  // Call it after queueFileChoice, as "Print To" is answered first. The dates are typed as six
  // digits without slashes: "010126" is January 1, 2026.
  backend.pushText(from);
  backend.pushKey(keys::Tab);
  backend.pushText(to);
  backend.pushKey(keys::Enter);
}

struct WidthCase {
  int width;
  bool printed;
};

class PageWidth : public PrintRegisterTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(PageWidth, ANarrowerSetupThanEightyIsRefused) {
  setup().printedLineWidth = static_cast<std::uint16_t>(GetParam().width);
  queueFileChoice(kListingFile);
  if (GetParam().printed) {
    queueRange(*backend, "010126", "123126");
  } else {
    // The refusal comes before the dates are asked for, so only its message needs a key; a queued
    // range would be left over and fail TearDown.
    backend->pushKey(keys::Enter);  // "Page Setup Too Narrow"
  }
  EXPECT_EQ(print_register({*ring, *engine, *account, setups, "CHECKING", today, choices}), GetParam().printed);
  EXPECT_EQ(someWaitShowed("Page Setup Too Narrow"), !GetParam().printed);
  EXPECT_EQ(someWaitShowed("Printed Line Width of at least 80."), !GetParam().printed);
  EXPECT_EQ(std::filesystem::exists(machine->dos().hostPath(kListingFile)), GetParam().printed);
}

// The two widths on either side of the limit: 79 is refused, 80 is just enough.
INSTANTIATE_TEST_SUITE_P(Widths, PageWidth, ::testing::Values(WidthCase{79, false}, WidthCase{80, true}));

TEST_F(PrintRegisterTest, AToDateBeforeTheFromDateIsAnInvalidRange) {
  queueFileChoice(kListingFile);
  queueRange(*backend, "120126", "110126");
  backend->pushKey(keys::Enter);  // "Invalid Range"
  backend->pushKey(keys::Esc);    // the dialog stayed
  EXPECT_FALSE(print_register({*ring, *engine, *account, setups, "CHECKING", today, choices}));
  EXPECT_TRUE(someWaitShowed("Invalid Range"));
  EXPECT_TRUE(someWaitShowed("\"To\" date must not precede \"From\" date."));
  // The file was already chosen in "Print To", but it is not created before the range is accepted.
  EXPECT_FALSE(std::filesystem::exists(machine->dos().hostPath(kListingFile)));
}

TEST_F(PrintRegisterTest, TheDialogProposesTheLastTransactionsYear) {
  // Dated well before today, December 22, 2026, so the proposed "to" date can only come from the
  // transaction.
  add({.date = make_packed_date(2026, 7, 4), .payee = "Fireworks", .amount = -500});
  backend->pushKey(keys::Enter);  // "Print To": the printer
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(print_register({*ring, *engine, *account, setups, "CHECKING", today, choices}));
  EXPECT_TRUE(someWaitShowed("Print transactions from:  1/ 1/26"));
  EXPECT_TRUE(someWaitShowed("to:  7/ 4/26"));
}

// The title and the two boxes are kept for the next time.
TEST_F(PrintRegisterTest, TheTitleAndTheBoxesAreKept) {
  queueFileChoice(kListingFile);
  // Two Tabs pass the proposed dates to reach the title, a third reaches the one-line box, and
  // Space checks it. The splits box is not touched and stays off.
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Tab);
  backend->pushText("Taxes");
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Space);
  backend->pushKey(keys::Enter);
  EXPECT_TRUE(print_register({*ring, *engine, *account, setups, "CHECKING", today, choices}));
  EXPECT_EQ(choices.title, "Taxes");
  EXPECT_TRUE(choices.oneLine);
  EXPECT_FALSE(choices.splits);
  EXPECT_NE(hostFile(kListingFile).find("Taxes"), std::string::npos);
}

}  // namespace
}  // namespace kestril::test
