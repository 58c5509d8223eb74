// Memorize Transaction and Recall Transaction on the register line: the
// list sorted by description and memo, recalling into a new line, Replace
// and Add for a recalled line, deleting from the list, an empty line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/memorized_scripts.h"
#include "tests/acceptance/screen_lines.h"

namespace kestril::test {
namespace {

using namespace std::string_literals;

// The lines are typed out of list order and cover the three types the list shows: number "*" comes
// out as Chk, the payment numbered 1001 as Pmt and a deposit as Dep. Bare digits count cents, so
// "4000" shows as 40.00. Two lines share the payee Grocer, which leaves only the memo to order
// them. The tests below spell out these texts and amounts, so a change here has to be carried into
// their expected lines.
const std::vector<TypedLine> kLines = {
    {.number = "*", .payee = "Landlord", .payment = "90000"},
    {.number = "1001", .payee = "Grocer", .payment = "4000", .memo = "weekly", .cleared = true},
    {.payee = "Employer", .deposit = "250000", .memo = "salary"},
    {.payee = "Grocer", .payment = "12000", .memo = "annual"},
};

// Only builds the script; the caller appends its own keys and runs it. Recording each line after
// memorizing it gives the next one a fresh new line with the cursor on its date, where typeLine
// starts. The script therefore ends on an empty new line with four entries in the list.
std::string memorizeAll() {
  std::string script = kSetUpHome + "key Ctrl+R\n";
  for (const TypedLine& line : kLines) script += memorizeAndRecord(line);
  return script;
}

// Leaving with the new line typed on: "Leaving Transaction", No.
const std::string kLeave = kExitByMenu + "key Alt+N\n";

// The first row from the top that holds the text, counted from 0, or -1 when no row does. Callers
// have to rule out -1 before they use the row as an index or compare it with another.
int rowOf(const std::vector<std::string>& screen, const std::string& text) {
  for (std::size_t row = 0; row < screen.size(); ++row)
    if (screen[row].find(text) != std::string::npos) return static_cast<int>(row);
  return -1;
}

TEST(MemorizedTransactions, TheListIsSortedAndARecalledEntryFillsTheNewLine) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Typing L in the list moves to Landlord, the one entry with that initial, and Enter recalls it.
  // The first snapshot is the open list, the second the register with the filled line.
  const RunResult run = runHeadless(profile, memorizeAll() + "key Ctrl+T\nsnap\ntype L\nkey Enter\nsnap\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  const auto& list = run.screens[0];
  EXPECT_NE(lineWith(list, "Memorized Transactions"), "") << run.output;
  EXPECT_NE(lineWith(list, "Description         Split    Memo             Clr    Amt   Type Grp"), "");
  const int employer = rowOf(list, "Employer"), annual = rowOf(list, "annual"), weekly = rowOf(list, "weekly"),
            landlord = rowOf(list, "Landlord");
  // Only the first row needs the test against -1: each later row must be greater than the one
  // before it, so a missing text breaks the chain as well.
  EXPECT_TRUE(employer >= 0 && employer < annual && annual < weekly && weekly < landlord) << run.output;
  EXPECT_NE(lineWith(list, "Employer                 salary                     2500.00 Dep"), "") << run.output;
  EXPECT_NE(lineWith(list, "Grocer                   weekly                *      40.00 Pmt"), "") << run.output;
  EXPECT_NE(lineWith(list, "Landlord                                             900.00 Chk"), "") << run.output;

  // Recalled onto the new line: payee and amount; the date and number stay empty of it.
  const auto& recalled = run.screens[1];
  const std::string row = lineWith(recalled, "12/22║     ║Landlord");
  EXPECT_NE(row.find("900.00"), std::string::npos) << run.output;
  const std::string kml = homeFile(profile, "KML");
  // The s suffix keeps the NUL between payee and memo inside the string; a plain literal would be
  // cut off there and "Grocer" alone would match either Grocer entry.
  for (const std::string& text : {"Landlord"s, "Grocer\0weekly"s, "Employer\0salary"s, "Grocer\0annual"s})
    EXPECT_NE(usedImage(kml).find(text), std::string::npos) << text;
}

TEST(MemorizedTransactions, ARecalledLineAsksReplaceOrAddAndAnEmptyLineIsRefused) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Recall Landlord, memorize again: Replace keeps one entry; again: Add makes two.
  const std::string again = "key Ctrl+M\nkey Enter\nsnap\n";
  // Four snapshots in order: Ctrl+M on the empty new line, the question after recalling Landlord,
  // the same question after Replace, and the list after Add. The second question comes up only
  // because the line still counts as recalled once Replace has been answered.
  const RunResult run =
      runHeadless(profile, memorizeAll() + "key Ctrl+M\nsnap\nkey Enter\n" + "key Ctrl+T\ntype L\nkey Enter\n" + again +
                               "key Alt+R\n" + again + "key Alt+A\nkey Ctrl+T\nsnap\nkey Esc\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 4u) << run.output;
  for (const char* text :
       {"Transaction Empty", "Fill in the fields you want to memorize.", "Then press Ctrl+M to memorize."})
    EXPECT_NE(lineWith(run.screens[0], text), "") << text << "\n" << run.output;
  for (int screen : {1, 2}) {
    EXPECT_NE(lineWith(run.screens[screen], "Transaction Already Memorized"), "") << run.output;
    EXPECT_NE(lineWith(run.screens[screen], "Replace existing transaction,"), "") << run.output;
  }
  int landlords = 0;
  // Counts rows, not occurrences. The entry from kLines is the first Landlord, Replace leaves it
  // at one and Add brings the second; a Replace that added would give three.
  for (const std::string& line : run.screens[3]) landlords += line.find("Landlord") != std::string::npos ? 1 : 0;
  EXPECT_EQ(landlords, 2) << run.output;
}

TEST(MemorizedTransactions, PrintListsEachEntryWithItsMemo) {
  TempFolder folder;
  // Alt+P is pressed inside the open list, so this string has to follow Ctrl+T. Drive C: of the
  // program is the folder C in the profile, which is where the test reads the file back.
  const auto profile = folder.path() / "machine";
  // Print To: the File button, then the file's name.
  const std::string print = "key Alt+P\nkey Tab\nkey Tab\nkey Space\nkey Tab\ntype C:\\MEM.TXT\nkey Enter\n";
  const RunResult run = runHeadless(profile, memorizeAll() + "key Ctrl+T\n" + print + "key Esc\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string printed = readFile(profile / "C" / "MEM.TXT");
  for (const char* text :
       {"Memorized Transaction List", "Payee/Memo                                Clr  Type             Amount",
        "Employer                                       Deposit        2,500.00\r\n     salary\r\n",
        "Grocer                                    *    Payment           40.00\r\n     weekly\r\n",
        "Landlord                                       Check            900.00"})
    EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
  // A missing "annual" fails here too, as npos is the greatest position. A missing "weekly" would
  // pass, but the loop above has already looked for it.
  EXPECT_LT(printed.find("annual"), printed.find("weekly")) << printed;
}

TEST(MemorizedTransactions, ARecalledSplitBringsItsLinesAndIsRecordedWithThem) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Market 100.00 split into Groceries 60.00 and Fuel 40.00, memorized and recorded;
  // recalled onto the new line, recorded, then its split editor opened.
  const std::string split =
      "key Ctrl+R\nkey Tab\nkey Tab\ntype Market\nkey Tab\ntype 10000\nkey Shift+Tab\n"
      "key Ctrl+S\ntype Groceries\nkey Tab\ntype 6000\nkey Tab\ntype Fuel\nkey Tab\ntype 4000\nkey Enter\n";
  // Market is the only entry, so Enter in the list recalls it without a search. The recalled line
  // is recorded before Up and Ctrl+S, so the last snapshot shows the split of the recorded copy
  // and not that of a line still being typed. Nothing is left on the new line, hence the exit
  // without the No of kLeave.
  const std::string script = kSetUpHome + split + "key Ctrl+M\nkey Enter\nkey Enter\nkey Ctrl+T\nsnap\nkey Enter\n" +
                             "snap\nkey Enter\nkey Up\nkey Ctrl+S\nsnap\nkey Esc\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Market                 S").find("100.00 Pmt"), std::string::npos) << run.output;
  int splits = 0;
  for (const std::string& line : run.screens[1]) splits += line.find("SPLIT") != std::string::npos ? 1 : 0;
  EXPECT_EQ(splits, 2) << "the recorded split and the recalled one\n" << run.output;
  EXPECT_NE(lineWith(run.screens[2], "Groceries").find("60.00"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(run.screens[2], "Fuel").find("40.00"), std::string::npos) << run.output;
  // The opening balance, the Market typed by hand and the recalled Market.
  EXPECT_EQ(transactionsOnDisk(kestrilFolder(profile) / "HOME.KCH").size(), 3u);
}

TEST(MemorizedTransactions, ACheckIsMemorizedWithItsAddressAndRecalledOntoTheBlankCheck) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Written, memorized and recorded; then recalled onto the blank check.
  const std::string script = kSetUpHome +
                             "key Ctrl+W\ntype Landlord\nkey Tab\ntype 90000\nkey Tab\ntype Landlord Ltd\nkey Tab\n"
                             "type Main St 4\nkey Ctrl+M\nkey Enter\nkey Enter\nsnap\nkey Ctrl+T\nkey Enter\nsnap\n" +
                             kExitByMenu + "key Alt+N\n";
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  // An empty result from lineWith means that no line holds the text. This proves the check was
  // cleared by recording, so the address found in the second snapshot can only come from the
  // recall.
  EXPECT_EQ(lineWith(run.screens[0], "Landlord Ltd"), "") << "the blank check\n" << run.output;
  EXPECT_NE(lineWith(run.screens[1], "ORDER OF  Landlord").find("900.00"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(run.screens[1], "Nine Hundred and 00/100"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "Landlord Ltd"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "Main St 4"), "") << run.output;
  // The length is given because the literal holds NULs and would otherwise end after "Ltd": 12 + 2
  // + 9 + 1 = 24 bytes, with two NULs between the address lines and one after the last.
  EXPECT_NE(usedImage(homeFile(profile, "KML")).find(std::string("Landlord Ltd\0\0Main St 4\0", 24)),
            std::string::npos);
}

TEST(MemorizedTransactions, DeletingTheLastEntryClosesTheListAsEmpty) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // One entry only, so that a single deletion empties the list. The list is asked for twice:
  // "empty" must show right after the deletion and again on a new Ctrl+T.
  const std::string script = kSetUpHome + "key Ctrl+R\n" + memorizeAndRecord(kLines[0]) +
                             "key Ctrl+T\nkey Alt+D\nsnap\nkey Enter\nsnap\nkey Enter\nkey Ctrl+T\nsnap\nkey Enter\n" +
                             kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "You are about to delete a memorized item."), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "Memorized list is empty."), "") << run.output;
  EXPECT_NE(lineWith(run.screens[2], "Memorized list is empty."), "") << run.output;
  // Searches just the bytes the used size counts; anything the file may hold after them is no part
  // of the list.
  EXPECT_EQ(usedImage(homeFile(profile, "KML")).find("Landlord"), std::string::npos);
}

