/*
 * Turns split detail records into their stored bytes and back. Both directions work line by line:
 * a line has the same inner layout in either half, so a half is chosen by its start offset alone.
 * Whole-record decoding goes through decodeSplitLine, so the line layout is read in one place.
 */
#include "storage/split_detail.h"

#include <cstring>

namespace kestril {

using namespace splitfield;

namespace {

void putLine(std::span<std::uint8_t> bytes, std::size_t offset, const SplitLine& line) {
  bytes[offset + kEditorByte] = line.editorByte;
  putI32(bytes, offset + kAmount, line.amount);
  putText(bytes, offset + kMemo, kMemoWidth, line.memo);
}

SplitLine getLine(std::span<const std::uint8_t> bytes, std::size_t half) {
  SplitLine line;
  decodeSplitLine(bytes, half, line);
  return line;
}

}  // namespace

RecordBytes encodeSplitDetail(const SplitDetailRecord& record) {
  RecordBytes bytes{};
  putLine(bytes, kFirstLine, record.first);
  if (record.second) putLine(bytes, kSecondLine, *record.second);
  putU16(bytes, kNextRecord, record.nextRecord);
  putU16(bytes, recordfield::kNextFree, record.nextFree);
  bytes[recordfield::kKind] = static_cast<std::uint8_t>(RecordKind::SplitDetail);
  putU16(bytes, recordfield::kOwnNumber, record.recordNumber);
  return bytes;
}

SplitDetailRecord decodeSplitDetail(std::span<const std::uint8_t> bytes) {
  // The second line is always filled in, so a record encoded without one decodes with a zero
  // amount and a memo of 31 zero bytes, and does not compare equal to the original.
  return SplitDetailRecord{
      .first = getLine(bytes, 0),
      .second = getLine(bytes, 1),
      .nextRecord = getU16(bytes, kNextRecord),
      .nextFree = getU16(bytes, recordfield::kNextFree),
      .recordNumber = ownNumberOf(bytes),
  };
}

void decodeSplitLine(std::span<const std::uint8_t> bytes, std::size_t half, SplitLine& out) {
  const std::size_t offset = half == 0 ? kFirstLine : kSecondLine;
  out.editorByte = bytes[offset + kEditorByte];
  out.amount = getI32(bytes, offset + kAmount);
  // After the first call with the same `out` the memo already has this size.
  out.memo.resize(kMemoWidth);
  std::memcpy(out.memo.data(), bytes.data() + offset + kMemo, kMemoWidth);
}

}  // namespace kestril
