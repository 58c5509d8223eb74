#pragma once
// Where a printer port's bytes go during one print job: a host file, a
// host command, or the PDF printer. Each is made at the first byte of a job
// and finished at its end.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/machine/printer_drivers.h"

namespace kestril {

class PrinterOutput {
 public:
  virtual ~PrinterOutput() = default;
  // False when the printer can take no more: the job's output is lost from here on.
  [[nodiscard]] virtual bool put(std::uint8_t byte) = 0;
  // Ends the job. False when it did not come out: the file could not be
  // written, or the command failed.
  [[nodiscard]] virtual bool finish() = 0;
};

// Appends to `file`; nothing when it cannot be opened.
std::unique_ptr<PrinterOutput> openFilePrinter(const std::filesystem::path& file);

// Runs `command` with the host shell in `folder`; it reads the printout on
// its standard input, and what it writes goes to the end of `log`. Nothing
// when it cannot be started.
std::unique_ptr<PrinterOutput> openCommandPrinter(const std::string& command, const std::filesystem::path& folder,
                                                  const std::filesystem::path& log);

// The PDF printer: lays the bytes out as pages of `formLines` lines at six
// lines to the inch (66 when 0), in a monospaced font at the pitch the
// driver's codes select (10 per inch until they select another). The file
// is written whole when the job ends, replacing an older one; a job that
// printed nothing leaves it as it was.
std::unique_ptr<PrinterOutput> openPdfPrinter(const std::filesystem::path& file, const PrinterDriverCodes* codes,
                                              int formLines);

}  // namespace kestril
