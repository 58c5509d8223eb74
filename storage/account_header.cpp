/*
 * Packs the account header into record 0 and unpacks it, using one table of offsets for both
 * directions. Decoding does not judge the magic; that is left to the caller.
 */
#include "storage/account_header.h"

namespace kestril {

RecordBytes encodeAccountHeader(const AccountHeader& header) {
  // Starting from zeros means that bytes outside the named fields are not carried over when a
  // header is read and written again.
  RecordBytes bytes{};
  putU32(bytes, headerfield::kChangeStamp, header.changeStamp);
  putU16(bytes, headerfield::kFreePairHead, header.freePairHead);
  putU16(bytes, headerfield::kMagic, header.magic);
  putI32(bytes, headerfield::kLastCheckNumber, header.lastCheckNumber);
  putI32(bytes, headerfield::kNextPrintCheckNumber, header.nextPrintCheckNumber);
  putU16(bytes, headerfield::kVoucherChecks, header.voucherChecks);
  // This field fills bytes 93 and 94, so byte 95 stays zero.
  putU16(bytes, headerfield::kFreeRecordHead, header.freeRecordHead);
  return bytes;
}

AccountHeader decodeAccountHeader(std::span<const std::uint8_t> bytes) {
  return AccountHeader{
      .changeStamp = getU32(bytes, headerfield::kChangeStamp),
      .freePairHead = getU16(bytes, headerfield::kFreePairHead),
      .magic = getU16(bytes, headerfield::kMagic),
      .lastCheckNumber = getI32(bytes, headerfield::kLastCheckNumber),
      .nextPrintCheckNumber = getI32(bytes, headerfield::kNextPrintCheckNumber),
      .voucherChecks = getU16(bytes, headerfield::kVoucherChecks),
      .freeRecordHead = getU16(bytes, headerfield::kFreeRecordHead),
  };
}

}  // namespace kestril
