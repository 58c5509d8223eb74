// Opening and closing what a job prints to: the printer through the BIOS
// printer service, or a file (which may be a printer port).
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/machine/bios.h"
#include "platform/machine/printer_drivers.h"
#include "reports/print/print_engine.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"
#include "shell/framework/window_ring.h"
#include "storage/critical_error.h"

namespace kestril {

namespace {

constexpr std::string_view kProblem = "P R O B L E M";
// "Printer not ready." with eight blanks on either side.
const std::string kPrinterNotReadyLine = "#\x08Printer not ready.#\x08";

}  // namespace

bool PrintEngine::retryWhenPrinterNotReady() {
  WindowRing& ring = services_.windows;
  customButtons(ring, {"Retry", "Cancel"});
  (void)messageBox(ring, buttonset::Ok, kProblem, {kPrinterNotReadyLine});
  return ring.messages().lastKey == keys::alt('R');
}

bool PrintEngine::askForNewPage() {
  return messageBox(services_.windows, buttonset::OkCancel, "New Page", {"Put a new page in the printer."}) ==
         kAnswerOk;
}

bool PrintEngine::openPrinter() {
  printer_ = services_.windows.desktop().printerSettings();
  if (printer_.driverName.empty()) {
    (void)messageBox(services_.windows, buttonset::Ok, kProblem, {"No printer driver loaded."});
    return false;
  }
  port_ = printer_.biosPort;
  while (!(services_.bios.printerStatus(port_) & printerstatus::NotBusy))
    if (!retryWhenPrinterNotReady()) return false;
  plainAscii_ = isPlainAsciiDriver(printer_.driverName);
  return true;
}

bool PrintEngine::openFile() {
  CheckedFileAccess& files = services_.files;
  WindowRing& ring = services_.windows;
  jobFile_ = destinationFile_;
  files.clearDiskFull();
  const auto cannotPrint = [&] {
    // Unless the critical-error handler has told the user already.
    if (files.criticalState().code == 0) (void)messageBox(ring, buttonset::Ok, kProblem, {"Can't print to:", jobFile_});
    return false;
  };
  CheckedFile probe;
  if (files.checkedOpenMode(jobFile_, OpenMode::Write, probe, true)) {
    const DosResult<DeviceInformation> device = files.dos().deviceInformation(probe.handle);
    (void)files.checkedClose(probe);
    if (device.ok() && device.value.isConsole()) return cannotPrint();
    if (device.ok() && device.value.isDevice()) {
      printerDevice_ = true;
      port_ = device.value.printerPort;
    } else if (messageBox(ring, buttonset::OkCancel, "W A R N I N G",
                          {"You are about to overwrite an existing file."}) != kAnswerOk) {
      return false;
    }
  } else if (files.criticalState().code != 0) {
    return false;
  }
  if (!files.checkedCreate(jobFile_, file_, true)) return cannotPrint();
  // A printer port's problems are the printer's: "Printer not ready.".
  if (printerDevice_) file_.drive = kPrinterDrive;
  return true;
}

void PrintEngine::closeDestination() {
  CheckedFileAccess& files = services_.files;
  if (file_.isOpen()) (void)files.checkedClose(file_);
  // A print file the disk could not hold is not left half written.
  if (!printerDevice_ && files.diskFull()) (void)files.removeQuietly(jobFile_);
  const int port = std::exchange(port_, -1);
  if (port >= 0 && !services_.bios.finishPrintJob(port) && !stopped_)
    problemBox(services_.windows, "Printer not ready.");
}

}  // namespace kestril
