// Reads the input as a speedup file the way an account open does, loads
// and validates it, then answers balances and places from it.
#include <cstdint>
#include <vector>

#include "shell/checked_file.h"
#include "storage/speedup_index.h"
#include "tests/fuzz/fuzz_machine.h"

namespace kestril::fuzz {

const std::string_view kInputPath = "C:\\DATA\\FUZZ.KIX";

namespace {
// Positions the index keeps beyond the file's entries, for new transactions.
constexpr std::size_t kSpare = 16;

// The whole file, or nothing when it cannot be read or holds no header.
std::optional<std::vector<std::uint8_t>> readSpeedupFile(CheckedFileAccess& files) {
  CheckedFile file;
  if (!files.checkedOpenMode(kInputPath, OpenMode::Read, file, true)) return std::nullopt;
  std::uint32_t size = 0;
  std::vector<std::uint8_t> image;
  bool read = files.checkedSeek(file, 0, SeekOrigin::End, true, &size) && size >= kIndexHeaderSize;
  if (read) {
    image.resize(size / kIndexEntrySize * kIndexEntrySize);
    read = files.checkedSeek(file, 0, SeekOrigin::Start, true) && files.checkedReadLarge(file, image, true);
  }
  (void)files.checkedClose(file);
  if (!read) return std::nullopt;
  return image;
}

void exercise(SpeedupIndex& index) {
  index.recomputeBalance();
  for (std::size_t position = 0; position <= index.entryCount(); ++position) (void)index.balanceThrough(position);
  require(index.balanceThrough(index.entryCount()) == index.accountBalance().narrow_clamped());
  const auto noChecks = [](std::size_t) { return std::uint32_t{0}; };
  const PackedDate dates[] = {index.firstDate(), index.lastDate(), make_packed_date(2026, 6, 15)};
  for (PackedDate date : dates) {
    const std::size_t at = index.insertPosition(date, "  105", InsertMode::Normal, 0, noChecks);
    require(at >= 1 && at <= index.entryCount() + 1);
    if (index.openGap(at)) {
      index.entryAt(at) = IndexEntry{.entryRecord = 1, .entryAmount = -100, .entryDate = date, .entryFlags = 0x01};
      index.removeEntry(at);
    }
  }
  const std::vector<std::uint8_t> saved = index.fileImage(7, [](std::uint16_t slot) { return slot; });
  require(saved.size() == kIndexHeaderSize + kIndexEntrySize * std::max(index.entryCount(), index.fileEntryCount()));
}

}  // namespace

void runInput(FuzzMachine& machine) {
  const auto image = readSpeedupFile(machine.files());
  if (!image) return;
  const std::size_t entries = image->size() / kIndexEntrySize - 1;
  SpeedupIndex index;
  index.reset(entries + 1 + kSpare);
  index.setFileEntryCount(entries);
  if (index.load(*image) != IndexStatus::Current) return;
  exercise(index);
}

}  // namespace kestril::fuzz
