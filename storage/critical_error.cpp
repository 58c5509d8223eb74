/*
 * Turns a DOS critical error into a message and a choice between retrying and abandoning, and asks
 * for the other disk when one floppy drive serves two letters. The handler keeps the code in the
 * shared state and looks up its text by code and printer mode. Abandoning leaves by exception, not
 * by return value, so the state still holds the code when the operation catches it.
 */
#include "storage/critical_error.h"

#include <array>
#include <string>

#include "platform/machine/bios.h"
#include "storage/problem_report.h"
#include "storage/recovery.h"

namespace kestril {

namespace {

struct CriticalMessage {
  int storedCode;
  bool printer;
  std::string_view text;
};

constexpr std::array kCriticalMessages{
    CriticalMessage{storedCriticalCode(CriticalCode::WriteProtected), false, "Remove write-protect tab."},
    CriticalMessage{storedCriticalCode(CriticalCode::DriveNotReady), false,
                    "Drive door is open or disk is unreadable."},
    CriticalMessage{storedCriticalCode(CriticalCode::SeekError), false, "Seek error."},
    CriticalMessage{kOutOfPaperCode, true, "Out of paper."},
    CriticalMessage{kPrinterNotReadyCode, true, "Printer not ready."},
};
constexpr std::string_view kOtherDiskError = "Disk unreadable or not formatted.";

// The single-floppy byte of the BIOS data area.
constexpr std::uint16_t kFloppyByteSegment = 0x0050;
constexpr std::uint16_t kFloppyByteOffset = 0x0004;

}  // namespace

std::string_view criticalErrorMessage(int storedCode, bool printerMode) {
  // Folding the code first guarantees a row in printer mode, so the fallback text is left to disk
  // errors.
  if (printerMode && storedCode != kOutOfPaperCode) storedCode = kPrinterNotReadyCode;
  // Code and mode must both match: a write fault outside printer mode finds no row and gets the
  // fallback.
  for (const CriticalMessage& message : kCriticalMessages)
    if (message.storedCode == storedCode && message.printer == printerMode) return message.text;
  return kOtherDiskError;
}

CriticalAction handleCriticalError(ProblemReport& report, Dos& dos, CriticalErrorState& state,
                                   const CriticalError& error) {
  state.code = storedCriticalCode(error.code);
  if (state.boxesOn) {
    const bool printer = state.printerMode || error.isPrinter;
    const bool retried = report.retry(criticalErrorMessage(state.code, printer), state.mayCancel);
    // Without Cancel every answer retries.
    if (!state.mayCancel || retried) {
      state.code = 0;
      return CriticalAction::Retry;
    }
  }
  (void)dos.date();  // settles DOS before the operation is abandoned
  throw DiskErrorRecovery{};
}

bool askForSingleFloppyDisk(ProblemReport& report, Bios& bios, Dos& dos, int drive, bool mayCancel) {
  const std::uint16_t equipment = bios.equipmentWord();
  // Bit 0 says whether there are floppies, bits 6 and 7 hold their number less one: 0x0041 gives 1
  // + 1 = 2.
  const int floppies = (equipment & 1) ? 1 + ((equipment >> 6) & 3) : 0;
  const int wanted = (drive == 0 ? dos.currentDrive() + 1 : drive) - 1;  // 0 = A:
  if (floppies > 1 || (wanted != 0 && wanted != 1)) return true;
  if (floppies == 0 && !dos.driveExists(wanted)) return true;  // no floppy to ask for
  if (bios.byteAt(kFloppyByteSegment, kFloppyByteOffset) == wanted) return true;
  const std::string prompt = std::string("Insert disk for drive ") + char('A' + wanted) + ".";
  // Cancel leaves before the byte is written, so it still names the old letter and the next call
  // for this drive asks again.
  if (!report.ask({"", {prompt}}, mayCancel)) return false;
  bios.writeByte(kFloppyByteSegment, kFloppyByteOffset, static_cast<std::uint8_t>(wanted));
  return true;
}

}  // namespace kestril
