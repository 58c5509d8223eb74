#include "storage/address_block.h"

#include "common/padding.h"

namespace kestril {

using namespace addressfield;

namespace {

std::string trimmedText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  return std::string(without_trailing_blanks(getText(bytes, offset, width)));
}

}  // namespace

AddressBlockBytes encodeAddressBlock(const AddressBlock& block, RecordNumber first) {
  // Starting from zeros gives the bytes that no field covers a fixed value.
  AddressBlockBytes bytes{};
  const std::span<std::uint8_t> head(bytes.data(), kRecordSize);
  const std::span<std::uint8_t> tail(bytes.data() + kRecordSize, kRecordSize);
  putText(head, kMessage, kCheckMessageWidth, block.message);
  putText(head, kLine1, kAddressLineWidth, block.lines[0]);
  putText(head, kLine2, kAddressLineWidth, block.lines[1]);
  // Padding comes before the split: substr(3) on an unpadded line of two characters would throw.
  const std::string line3 = blank_padded(block.lines[2], kAddressLineWidth);
  putText(head, kLine3Head, kLine3HeadWidth, line3.substr(0, kLine3HeadWidth));
  putText(tail, kLine3Tail, kLine3TailWidth, line3.substr(kLine3HeadWidth));
  putText(tail, kLine4, kAddressLineWidth, block.lines[3]);
  putText(tail, kLine5, kAddressLineWidth, block.lines[4]);
  // Each half carries the kind and its own number, so that either can be recognised as a record by
  // itself.
  for (const auto record : {head, tail})
    record[recordfield::kKind] = static_cast<std::uint8_t>(RecordKind::AddressBlock);
  putU16(head, recordfield::kOwnNumber, first);
  putU16(tail, recordfield::kOwnNumber, static_cast<RecordNumber>(first + 1));
  return bytes;
}

AddressBlock decodeAddressBlock(std::span<const std::uint8_t> bytes) {
  const auto head = bytes.first(kRecordSize);
  const auto tail = bytes.subspan(kRecordSize, kRecordSize);
  AddressBlock block;
  block.message = trimmedText(head, kMessage, kCheckMessageWidth);
  block.lines[0] = trimmedText(head, kLine1, kAddressLineWidth);
  block.lines[1] = trimmedText(head, kLine2, kAddressLineWidth);
  // The parts are joined before trimming. "10 Main" is stored as "10 " and "Main", and trimming
  // the first part alone would lose the blank between them.
  block.lines[2] = std::string(
      without_trailing_blanks(getText(head, kLine3Head, kLine3HeadWidth) + getText(tail, kLine3Tail, kLine3TailWidth)));
  block.lines[3] = trimmedText(tail, kLine4, kAddressLineWidth);
  block.lines[4] = trimmedText(tail, kLine5, kAddressLineWidth);
  return block;
}

}  // namespace kestril
