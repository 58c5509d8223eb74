// The account list: display lines, name order and the entries a scan keeps.
#include "storage/account_list.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

// Covers the list shown to the user, from the text of one line to the order and number of entries.
// A list may start from directory entries, takes in the files a scan reports, and then drops
// accounts the scan did not see. Dates are handed over in the packed DOS form built here.
std::uint16_t dosDate(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}

TEST(AccountDisplayLine, PlacesNameDateSizeAndDueDatesInTheirColumns) {
  const DirectoryEntry entry{.name = "HOME    ",
                             .sizeK = 12,
                             .date = make_packed_date(1989, 3, 4),
                             .nextCheck = make_packed_date(2026, 12, 22),  // a Tuesday
                             .nextGroup = make_packed_date(2027, 1, 3)};   // a Sunday
  const std::string line = accountDisplayLine(entry);
  ASSERT_EQ(line.size(), kDisplayLineWidth);
  // The date field starts at column 15, the size at 26, and the due dates fill the part from 31
  // on. The other display tests cut out their fields at these positions.
  EXPECT_EQ(line, "HOME            3/ 4/89     12K   Tue 12/22/26   Sun  1/ 3/27 ");
}

TEST(AccountDisplayLine, SizesFromFiveThousandKilobytesAreInMegabytes) {
  const struct {
    std::uint16_t sizeK;
    const char* shown;
  } cases[] = {{0, "   0K"}, {4999, "4999K"}, {5000, "   5M"}, {65535, "  65M"}};
  for (const auto& c : cases) {
    const std::string line = accountDisplayLine({.name = "A       ", .sizeK = c.sizeK, .date = 0x2021});
    EXPECT_EQ(line.substr(26, 5), c.shown) << c.sizeK;
  }
}

TEST(AccountDisplayLine, NoDueDatesLeaveTheirColumnsBlankAndAnUnshowableDateIsStars) {
  const std::string line = accountDisplayLine({.name = "A       ", .sizeK = 1, .date = 0});
  EXPECT_EQ(line.substr(15, 8), "********");
  EXPECT_EQ(line.substr(31), std::string(kDisplayLineWidth - 31, ' '));
}

TEST(AccountList, ScanInsertsNewAccountsInNameOrderAndDropsThoseNotFound) {
  AccountList list;
  // The lower-case zoo must be recognised as the file ZOO and end up as one upper-case entry. GONE
  // is never noted as a file, so dropUnseenAccounts removes it.
  list.takeDirectory({{.name = "BANK    ", .nextCheck = 0x1234}, {.name = "GONE    "}, {.name = "zoo     "}});
  ASSERT_TRUE(list.noteAccountFile("ZOO", 96 * 11, dosDate(1990, 5, 6)));
  ASSERT_TRUE(list.noteAccountFile("ALPHA", 96, dosDate(1990, 5, 6)));
  ASSERT_TRUE(list.noteAccountFile("BANK", 2000, dosDate(2001, 2, 3)));
  ASSERT_TRUE(list.noteAccountFile("CAR", 0, dosDate(1990, 5, 6)));
  list.dropUnseenAccounts();
  std::vector<std::string> names;
  for (const DirectoryEntry& e : list.accounts()) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"ALPHA   ", "BANK    ", "CAR     ", "ZOO     "}));
  const DirectoryEntry bank = list.accounts()[1];
  EXPECT_EQ(bank.sizeK, 2);
  EXPECT_EQ(bank.date, make_packed_date(2001, 2, 3));
  EXPECT_EQ(bank.nextCheck, 0x1234) << "the scan keeps what K.DIR knew";
  EXPECT_EQ(list.accounts()[2].sizeK, 0);
}

TEST(AccountList, BracketedEntriesFollowTheAccountsAndAreFoundByTheirNames) {
  AccountList list;
  ASSERT_TRUE(list.noteAccountFile("HOME", 96, dosDate(1990, 1, 1)));
  ASSERT_TRUE(list.addBracketed(ListEntryKind::Subdirectory, ".."));
  ASSERT_TRUE(list.addBracketed(ListEntryKind::Subdirectory, "DATA"));
  ASSERT_TRUE(list.addBracketed(ListEntryKind::Drive, "A:"));
  // Added after the bracketed entries but placed at index 1, which moves them down by one: [..] to
  // 2, [DATA] to 3 and [A:] to 4.
  ASSERT_TRUE(list.noteAccountFile("WORK", 96, dosDate(1990, 1, 1)));
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.entries()[1].entry.name, "WORK    ") << "accounts come first";
  EXPECT_EQ(list.entries()[2].display, "[..]          ");
  EXPECT_EQ(list.entries()[4].display, "[A:]");
  EXPECT_EQ(list.findBracketed("data"), 3);
  EXPECT_EQ(list.findBracketed("A:"), 4);
  // Account names are not searched here, so HOME gives -1 although it is listed.
  EXPECT_EQ(list.findBracketed("HOME"), -1);
  EXPECT_EQ(entryName(list.entries()[3]), "DATA");
  EXPECT_EQ(entryName(list.entries()[0]), "HOME");
  EXPECT_EQ(list.startLine("work"), 1);
  // An unknown name gives 0, the same answer as for the first entry, so the result doesn't tell
  // whether the name was found.
  EXPECT_EQ(list.startLine("NONE"), 0);
}

TEST(AccountList, NothingIsAddedBeyondTheLimit) {
  AccountList list;
  // The last argument lowers the limit to 3, so three accounts fill the list. Accounts and
  // bracketed entries count towards the same limit.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(list.noteAccountFile("N" + std::to_string(i), 96, 0, 3));
  EXPECT_FALSE(list.noteAccountFile("N9", 96, 0, 3));
  EXPECT_TRUE(list.noteAccountFile("N1", 960, 0, 3)) << "a known account is updated, not added";
  EXPECT_FALSE(list.addBracketed(ListEntryKind::Drive, "C:", 3));
}

}  // namespace
}  // namespace kestril
