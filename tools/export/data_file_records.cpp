/*
 * Reads fixed-size records of an account file in two ways: single records through a small cache of
 * pieces, and the whole file in sequence through a separate buffer. open() settles the record
 * count, which the later reads rely on for their bounds. Both ways go through readRecords, where a
 * record number times the record size is the file offset; the header takes number 0, so data
 * records start at 1.
 */
#include "tools/export/data_file_records.h"

#include <algorithm>

#include "storage/record_bytes.h"

namespace kestril {

std::unique_ptr<DataFileRecords> DataFileRecords::open(Dos& dos, std::string_view path, std::string& error) {
  auto file = ReadOnlyFile::open(dos, path, error);
  if (!file) return nullptr;
  RecordBytes header{};
  // The size is tested first, so that the header read lies within the file and the subtraction
  // below cannot wrap under zero.
  if (file->size() < kRecordSize || !file->readAt(0, header, error) ||
      decodeAccountHeader(header).magic != kAccountMagic) {
    error = std::string(path) + ": " + std::string(kNotAnAccountFile);
    return nullptr;
  }
  // The header's own record is taken off: at 96 bytes a record, a file of 1000 bytes has 10 full
  // ones, so 9 data records.
  const std::uint32_t records = std::min(file->size() / static_cast<std::uint32_t>(kRecordSize) - 1, kLastRecordNumber);
  return std::unique_ptr<DataFileRecords>(new DataFileRecords(std::move(*file), decodeAccountHeader(header), records));
}

bool DataFileRecords::readRecords(std::uint32_t first, std::size_t count, std::uint8_t* bytes, std::string& error) {
  return file_.readAt(first * static_cast<std::uint32_t>(kRecordSize), std::span(bytes, count * kRecordSize), error);
}

std::optional<std::span<const std::uint8_t>> DataFileRecords::record(std::uint32_t number, std::string& error) {
  if (number == 0 || number > records_) {
    error = path() + ": names record " + std::to_string(number) + ", which the file does not hold";
    return std::nullopt;
  }
  // Numbers start at 1 but pieces at 0: with P records to a piece, record P is the last of piece 0
  // and record P + 1 the first of piece 1.
  const std::uint32_t index = (number - 1) / kRecordsPerPiece;
  const std::size_t at = (number - 1) % kRecordsPerPiece * kRecordSize;
  auto cached =
      std::find_if(cache_.begin(), cache_.end(), [&](const CachedPiece& piece) { return piece.index == index; });
  if (cached == cache_.end()) {
    // The slot used longest ago gives way. One never filled still has lastUse 0, below what
    // ++uses_ hands out, so empty slots go first.
    cached = std::min_element(cache_.begin(), cache_.end(),
                              [](const CachedPiece& a, const CachedPiece& b) { return a.lastUse < b.lastUse; });
    if (!cached->piece) cached->piece = std::make_unique_for_overwrite<RecordPiece>();
    // Cleared before the read overwrites the bytes: after a failed read the slot must not pass for
    // the piece it held.
    cached->index.reset();
    const std::uint32_t first = index * kRecordsPerPiece + 1;
    const std::size_t count = std::min<std::size_t>(kRecordsPerPiece, records_ - first + 1);
    if (!readRecords(first, count, cached->piece->bytes, error)) return std::nullopt;
    cached->index = index;
  }
  cached->lastUse = ++uses_;
  return std::span<const std::uint8_t>(cached->piece->bytes + at, kRecordSize);
}

bool DataFileRecords::readInFileOrder(const PieceVisitor& visit, std::string& error) {
  const auto buffer = std::make_unique_for_overwrite<RecordPiece>();
  for (std::uint32_t first = 1; first <= records_; first += kRecordsPerPiece) {
    const std::size_t count = std::min<std::size_t>(kRecordsPerPiece, records_ - first + 1);
    if (!readRecords(first, count, buffer->bytes, error)) return false;
    visit(std::span(buffer->bytes, count * kRecordSize), static_cast<RecordNumber>(first));
  }
  return true;
}

}  // namespace kestril
