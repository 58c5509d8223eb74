#pragma once
// The account list a chooser or an account command works with: the
// accounts of a data directory (sorted by name, as in K.DIR), then its
// subdirectories, then the drives, at most kAccountListLimit entries in all.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "storage/account_directory_entry.h"

namespace kestril {

inline constexpr std::size_t kAccountListLimit = 50;
inline constexpr std::size_t kDisplayLineWidth = 62;
// The column headings, each word over its column of the display lines
// (accountDisplayLine): the date and the size centred over theirs, the
// next check and next group over the weekday and the date.
inline constexpr std::string_view kAccountListHeading = "Name             Date      Size    Next Check     Next Group";

enum class ListEntryKind : std::uint8_t { Account, Subdirectory, Drive };

struct AccountListEntry {
  ListEntryKind kind = ListEntryKind::Account;
  std::string display;       // the line the chooser shows
  DirectoryEntry entry;      // accounts only
  bool seen = false;         // its data file was found by the last scan
  bool fromFile = false;     // K.DIR held it
  bool figuresHere = false;  // its next check and next group were worked out here since K.DIR was read
};

// The chooser's line of an account: the name, the date of the last change
// from column 15, the size from column 26 ("K", or "M" with the size / 1000
// from 5000 kilobytes on), the next check from column 34 and the next
// group from column 49, each with its weekday. A date that cannot be shown
// is eight "*".
[[nodiscard]] std::string accountDisplayLine(const DirectoryEntry& entry);

class AccountList {
 public:
  [[nodiscard]] const std::vector<AccountListEntry>& entries() const { return entries_; }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] std::size_t accountCount() const;
  // The account entries, as K.DIR holds them.
  [[nodiscard]] std::vector<DirectoryEntry> accounts() const;

  void clear() { entries_.clear(); }
  // The entries of a K.DIR image, in its order, not seen yet.
  void takeDirectory(std::vector<DirectoryEntry> entries);

  // The account named `name` (case and blanks ignored); nullptr when absent.
  [[nodiscard]] AccountListEntry* findAccount(std::string_view name);
  // The index of the subdirectory or drive entry whose text between the
  // brackets is `name`; -1 when absent.
  [[nodiscard]] int findBracketed(std::string_view name) const;
  // The index of the entry with `name`, or of the first account entry.
  [[nodiscard]] int startLine(std::string_view name) const;

  // The account as a scan of the directory found it: an entry of its own
  // (inserted in name order when new) with the file's size and date, a
  // blank description, marked seen. False when a new entry would make the
  // list longer than `limit`.
  [[nodiscard]] bool noteAccountFile(std::string_view name, std::uint64_t fileSize, std::uint16_t dosDate,
                                     std::size_t limit = kAccountListLimit);
  // Drops the account entries whose files the last scan did not find.
  void dropUnseenAccounts();
  // Takes the account out of the list; false when it holds no such account.
  bool removeAccount(std::string_view name);
  // The account takes `newName` and keeps its figures; it moves to its
  // place in name order. False when the list holds no such account.
  bool renameAccount(std::string_view name, std::string_view newName);
  // Appends "[NAME]" for a subdirectory or "[X:]" for a drive; false when
  // the list holds `limit` entries already.
  [[nodiscard]] bool addBracketed(ListEntryKind kind, std::string_view name, std::size_t limit = kAccountListLimit);

  // Builds the account's display line again from its figures.
  static void refreshDisplay(AccountListEntry& account);

 private:
  std::vector<AccountListEntry> entries_;
};

// The text between the brackets of a subdirectory or drive entry, or the
// account name without its padding.
[[nodiscard]] std::string entryName(const AccountListEntry& entry);

}  // namespace kestril
