/*
 * Turns categories and memorized transactions into framed byte entries and back. Encoding passes
 * the fields in layout order to a writer, which adds the header and trailer once the length is
 * known; decoding takes them in the same order through a reader that gives zeros and empty texts
 * past the entry's end. Apart from the fixed fields at the front, a field's place depends on the
 * texts before it, so the two orders must stay matched. The name and memo lookups use the same
 * reader to get sort keys without decoding a whole entry.
 */
#include "storage/memorized_list_entries.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "common/padding.h"

namespace kestril {

namespace {

// Builds an entry: a header placeholder, the fields, then header and trailer.
class EntryWriter {
 public:
  EntryWriter() : bytes_(kEntryHeaderSize, 0) {}
  void byte(std::uint8_t value) { bytes_.push_back(value); }
  void word(std::uint16_t value) { appendU16(bytes_, value); }
  void amount(Amount value) { appendU32(bytes_, static_cast<std::uint32_t>(value)); }
  // The text up to any NUL, cut to `width`, without trailing blanks, then NUL.
  void text(std::string_view value, std::size_t width) {
    // Without a NUL, find gives npos and the width decides. Blanks are trimmed after the cut, so a
    // cut that ends in blanks loses them as well.
    value = without_trailing_blanks(value.substr(0, std::min(value.find('\0'), width)));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    byte(0);
  }
  // The length counts the trailer before it is written, because the same word then serves as
  // trailer and header. A category named "Food" without a description has 13 bytes here, so its
  // length is 15 and its header 1 << 11 | 15 = 2063. The bytes are moved out, so a writer finishes
  // one entry.
  std::vector<std::uint8_t> finish(EntryKind kind) {
    const std::uint16_t header = make_entry_header(kind, bytes_.size() + kEntryTrailerSize);
    word(header);
    putU16(bytes_, 0, header);
    // make_entry_header masks the length to 11 bits, so a longer entry would get a wrong length.
    // The widths hold the largest memorized entry to 861 bytes.
    assert(bytes_.size() <= kLargestEntryLength);
    return std::move(bytes_);
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads the fields of a framed entry from `start`; reads past the body (the
// entry without its trailer) give 0 and empty texts.
class EntryReader {
 public:
  // The trailer is left out of the body so that a text lacking its NUL stops before it.
  EntryReader(std::span<const std::uint8_t> entry, std::size_t start)
      : body_(entry.first(entry.size() > kEntryTrailerSize ? entry.size() - kEntryTrailerSize : 0)), at_(start) {}
  std::uint8_t byte() { return at_ < body_.size() ? body_[at_++] : (at_++, std::uint8_t{0}); }
  std::uint16_t word() { return getU16(take<2>(), 0); }
  Amount amount() { return getI32(take<4>(), 0); }
  // The view points into the entry's own bytes and lasts no longer than they do. A text without a
  // NUL runs to the end of the body, and reads after it give 0 or empty.
  std::string_view text() {
    if (at_ >= body_.size()) return {};
    const auto begin = body_.begin() + static_cast<std::ptrdiff_t>(at_);
    const auto end = std::find(begin, body_.end(), std::uint8_t{0});
    at_ += static_cast<std::size_t>(end - begin) + 1;
    return {reinterpret_cast<const char*>(&*begin), static_cast<std::size_t>(end - begin)};
  }

 private:
  // The next `size` bytes, reads past the body giving 0.
  template <std::size_t size>
  std::array<std::uint8_t, size> take() {
    std::array<std::uint8_t, size> bytes{};
    // Taken byte by byte, so a number cut off by the end keeps the bytes that are there and gets
    // zeros for the rest.
    for (std::uint8_t& value : bytes) value = byte();
    return bytes;
  }

  std::span<const std::uint8_t> body_;
  std::size_t at_;
};

std::size_t addressWidth(std::size_t line) {
  return line == 1 ? MemorizedEntry::kMessageWidth : MemorizedEntry::kAddressLineWidth;
}

}  // namespace

std::vector<std::uint8_t> CategoryEntry::encode() const {
  EntryWriter writer;
  writer.amount(budget);
  writer.byte(flags());
  writer.text(name, kNameWidth);
  writer.text(description, kDescriptionWidth);
  return writer.finish(EntryKind::Category);
}

CategoryEntry CategoryEntry::decode(std::span<const std::uint8_t> entry) {
  EntryReader reader(entry, kEntryHeaderSize);
  CategoryEntry category;
  category.budget = reader.amount();
  const std::uint8_t flags = reader.byte();
  category.reportFlag = (flags & kReportFlagBit) != 0;
  category.budgetInclude = (flags & kBudgetIncludeBit) != 0;
  category.name = reader.text();
  category.description = reader.text();
  return category;
}

std::uint8_t CategoryEntry::flags() const {
  return static_cast<std::uint8_t>((budgetInclude ? kBudgetIncludeBit : 0) | (reportFlag ? kReportFlagBit : 0));
}

std::uint16_t MemorizedEntry::flags() const {
  using namespace memorized_flags;
  // Group 3, a deposit, cleared, with two split lines gives 0x03 | 0x30 | 0x40 | 0x80 | 0x100 =
  // 0x01F3.
  auto value = static_cast<std::uint16_t>((group & kGroupMask) | static_cast<int>(type) << kTypeShift);
  if (cleared) value |= kCleared;
  if (!splits.empty()) {
    // Stored as one less, so that 16 lines fit in four bits; kSplit tells one line from none.
    const std::size_t lines = std::min(splits.size(), kLargestSplitCount);
    value |= kSplit | static_cast<std::uint16_t>((lines - 1) << kSplitCountShift);
  }
  if (address) value |= kAddress;
  return value;
}

std::vector<std::uint8_t> MemorizedEntry::encode() const {
  EntryWriter writer;
  writer.word(flags());
  writer.byte(scratch);
  writer.amount(amount);
  writer.text(description, kDescriptionWidth);
  writer.text(memo, kMemoWidth);
  if (address)
    for (std::size_t line = 0; line < kAddressLineCount; ++line) writer.text((*address)[line], addressWidth(line));
  // The same limit as in flags(), so the stored count matches the lines written.
  for (std::size_t line = 0; line < std::min(splits.size(), kLargestSplitCount); ++line) {
    writer.byte(splits[line].state);
    writer.amount(splits[line].amount);
    writer.text(splits[line].memo, MemorizedSplitLine::kMemoWidth);
  }
  return writer.finish(EntryKind::Memorized);
}

MemorizedEntry MemorizedEntry::decode(std::span<const std::uint8_t> entry) {
  using namespace memorized_flags;
  EntryReader reader(entry, kEntryHeaderSize);
  MemorizedEntry memorized;
  const std::uint16_t bits = reader.word();
  memorized.group = bits & kGroupMask;
  memorized.type = static_cast<MemorizedType>((bits & kTypeMask) >> kTypeShift);
  memorized.cleared = (bits & kCleared) != 0;
  memorized.scratch = reader.byte();
  memorized.amount = reader.amount();
  memorized.description = reader.text();
  memorized.memo = reader.text();
  if (bits & kAddress) {
    memorized.address.emplace();
    for (std::string& line : *memorized.address) line = reader.text();
  }
  if (bits & kSplit) {
    // The count comes from the flags and not from the bytes present, so a short entry still yields
    // this many lines, the later ones zero and empty.
    const int lines = ((bits & kSplitCountMask) >> kSplitCountShift) + 1;
    for (int line = 0; line < lines; ++line) {
      MemorizedSplitLine& split = memorized.splits.emplace_back();
      split.state = reader.byte();
      split.amount = reader.amount();
      split.memo = reader.text();
    }
  }
  return memorized;
}

std::string_view entry_name(std::span<const std::uint8_t> entry) {
  // The size is tested before the header is read. A kind other than Category is read as a
  // memorized entry.
  const unsigned kind = entry.size() >= kEntryHeaderSize ? entry_kind_of(getU16(entry, 0)) : 0;
  const std::size_t start = kind == static_cast<unsigned>(EntryKind::Category) ? CategoryEntry::kNameOffset
                                                                               : MemorizedEntry::kDescriptionOffset;
  return EntryReader(entry, start).text();
}

std::string_view entry_memo(std::span<const std::uint8_t> entry) {
  // The memo has no fixed offset, so the description in front of it is read and dropped first.
  EntryReader reader(entry, MemorizedEntry::kDescriptionOffset);
  (void)reader.text();
  return reader.text();
}

}  // namespace kestril
