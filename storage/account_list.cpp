/*
 * Keeps one vector of chooser lines in which the accounts stand first and the bracketed
 * subdirectories and drives follow. Accounts arrive either as a whole directory image or one by
 * one from a file scan. Each line's display text is stored beside its figures, so a change to the
 * figures has to be followed by refreshDisplay. The scan marks what it finds as seen and
 * dropUnseenAccounts then removes the other accounts, so that call belongs after the scan.
 * Insertions stop their search at the first bracketed entry and rely on the accounts before it
 * being in name order.
 */
#include "storage/account_list.h"

#include <algorithm>
#include <cstdio>

#include "common/day_number.h"
#include "common/names.h"
#include "common/padding.h"

namespace kestril {

namespace {

constexpr std::size_t kDateColumn = 15;
constexpr std::size_t kSizeColumn = 26;
constexpr std::size_t kNextCheckColumn = 34;
constexpr std::size_t kNextGroupColumn = 49;
constexpr std::size_t kSubdirectoryWidth = 14;
constexpr unsigned kMegabyteThreshold = 5000;

// The headings are tied to the columns at compile time: moving one without the other stops the
// build. "Date" begins two places into its column, at 15 + 2 = 17.
static_assert(kAccountListHeading.find("Date") == kDateColumn + 2);
static_assert(kAccountListHeading.find("Size") == kSizeColumn + 1);
static_assert(kAccountListHeading.find("Next Check") == kNextCheckColumn + 1);
static_assert(kAccountListHeading.find("Next Group") == kNextGroupColumn + 1);

// Takes out as many characters as it puts in, so the columns to the right stay where they are as
// long as the text ends inside the line.
void place(std::string& line, std::size_t column, std::string_view text) { line.replace(column, text.size(), text); }

// Both results are eight characters wide. Month and day are padded with a blank and the year with
// a zero, so 3 July 2005 gives " 7/ 3/05".
std::string dateText(PackedDate date) {
  if (date == 0) return std::string(8, '*');
  char text[16];
  std::snprintf(text, sizeof text, "%2d/%2d/%2.2d", month_of(date), day_of(date), full_year_of(date) % 100);
  return text;
}

// The division drops the remainder: 4999 gives "4999K", while 5000 and 5999 both give "   5M".
std::string sizeText(unsigned sizeK) {
  char text[16];
  if (sizeK < kMegabyteThreshold)
    std::snprintf(text, sizeof text, "%4uK", sizeK);
  else
    std::snprintf(text, sizeof text, "%4uM", sizeK / 1000);
  return text;
}

// The weekday and the date, from `column`, when the date is set.
void placeDueDate(std::string& line, std::size_t column, PackedDate date) {
  // An unset due date leaves its columns blank, unlike the entry's own date, which then shows
  // asterisks.
  if (date == 0) return;
  place(line, column, weekday_abbreviation(weekday_of(date)));
  // The weekday has the four places before the date. The last column ends at 49 + 4 + 8 = 61,
  // inside the 62 of the line.
  place(line, column + 4, dateText(date));
}

}  // namespace

std::string accountDisplayLine(const DirectoryEntry& entry) {
  std::string line(kDisplayLineWidth, ' ');
  place(line, 0, entry.name.substr(0, kAccountNameWidth));
  place(line, kDateColumn, dateText(entry.date));
  place(line, kSizeColumn, sizeText(entry.sizeK));
  placeDueDate(line, kNextCheckColumn, entry.nextCheck);
  placeDueDate(line, kNextGroupColumn, entry.nextGroup);
  return line;
}

std::string entryName(const AccountListEntry& entry) {
  if (entry.kind == ListEntryKind::Account) return std::string(without_trailing_blanks(entry.entry.name));
  // Stopping at the bracket leaves out the blanks addBracketed may have appended: "[DATA]" has it
  // at index 5, so four characters from index 1 give "DATA".
  const auto close = entry.display.find(']');
  return entry.display.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

std::size_t AccountList::accountCount() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const AccountListEntry& e) { return e.kind == ListEntryKind::Account; }));
}

std::vector<DirectoryEntry> AccountList::accounts() const {
  std::vector<DirectoryEntry> result;
  for (const AccountListEntry& e : entries_)
    if (e.kind == ListEntryKind::Account) result.push_back(e.entry);
  return result;
}

