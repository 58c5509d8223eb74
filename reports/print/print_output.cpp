// Writing the job's bytes: the keyboard check before each one (one look
// at the keyboard for a run of bytes while nothing waits), the printer
// through the BIOS printer service, files through the checked file access,
// the printer driver's pitch codes and the setup's control codes.
#include <algorithm>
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

// The most an ordinary print file holds back before writing it: the most
// one write of the machine takes, rounded down as the reads are.
constexpr std::size_t kFilePiece = 64000;

constexpr std::string_view kBlanks = "                                                                ";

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

bool PrintEngine::writeText(std::string_view bytes) {
  while (!bytes.empty()) {
    // The checks before the bytes up to the first whose check finds an
    // event waiting are made at once. While the job ends, what it still
    // sends is not interrupted again.
    const std::size_t quiet = ending_ ? bytes.size() : services_.windows.desktop().pollsFindingNothing(bytes.size());
    if (!writeUnchecked(bytes.substr(0, quiet))) return false;
    bytes.remove_prefix(quiet);
    if (bytes.empty()) break;
    if (!keyboardLetsPrintingGoOn() || !writeUnchecked(bytes.substr(0, 1))) return false;
    bytes.remove_prefix(1);
  }
  return true;
}

bool PrintEngine::writeBlanks(int count) {
  if (!sendPending()) return false;
  for (; count > 0; count -= static_cast<int>(kBlanks.size()))
    if (!writeText(kBlanks.substr(0, static_cast<std::size_t>(count)))) return false;
  return true;
}

bool PrintEngine::writeUnchecked(std::string_view bytes) {
  if (toPrinter_) {
    for (const char c : bytes)
      if (!writeToPrinter(static_cast<std::uint8_t>(c))) return false;
    return true;
  }
  return writeToFile(bytes);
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

bool PrintEngine::writeToFile(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // A printer port named as the file gets each byte as the printer would.
  if (printerDevice_) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (!writeFileBytes({data + i, 1})) return false;
    return true;
  }
  for (std::size_t done = 0; done < bytes.size();) {
    // A whole piece is written from where it lies.
    if (fileBuffer_.empty() && bytes.size() - done >= kFilePiece) {
      if (!writeFileBytes({data + done, kFilePiece})) return false;
      done += kFilePiece;
      continue;
    }
    const std::size_t taken = std::min(bytes.size() - done, kFilePiece - fileBuffer_.size());
    fileBuffer_.insert(fileBuffer_.end(), data + done, data + done + taken);
    done += taken;
    if (fileBuffer_.size() == kFilePiece && !flushFile()) return false;
  }
  return true;
}

bool PrintEngine::flushFile() {
  if (fileBuffer_.empty()) return true;
  // Held back no longer before the write: a failed write ends the job,
  // which flushes again.
  fileWriting_.swap(fileBuffer_);
  const bool written = writeFileBytes(fileWriting_);
  fileWriting_.clear();
  return written;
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
