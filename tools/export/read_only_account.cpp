/*
 * Opens an account's files in turn and hands out its transactions by register position, following
 * the links each one holds to its split lines and check address. Each link goes through recordOf,
 * which checks a record before its bytes are decoded, so splitLines and address see only sound
 * records of the expected kind. A failure leaves its text in error_ and gives an empty result;
 * success does not clear error_, so it has meaning only after an empty result.
 */
#include "tools/export/read_only_account.h"

#include <array>

#include "tools/export/account_categories.h"
#include "tools/export/export_text.h"

namespace kestril {

namespace {

constexpr std::string_view kKindNames[] = {"a free record", "a transaction", "an address block", "split lines"};

// A kind beyond the table gets a name too, so that an error text never indexes past its end.
std::string_view kindName(RecordKind kind) {
  const auto value = static_cast<std::size_t>(kind);
  return value < std::size(kKindNames) ? kKindNames[value] : "no record";
}

}  // namespace

std::unique_ptr<ReadOnlyAccount> ReadOnlyAccount::open(Dos& dos, std::string_view basePath, std::string& error) {
  const std::string base(basePath);
  auto records = DataFileRecords::open(dos, base + ".KCH", error);
  if (!records) return nullptr;
  auto categories = readAccountCategories(dos, base + ".KML", error);
  if (!categories) return nullptr;
  // Comes after the data file is open, because the register order is checked against its records
  // or rebuilt from them.
  auto order = readRegisterOrder(dos, base + ".KIX", *records, error);
  if (!order) return nullptr;
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<ReadOnlyAccount>(
      new ReadOnlyAccount(std::move(records), std::move(order), base + ".KIX", std::move(*categories)));
}

std::optional<TransactionRecord> ReadOnlyAccount::transactionAt(std::size_t position) {
  const IndexEntry& entry = index().entryAt(position);
  const auto bytes = records_->record(entry.entryRecord, error_);
  if (!bytes) return std::nullopt;
  // The register order was checked against the file or made from it.
  TransactionRecord transaction = decodeTransaction(*bytes);
  // The index entry's flags replace those of the record, so the cleared status tested below is the
  // entry's.
  transaction.flags = entry.recordFlags();
  // A rebuild keeps the cleared bits as the record has them; 3 is none.
  if ((transaction.flags & kClearedStatusBits) > static_cast<TransactionFlags>(ClearedStatus::Reconciled)) {
    (void)damaged(transaction, "has no valid cleared status");
    return std::nullopt;
  }
  // A packed date can hold a day the calendar lacks, and qifDate, for one, prints the parts
  // unchecked.
  if (!is_valid_calendar_date(full_year_of(transaction.date), month_of(transaction.date), day_of(transaction.date))) {
    error_ = records_->path() + ": record " + std::to_string(entry.entryRecord) + " is dated no real day";
    return std::nullopt;
  }
  return transaction;
}

bool ReadOnlyAccount::damaged(const TransactionRecord& owner, const std::string& what) {
  error_ = records_->path() + ": the transaction of " + isoDate(owner.date) + " to \"" + exportedText(owner.payee) +
           "\" (record " + std::to_string(owner.recordNumber) + ") " + what;
  return false;
}

std::optional<std::span<const std::uint8_t>> ReadOnlyAccount::recordOf(std::uint32_t number, RecordKind kind,
                                                                       const TransactionRecord& owner) {
  // Tested on the full 32 bits, before the casts to RecordNumber. With 40 records, an address
  // starting at record 40 fails here on its second record, 41.
  if (number == 0 || number > records_->recordCount()) {
    (void)damaged(owner, "names record " + std::to_string(number) + ", which the file does not hold");
    return std::nullopt;
  }
  const auto bytes = records_->record(number, error_);
  if (!bytes) return std::nullopt;
  if (!isSoundRecord(*bytes, static_cast<RecordNumber>(number)) || recordKindOf(*bytes) != kind) {
    const std::string_view found =
        isSoundRecord(*bytes, static_cast<RecordNumber>(number)) ? kindName(recordKindOf(*bytes)) : "a damaged record";
    (void)damaged(owner, "names record " + std::to_string(number) + " as " + std::string(kindName(kind)) +
                             ", but it holds " + std::string(found));
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<SplitLine>> ReadOnlyAccount::splitLines(const TransactionRecord& transaction) {
  std::vector<SplitLine> lines;
  std::uint32_t next = transaction.firstSplitRecord;
  // Each turn adds at least one line, so even a chain that loops back on itself ends after at most
  // splitCount records. A count of 0 reads nothing and gives an empty list.
  while (lines.size() < transaction.splitCount) {
    if (next == 0) {
      (void)damaged(transaction, "has " + std::to_string(transaction.splitCount) +
                                     " split lines, but their chain ends after " + std::to_string(lines.size()));
      return std::nullopt;
    }
    const auto bytes = recordOf(next, RecordKind::SplitDetail, transaction);
    if (!bytes) return std::nullopt;
    const SplitDetailRecord detail = decodeSplitDetail(*bytes);
    lines.push_back(detail.first);
    // With three lines wanted, the first record gives two and the next only its first; a second
    // line there is beyond the count and is ignored.
    if (lines.size() < transaction.splitCount && detail.second) lines.push_back(*detail.second);
    next = detail.nextRecord;
  }
  return lines;
}

std::optional<AddressBlock> ReadOnlyAccount::address(const TransactionRecord& transaction) {
  std::array<std::uint8_t, kAddressBlockSize> pair{};
  for (std::uint32_t half = 0; half < kAddressBlockRecords; ++half) {
    const auto bytes = recordOf(transaction.addressRecord + half, RecordKind::AddressBlock, transaction);
    if (!bytes) return std::nullopt;
    // The decoder takes the block whole, so its consecutive records are first joined, each at its
    // own offset.
    std::copy(bytes->begin(), bytes->end(), pair.begin() + half * kRecordSize);
  }
  return decodeAddressBlock(pair);
}

}  // namespace kestril