// A memorized list file that fills the list HOME opens with (64,000
// bytes on the default machine) but for `room` bytes: payments "Filler
// 0001" onwards, one of them with a memo that makes up the size.
std::string nearlyFullList(std::size_t room) {
  // Entries start after the first word, nine groups of 28 bytes and one more byte: 2 + 252 + 1 =
  // 255. A filler without memo takes 11 bytes besides its texts, and "Filler 0001" with two NULs
  // is 13, together 24. Both constants must follow any change to the layout built below.
  constexpr std::size_t kCapacity = 64'000, kEntriesAt = 255, kFillerEntry = 24;
  const auto word = [](std::size_t value) { return std::string{char(value & 0xFF), char(value >> 8 & 0xFF)}; };
  std::string image = word(0);
  for (int group = 0; group < 9; ++group) image += "<unused>" + std::string(12, ' ') + std::string(8, '\0');
  image += '\0';
  const std::size_t used = kCapacity - room;
  // The 1 is the closing byte. For a room of 10: used is 63,990, less 256 leaves 63,734, which is
  // 2,655 entries of 24 bytes and 14 over. Those 14 become the memo of the last entry. The sum is
  // unsigned, so room must stay well below the capacity.
  const std::size_t entries = (used - 1 - kEntriesAt) / kFillerEntry;
  std::string memo(used - 1 - kEntriesAt - entries * kFillerEntry, 'm');
  for (std::size_t i = 1; i <= entries; ++i) {
    const std::string number = std::to_string(i);
    // Zeros pad the number to four digits so that the order of the names is the order of the
    // numbers, as the sorted list needs. The capacity keeps the count below 10,000, so the
    // subtraction cannot wrap.
    const std::string name = "Filler " + std::string(4 - number.size(), '0') + number;
    const std::string texts = name + '\0' + (i == entries ? memo : "") + '\0';
    // The low part of the header is the length of the whole entry, both copies of the header
    // included: 9 + 13 + 2 = 24 for a plain filler. The same word closes the entry, so a longer
    // memo changes both ends.
    const std::string header = word(0x1000 + 9 + texts.size() + 2);
    image += header + word(0x20) + '\0' + word(0xFF9C) + word(0xFFFF) + texts + header;
  }
  image += '\0';
  return word(10245) + word(image.size()) + image;
}

