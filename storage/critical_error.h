#pragma once
// The program's answer to DOS critical errors (drive not ready, write-
// protected disk, printer out of paper), and the disk prompt of machines
// with a single floppy drive.
#include <string_view>

#include "platform/machine/dos.h"
#include "storage/checked_file.h"

namespace kestril {

class Bios;
class ProblemReport;

// The drive number that arms a printer operation.
inline constexpr int kPrinterDrive = 255;

// The stored form of a DOS critical-error code: the code + 1 (0 = none).
constexpr int storedCriticalCode(CriticalCode code) { return static_cast<int>(code) + 1; }

// The stored codes of the messages a printer operation can get.
inline constexpr int kOutOfPaperCode = storedCriticalCode(CriticalCode::PrinterOutOfPaper);
inline constexpr int kPrinterNotReadyCode = storedCriticalCode(CriticalCode::WriteFault);

// The message for a stored code. In printer mode every code but out of
// paper means the printer is not ready.
std::string_view criticalErrorMessage(int storedCode, bool printerMode);

// The critical-error handler: stores the code + 1 in `state`; with boxes
// on, reports the message for a retry (ProblemReport::retry, with Cancel
// when the operation may cancel). A retry clears the code and answers
// Retry, and so does every answer when the operation may not cancel;
// anything else (and boxes off) settles DOS with a harmless call and
// throws DiskErrorRecovery, which the armed operation catches.
CriticalAction handleCriticalError(ProblemReport& report, Dos& dos, CriticalErrorState& state,
                                   const CriticalError& error);

// On a machine with at most one floppy drive, an operation on A: or B:
// (`drive` 1 or 2, or 0 when the current drive is one of them) first needs
// the disk of that drive: when the physical drive stands for the other
// letter, asks "Insert disk for drive X." (OK, and Cancel when the
// operation may cancel). False on Cancel. The BIOS data-area byte 0050:0004
// records which letter the drive stands for (0 = A:, 1 = B:).
[[nodiscard]] bool askForSingleFloppyDisk(ProblemReport& report, Bios& bios, Dos& dos, int drive, bool mayCancel);

}  // namespace kestril
