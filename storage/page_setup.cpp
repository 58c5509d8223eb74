#include "storage/page_setup.h"

#include "storage/little_endian.h"

namespace kestril {

namespace {

// Offsets within the record.
constexpr std::size_t kPrintedLinesAt = 0;
constexpr std::size_t kTotalLinesAt = 2;
constexpr std::size_t kLeftMarginAt = 4;
constexpr std::size_t kLineWidthAt = 5;
constexpr std::size_t kSendCodesAt = 7;
constexpr std::size_t kPauseAt = 8;
constexpr std::size_t kPitchAt = 9;
constexpr std::size_t kSpareAt = 10;
constexpr std::size_t kStartCodesAt = 11;
constexpr std::size_t kEndCodesAt = 72;
constexpr std::size_t kNameAt = 133;
static_assert(kNameAt + kPageSetupNameWidth == kPageSetupSize);
static_assert(kEndCodesAt + kControlCodesWidth == kNameAt);

}  // namespace

PageSetup defaultPageSetup(int number) {
  PageSetup setup;
  setup.name = "Page Setup " + std::to_string(number);
  return setup;
}

void encodePageSetup(const PageSetup& setup, std::span<std::uint8_t> bytes) {
  le::put16(bytes, kPrintedLinesAt, setup.printedLinesPerPage);
  le::put16(bytes, kTotalLinesAt, setup.totalLinesPerPage);
  le::put8(bytes, kLeftMarginAt, setup.leftMargin);
  le::put16(bytes, kLineWidthAt, setup.printedLineWidth);
  le::put8(bytes, kSendCodesAt, setup.sendControlCodes ? 1 : 0);
  le::put8(bytes, kPauseAt, setup.pauseBetweenPages ? 1 : 0);
  le::put8(bytes, kPitchAt, setup.charactersPerInch);
  le::put8(bytes, kSpareAt, setup.spare);
  le::putTerminated(bytes, kStartCodesAt, kControlCodesWidth, setup.startCodes);
  le::putTerminated(bytes, kEndCodesAt, kControlCodesWidth, setup.endCodes);
  le::putTerminated(bytes, kNameAt, kPageSetupNameWidth, setup.name);
}

PageSetup decodePageSetup(std::span<const std::uint8_t> bytes) {
  PageSetup setup;
  setup.printedLinesPerPage = le::get16(bytes, kPrintedLinesAt);
  setup.totalLinesPerPage = le::get16(bytes, kTotalLinesAt);
  setup.leftMargin = le::get8(bytes, kLeftMarginAt);
  setup.printedLineWidth = le::get16(bytes, kLineWidthAt);
  setup.sendControlCodes = le::get8(bytes, kSendCodesAt) != 0;
  setup.pauseBetweenPages = le::get8(bytes, kPauseAt) != 0;
  setup.charactersPerInch = le::get8(bytes, kPitchAt);
  setup.spare = le::get8(bytes, kSpareAt);
  setup.startCodes = le::getTerminated(bytes, kStartCodesAt, kControlCodesWidth);
  setup.endCodes = le::getTerminated(bytes, kEndCodesAt, kControlCodesWidth);
  setup.name = le::getTerminated(bytes, kNameAt, kPageSetupNameWidth);
  return setup;
}

}  // namespace kestril
