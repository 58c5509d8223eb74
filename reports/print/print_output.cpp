// Writing the job's bytes: the keyboard check before each one, the printer
// through the BIOS printer service, files through the checked file access,
// the printer driver's pitch codes and the setup's control codes.
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/machine/bios.h"
#include "platform/machine/printer_drivers.h"
#include "reports/print/print_engine.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"
#include "shell/framework/window_ring.h"

namespace kestril {

namespace {

// The most an ordinary print file holds back before writing it.
constexpr std::size_t kFilePiece = 16384;

// The printer takes the next byte: not busy or selected, and neither
// timed out, failed nor out of paper.
bool printerReady(std::uint8_t status) {
  constexpr std::uint8_t kFaults = printerstatus::TimeOut | printerstatus::IoError | printerstatus::OutOfPaper;
  return (status & (printerstatus::NotBusy | printerstatus::Selected)) != 0 && (status & kFaults) == 0;
}

}  // namespace

bool PrintEngine::keyboardLetsPrintingGoOn() {
  WindowRing& ring = services_.windows;
  // The event that asked for the box is used up by the poll.
  if (!ring.desktop().pollEvent()) return true;
  if (messageBox(ring, buttonset::OkCancel, "", {"\tPrinting interrupted.\t", "Press OK to continue printing."}) ==
      kAnswerOk)
    return true;
  interrupted_ = true;
  stop(false);
  return false;
}

bool PrintEngine::writeCharacter(std::uint8_t byte) {
  // While the job ends, what it still sends is not interrupted again.
  if (!ending_ && !keyboardLetsPrintingGoOn()) return false;
  return toPrinter_ ? writeToPrinter(byte) : writeToFile(byte);
}

bool PrintEngine::writeText(std::string_view bytes) {
  for (const char c : bytes)
    if (!writeCharacter(static_cast<std::uint8_t>(c))) return false;
  return true;
}

bool PrintEngine::writeBlanks(int count) {
  if (!sendPending()) return false;
  for (int i = 0; i < count; ++i)
    if (!writeCharacter(' ')) return false;
  return true;
}

bool PrintEngine::writeToPrinter(std::uint8_t byte) {
  Bios& bios = services_.bios;
  for (;;) {
    // Only the first byte of a job waits for a ready status; a byte the
    // printer refused is sent again on Retry.
    const bool ready = !statusUntested_ || printerReady(bios.printerStatus(port_));
    if (ready && !(bios.printerWrite(port_, byte) & printerstatus::TimeOut)) {
      statusUntested_ = false;
      return true;
    }
    if (!retryWhenPrinterNotReady()) break;
  }
  stop(true);
  return false;
}

bool PrintEngine::writeToFile(std::uint8_t byte) {
  // A printer port named as the file gets each byte as the printer would.
  if (printerDevice_) return writeFileBytes({&byte, 1});
  fileBuffer_.push_back(byte);
  return fileBuffer_.size() < kFilePiece || flushFile();
}

bool PrintEngine::flushFile() {
  if (fileBuffer_.empty()) return true;
  const std::vector<std::uint8_t> bytes = std::exchange(fileBuffer_, {});
  return writeFileBytes(bytes);
}

bool PrintEngine::writeFileBytes(std::span<const std::uint8_t> bytes) {
  CheckedFileAccess& files = services_.files;
  if (files.checkedWrite(file_, bytes, true)) return true;
  // A full disk and a critical error have been told of already.
  if (!files.diskFull() && files.criticalState().code == 0) problemBox(services_.windows, "Disk is Full.");
  stop(true);
  return false;
}

bool PrintEngine::sendPitchCodes() {
  const PrinterDriverCodes* codes = printerDriverCodes(printer_.driverName, printer_.asciiSubtype);
  if (!codes) return true;
  const bool known = setup_.charactersPerInch < kPitchCount;
  return (!known || writeText(codes->pitch[setup_.charactersPerInch])) && writeText(codes->common);
}

bool PrintEngine::sendPending() {
  if (pending_.empty()) return true;
  const std::string codes = std::exchange(pending_, {});
  return writeText(codes);
}

}  // namespace kestril
