#include <fcntl.h>
#include <unistd.h>

#include "platform/machine/bios_printers.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

constexpr std::uint8_t kReady = printerstatus::NotBusy | printerstatus::Selected;
constexpr std::uint8_t kNoPrinter = printerstatus::TimeOut | printerstatus::IoError;

bool isPort(int port) { return port >= 0 && port < 3; }

}  // namespace

std::uint8_t Bios::printerStatus(int port) const {
  if (!isPort(port)) return kNoPrinter;
  const PrinterPortProfile& printer = machine_.profile().printers[static_cast<std::size_t>(port)];
  if (printer.output.empty() && printer.command.empty()) return kNoPrinter;
  if (printer.offline) return printerstatus::IoError;
  if (printer.outOfPaper) return printerstatus::OutOfPaper | printerstatus::Selected | printerstatus::IoError;
  return kReady;
}

std::uint8_t Bios::printerInitialize(int port) { return printerStatus(port); }

std::uint8_t Bios::printerWrite(int port, std::uint8_t byte) {
  const std::uint8_t status = printerStatus(port);
  if (status != kReady) return status | printerstatus::TimeOut;
  const auto index = static_cast<std::size_t>(port);
  const PrinterPortProfile& printer = machine_.profile().printers[index];
  if (!printer.command.empty()) {
    // Only the command written in the profile is run, never one made from
    // anything a program printed or chose.
    std::FILE*& pipe = printers_->commands[index];
    if (!pipe) pipe = ::popen(printer.command.c_str(), "we");
    if (!pipe || std::fputc(byte, pipe) == EOF) return kNoPrinter;
    return kReady;
  }
  int& file = printers_->files[index];
  if (file < 0) {
    const auto path = machine_.profile().folder / printer.output;
    file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  }
  if (file < 0 || ::write(file, &byte, 1) != 1) return kNoPrinter;
  return kReady;
}

void Bios::finishPrintJobs() {
  for (int& file : printers_->files) {
    if (file >= 0) ::close(file);
    file = -1;
  }
  for (std::FILE*& pipe : printers_->commands) {
    if (pipe) ::pclose(pipe);
    pipe = nullptr;
  }
}

}  // namespace kestril
