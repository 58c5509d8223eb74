#include "tools/export/register_order.h"

#include <vector>

#include "storage/index_gathering.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace {

// Loads the speedup file into `index` and tells whether it can be used as
// it is: its stamp is the data file's and its entries are sound.
IndexStatus loadSpeedupFile(Dos& dos, std::string_view path, DataFileRecords& records, SpeedupIndex& index) {
  std::string ignored;
  auto file = ReadOnlyFile::open(dos, path, ignored);
  if (!file) return IndexStatus::CannotOpen;
  const std::size_t entries = file->size() / kIndexEntrySize;
  if (entries == 0) return IndexStatus::CannotReadHeader;
  std::vector<std::uint8_t> image(entries * kIndexEntrySize);
  if (!file->readAt(0, image, ignored)) return IndexStatus::CannotReadHeader;
  const ChangeStamp stamp = speedupFileStamp(image);
  const ChangeStamp dataStamp = records.header().changeStamp;
  if (stamp != dataStamp || (stamp & kRebuildStampBit) != 0) return IndexStatus::StampDiffers;
  index.reset(entries);
  return index.load(image, records.recordCount());
}

// Checks every transaction of the data file against its entry: each sound
// transaction record has exactly one, with its amount, date and flags.
// Current, or why the entries cannot be trusted; nothing when a read failed.
std::optional<IndexStatus> checkAgainstRecords(const SpeedupIndex& index, DataFileRecords& records,
                                               std::string& error) {
  std::vector<std::uint32_t> positionOf(std::size_t{records.recordCount()} + 1);
  for (std::size_t position = 1; position <= index.entryCount(); ++position)
    positionOf[index.entryAt(position).entryRecord] = static_cast<std::uint32_t>(position);
  IndexStatus status = IndexStatus::Current;
  std::size_t matched = 0;
  const bool read = records.readInFileOrder(
      [&](std::span<std::uint8_t> piece, RecordNumber first) {
        for (std::size_t at = 0; at < piece.size() && status == IndexStatus::Current; at += kRecordSize) {
          const std::span<const std::uint8_t> record = piece.subspan(at, kRecordSize);
          const auto number = static_cast<RecordNumber>(first + at / kRecordSize);
          if (recordKindOf(record) != RecordKind::Transaction || !isSoundRecord(record, number)) continue;
          if (positionOf[number] == 0) {
            status = IndexStatus::RecordNotIndexed;
            break;
          }
          const IndexEntry& entry = index.entryAt(positionOf[number]);
          if (entry.recordFlags() != record[transactionfield::kFlags] ||
              entry.entryAmount != getI32(record, transactionfield::kAmount) ||
              entry.entryDate != getU16(record, transactionfield::kDate))
            status = IndexStatus::EntryDisagrees;
          ++matched;
        }
      },
      error);
  if (!read) return std::nullopt;
  // An entry naming a record that is no sound transaction matched nothing.
  if (status == IndexStatus::Current && matched != index.entryCount()) status = IndexStatus::EntryDisagrees;
  return status;
}

// The entries a rebuild makes, in register order.
bool rebuildInMemory(DataFileRecords& records, SpeedupIndex& index, std::string& error) {
  std::vector<IndexEntry> block(1);  // position 0 stands for the file's header
  IndexGathering gathering(block, records.recordCount());
  const bool read = records.readInFileOrder(
      [&](std::span<std::uint8_t> piece, RecordNumber first) { (void)gathering.gatherPiece(piece, first); }, error);
  if (!read) return false;
  gathering.order();
  index = SpeedupIndex{};
  index.takeRebuiltEntries(std::move(block));
  index.recomputeBalance();
  return true;
}

}  // namespace

std::unique_ptr<RegisterOrder> readRegisterOrder(Dos& dos, std::string_view speedupPath, DataFileRecords& records,
                                                 std::string& error) {
  auto order = std::make_unique<RegisterOrder>();
  order->status = loadSpeedupFile(dos, speedupPath, records, order->index);
  if (order->status == IndexStatus::Current) {
    const auto checked = checkAgainstRecords(order->index, records, error);
    if (!checked) return nullptr;
    order->status = *checked;
  }
  if (order->status != IndexStatus::Current && !rebuildInMemory(records, order->index, error)) return nullptr;
  return order;
}

std::string_view rebuildReason(IndexStatus status) {
  switch (status) {
    case IndexStatus::Current: return "is current";
    case IndexStatus::CannotOpen: return "is missing";
    case IndexStatus::CannotReadHeader: return "cannot be read";
    case IndexStatus::StampDiffers: return "is out of date";
    default: return "does not agree with the data file";
  }
}

}  // namespace kestril
