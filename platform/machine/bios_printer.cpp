/*
 * Runs the print jobs of the three printer ports. A job begins with the first byte printerWrite
 * accepts, which opens the output the profile names, and ends with finishPrintJob, which clears
 * the port for the next one. Every write first goes through printerStatus, so the conditions set
 * in the profile hold back bytes as well as showing in the status. A failed output keeps the port
 * in error until the job is finished.
 */
#include "platform/machine/bios_printers.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

constexpr std::uint8_t kReady = printerstatus::NotBusy | printerstatus::Selected;
constexpr std::uint8_t kNoPrinter = printerstatus::TimeOut | printerstatus::IoError;
constexpr std::uint8_t kOffline = printerstatus::IoError;
constexpr std::uint8_t kOutOfPaper = printerstatus::OutOfPaper | printerstatus::Selected | printerstatus::IoError;
constexpr std::uint8_t kBusy = printerstatus::Selected;

bool isPort(int port) { return port >= 0 && port < 3; }

bool connected(const PrinterPortProfile& printer) {
  return !printer.output.empty() || !printer.command.empty() || !printer.pdf.empty();
}

std::string portName(int port) { return "LPT" + std::to_string(port + 1); }

}  // namespace

std::uint8_t Bios::printerStatus(int port) {
  if (!isPort(port)) return kNoPrinter;
  const PrinterPortProfile& printer = machine_.profile().printers[static_cast<std::size_t>(port)];
  PrinterPortState& state = printers_->ports[static_cast<std::size_t>(port)];
  if (!connected(printer) || state.failed) return kNoPrinter;
  if (printer.offline) return kOffline;
  // With paperBytes at 100 the hundredth byte is still taken and the next is refused; 0 means the
  // paper does not run out.
  if (printer.outOfPaper || (printer.paperBytes > 0 && state.bytesSent >= printer.paperBytes)) return kOutOfPaper;
  // Counts up to the profile's number and then stays ready until the job ends. A write asks for
  // the status too, so a refused write uses up one of these busy answers.
  if (state.busyReads < printer.busyReads) {
    ++state.busyReads;
    return kBusy;
  }
  return kReady;
}

std::uint8_t Bios::printerInitialize(int port) { return printerStatus(port); }

std::unique_ptr<PrinterOutput> Bios::openPrinterOutput(int port) {
  const MachineProfile& profile = machine_.profile();
  const PrinterPortProfile& printer = profile.printers[static_cast<std::size_t>(port)];
  // Only the command written in the profile is run, never one made from
  // anything a program printed or chose.
  if (!printer.command.empty())
    return openCommandPrinter(printer.command, profile.folder, profile.folder / (portName(port) + ".LOG"));
  if (!printer.pdf.empty()) {
    const PrinterSettings& settings = profile.printerSettings;
    return openPdfPrinter(profile.folder / printer.pdf, printerDriverCodes(settings.driverName, settings.asciiSubtype),
                          printers_->ports[static_cast<std::size_t>(port)].formLines);
  }
  return openFilePrinter(profile.folder / printer.output);
}

std::uint8_t Bios::printerWrite(int port, std::uint8_t byte) {
  const std::uint8_t status = printerStatus(port);
  if (status != kReady) return status | printerstatus::TimeOut;
  const auto index = static_cast<std::size_t>(port);
  // Tested before the output is opened, so a port that times out on each byte never creates a file
  // or starts a command.
  if (machine_.profile().printers[index].timeOut) return status | printerstatus::TimeOut;
  PrinterPortState& state = printers_->ports[index];
  // The form length is read at this moment; one set after the job's first byte has no effect on
  // the open output.
  if (!state.output) state.output = openPrinterOutput(port);
  if (!state.output || !state.output->put(byte)) {
    state.failed = true;
    return kNoPrinter;
  }
  ++state.bytesSent;
  return kReady;
}

void Bios::setPrinterFormLength(int port, int lines) {
  if (isPort(port)) printers_->ports[static_cast<std::size_t>(port)].formLines = lines;
}

bool Bios::finishPrintJob(int port) {
  if (!isPort(port)) return true;
  PrinterPortState& state = printers_->ports[static_cast<std::size_t>(port)];
  // A port that printed nothing counts as printed. After a failure finish is not called, and the
  // reset below just destroys the output.
  const bool printed = !state.failed && (!state.output || state.output->finish());
  // The reset also puts back the busy reads, the paper and the form length, so a driver has to set
  // the length anew for each job.
  state = PrinterPortState{};
  return printed;
}

void Bios::finishPrintJobs() {
  for (int port = 0; port < static_cast<int>(printers_->ports.size()); ++port) (void)finishPrintJob(port);
}

}  // namespace kestril
