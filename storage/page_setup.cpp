/*
 * Converts a page setup to and from its fixed 150-byte record, and makes the numbered defaults.
 * The encoder and the decoder share one table of offsets and must treat the same fields the same
 * way, or a setup does not survive being saved and read again. Numeric values, the pitch included,
 * pass through unchecked.
 */
#include "storage/page_setup.h"

#include "common/little_endian.h"

namespace kestril {

namespace {

// Offsets within the record.
constexpr std::size_t kPrintedLinesAt = 0;
constexpr std::size_t kTotalLinesAt = 2;
constexpr std::size_t kLeftMarginAt = 4;
// Two bytes at an odd offset, 5 and 6, which an ordinarily aligned struct would pad.
constexpr std::size_t kLineWidthAt = 5;
constexpr std::size_t kSendCodesAt = 7;
constexpr std::size_t kPauseAt = 8;
constexpr std::size_t kPitchAt = 9;
constexpr std::size_t kSpareAt = 10;
constexpr std::size_t kStartCodesAt = 11;
constexpr std::size_t kEndCodesAt = 72;
constexpr std::size_t kNameAt = 133;
// 133 + 17 = 150: changing the name's width alone stops the build.
static_assert(kNameAt + kPageSetupNameWidth == kPageSetupSize);
// 72 + 61 = 133, and likewise the start codes fill 11 up to 72.
static_assert(kEndCodesAt + kControlCodesWidth == kNameAt);

}  // namespace

PageSetup defaultPageSetup(int number) {
  PageSetup setup;
  // A one-digit number makes 12 characters, within the 16 the field holds.
  setup.name = "Page Setup " + std::to_string(number);
  return setup;
}

void encodePageSetup(const PageSetup& setup, std::span<std::uint8_t> bytes) {
  putU16(bytes, kPrintedLinesAt, setup.printedLinesPerPage);
  putU16(bytes, kTotalLinesAt, setup.totalLinesPerPage);
  putU8(bytes, kLeftMarginAt, setup.leftMargin);
  putU16(bytes, kLineWidthAt, setup.printedLineWidth);
  putU8(bytes, kSendCodesAt, setup.sendControlCodes ? 1 : 0);
  putU8(bytes, kPauseAt, setup.pauseBetweenPages ? 1 : 0);
  putU8(bytes, kPitchAt, setup.charactersPerInch);
  putU8(bytes, kSpareAt, setup.spare);
  putTerminated(bytes, kStartCodesAt, kControlCodesWidth, setup.startCodes);
  putTerminated(bytes, kEndCodesAt, kControlCodesWidth, setup.endCodes);
  putTerminated(bytes, kNameAt, kPageSetupNameWidth, setup.name);
}

PageSetup decodePageSetup(std::span<const std::uint8_t> bytes) {
  PageSetup setup;
  setup.printedLinesPerPage = getU16(bytes, kPrintedLinesAt);
  setup.totalLinesPerPage = getU16(bytes, kTotalLinesAt);
  setup.leftMargin = getU8(bytes, kLeftMarginAt);
  setup.printedLineWidth = getU16(bytes, kLineWidthAt);
  // Any nonzero byte reads as true but is written back as 1, so a stored 2 changes on saving.
  setup.sendControlCodes = getU8(bytes, kSendCodesAt) != 0;
  setup.pauseBetweenPages = getU8(bytes, kPauseAt) != 0;
  setup.charactersPerInch = getU8(bytes, kPitchAt);
  setup.spare = getU8(bytes, kSpareAt);
  setup.startCodes = getTerminated(bytes, kStartCodesAt, kControlCodesWidth);
  setup.endCodes = getTerminated(bytes, kEndCodesAt, kControlCodesWidth);
  setup.name = getTerminated(bytes, kNameAt, kPageSetupNameWidth);
  return setup;
}

}  // namespace kestril