TEST(MemorizedTransactions, AFullListRefusesOneMoreAndKeepsWhatItHolds) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // The first run only creates HOME and has to end before its list file is replaced; the second
  // run then starts with the account and loads the prepared list.
  ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
  // Too little room for "Shop" (17 bytes and the terminator's byte).
  const std::string list = nearlyFullList(10);
  writeFile(kestrilFolder(profile) / "HOME.KML", list);
  const std::string script = "key Ctrl+R\n" + typeLine({.payee = "Shop", .payment = "100"}) +
                             "key Ctrl+M\nkey Enter\nsnap\nkey Enter\nkey Ctrl+T\nkey End\nsnap\nkey Esc\n" + kLeave;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "List Full"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Memorized list is full."), "") << run.output;
  // The list holds its entries, the last of them too, and no Shop.
  EXPECT_NE(lineWith(run.screens[1], "Filler 2655"), "") << run.output;
  EXPECT_EQ(lineWith(run.screens[1], "Shop"), "") << run.output;
  // Compares every used byte, so a refusal that had moved, cut or partly written an entry would
  // show even where the screen looks right.
  EXPECT_EQ(usedImage(homeFile(profile, "KML")), usedImage(list));
}

TEST(MemorizedTransactions, TheFieldsBeingMemorizedShowHighlightedUntilItIsDone) {
  TempFolder folder;
  const TypedLine salary{.payee = "Salary", .deposit = "100000", .memo = "pay", .cleared = true};
  // The snapshot and the first look are taken in the same state, with the confirmation still open,
  // so a row found in the snapshot is valid in the look. The second look follows Enter, when the
  // marks must be gone.
  const RunResult run =
      runHeadless(folder.path() / "machine", kSetUpHome + "key Ctrl+R\n" + typeLine(salary) +
                                                 "key Ctrl+M\nsnap\nlook\nkey Enter\nlook\n" + kLeave);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  ASSERT_EQ(run.looks.size(), 2u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "The marked information is"), "") << run.output;
  // The border character before the name ties the match to the start of the payee field. The check
  // for -1 must come before cells, which turns the row into an unsigned index.
  const int row = rowOf(run.screens[0], "\u2551Salary");
  ASSERT_GE(row, 0) << run.output;
  // The fields' cells: payee and memo from column 14 (where the box leaves
  // them), the cleared mark at 54, the deposit at 56, the number at 7.
  const auto cells = [&](int look, int line, int column, int width) {
    return run.looks[static_cast<std::size_t>(look)][static_cast<std::size_t>(line)].substr(
        static_cast<std::size_t>(column), static_cast<std::size_t>(width));
  };
  EXPECT_EQ(cells(0, row, 14, 6), "HHHHHH") << "payee";
  EXPECT_EQ(cells(0, row + 1, 14, 3), "HHH") << "memo";
  EXPECT_EQ(cells(0, row, 54, 1), "H") << "cleared";
  EXPECT_EQ(cells(0, row, 56, 10), "HHHHHHHHHH") << "deposit";
  EXPECT_EQ(cells(0, row, 7, 5), ".....") << "the number takes no part";
  // Memorized: back to normal (the cursor's cell in the memo aside).
  EXPECT_EQ(cells(1, row, 14, 6), "......") << "payee";
  EXPECT_EQ(cells(1, row, 54, 1), ".") << "cleared";
  EXPECT_EQ(cells(1, row, 56, 10), "..........") << "deposit";
}

}  // namespace
}  // namespace kestril::test