void AccountList::takeDirectory(std::vector<DirectoryEntry> entries) {
  // This drops the subdirectories and drives as well, so they have to be added again afterwards.
  entries_.clear();
  for (DirectoryEntry& entry : entries) {
    AccountListEntry account{.kind = ListEntryKind::Account, .entry = std::move(entry), .fromFile = true};
    refreshDisplay(account);
    entries_.push_back(std::move(account));
  }
}

// The pointer leads into the vector and holds only until an entry is added or removed.
AccountListEntry* AccountList::findAccount(std::string_view name) {
  for (AccountListEntry& e : entries_)
    if (e.kind == ListEntryKind::Account && names_equal(e.entry.name, name)) return &e;
  return nullptr;
}

int AccountList::findBracketed(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].kind != ListEntryKind::Account && names_equal(entryName(entries_[i]), name))
      return static_cast<int>(i);
  return -1;
}

int AccountList::startLine(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].kind == ListEntryKind::Account && names_equal(entries_[i].entry.name, name))
      return static_cast<int>(i);
  // An absent name and an empty list give 0 too, so the result does not prove that the name was
  // found.
  return 0;
}

bool AccountList::noteAccountFile(std::string_view name, std::uint64_t fileSize, std::uint16_t dosDate,
                                  std::size_t limit) {
  const std::string padded = directoryName(name);
  const auto accountsEnd = std::find_if(entries_.begin(), entries_.end(),
                                        [](const AccountListEntry& e) { return e.kind != ListEntryKind::Account; });
  auto at = std::find_if(entries_.begin(), accountsEnd,
                         [&](const AccountListEntry& e) { return compare_names(e.entry.name, padded) >= 0; });
  // The end test has to come first, because there may be no entry at that place to compare.
  if (at == accountsEnd || !names_equal(at->entry.name, padded)) {
    // The limit counts bracketed entries too, but it stops only new accounts; one already listed
    // is updated even in a full list.
    if (entries_.size() >= limit) return false;
    // Inserting can move the whole vector, so the work goes on with the returned iterator.
    at = entries_.insert(at, AccountListEntry{.kind = ListEntryKind::Account});
  }
  at->entry.name = padded;
  // An account that was already listed keeps its next check and next group, which are not touched
  // here.
  at->entry.description = std::string(kDescriptionWidth, ' ');
  at->entry.sizeK = sizeInKilobytes(fileSize);
  at->entry.date = packedDateOfFileDate(dosDate);
  at->seen = true;
  refreshDisplay(*at);
  return true;
}

void AccountList::dropUnseenAccounts() {
  // Bracketed entries stay whatever their flag says, since addBracketed leaves it false.
  std::erase_if(entries_, [](const AccountListEntry& e) { return e.kind == ListEntryKind::Account && !e.seen; });
}

bool AccountList::removeAccount(std::string_view name) {
  return std::erase_if(entries_, [&](const AccountListEntry& e) {
           return e.kind == ListEntryKind::Account && names_equal(e.entry.name, name);
         }) > 0;
}

bool AccountList::renameAccount(std::string_view name, std::string_view newName) {
  AccountListEntry* found = findAccount(name);
  if (!found) return false;
  // A copy is needed because the removal destroys the entry that the pointer leads to.
  AccountListEntry moved = *found;
  (void)removeAccount(name);
  moved.entry.name = directoryName(newName);
  refreshDisplay(moved);
  // The place is searched only after the removal, which invalidates earlier iterators. With A, C
  // and E, renaming A to D leaves C and E; E is the first name not below D, so D goes before it.
  const auto accountsEnd = std::find_if(entries_.begin(), entries_.end(),
                                        [](const AccountListEntry& e) { return e.kind != ListEntryKind::Account; });
  const auto at = std::find_if(entries_.begin(), accountsEnd, [&](const AccountListEntry& e) {
    return compare_names(e.entry.name, moved.entry.name) >= 0;
  });
  entries_.insert(at, std::move(moved));
  return true;
}

bool AccountList::addBracketed(ListEntryKind kind, std::string_view name, std::size_t limit) {
  if (entries_.size() >= limit) return false;
  std::string display = "[" + std::string(name) + "]";
  // The width is a minimum: a longer name is not cut. Drives get no padding.
  if (kind == ListEntryKind::Subdirectory) display.resize(std::max(display.size(), kSubdirectoryWidth), ' ');
  entries_.push_back({.kind = kind, .display = std::move(display)});
  return true;
}

void AccountList::refreshDisplay(AccountListEntry& account) { account.display = accountDisplayLine(account.entry); }

}  // namespace kestril
