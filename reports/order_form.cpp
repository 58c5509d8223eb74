/*
 * Explains the order form in a box, then prints the form's file as one print job. Each try asks
 * where to print, opens the job and then looks for the file, first in the current directory and
 * after that on a disk in drive A or B. A job that cannot start or breaks off leads back to the
 * print dialog, while a missing file ends the command.
 */
#include "reports/order_form.h"

#include <optional>
#include <string>
#include <vector>

#include "reports/print/print_engine.h"
#include "reports/settings_context.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "shell/framework/order_form_file.h"

namespace kestril {

namespace {

// The rule of 41 characters is as wide as the longest text line, the second.
const std::vector<std::string> kExplanation = {"This option prints out an order form on",
                                               "your printer.  For additional information",
                                               "on checks, envelopes and deposit slips,",
                                               "write to Orvane Supplies, P.O. Box 1140,",
                                               "Milford, CT 06460.",
                                               std::string(41, '\xC4'),
                                               "To print an order form, press OK."};

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readOrderFormFile(CheckedFileAccess& files, const std::string& path) {
  CheckedFile file;
  if (!files.checkedOpenMode(path, OpenMode::Read, file, true)) return std::nullopt;
  std::uint32_t size = 0;
  std::vector<std::uint8_t> bytes;
  // The seek to the end hands back the file's length in `size`, and the second seek returns to the
  // first byte, where the read has to start.
  bool read =
      files.checkedSeek(file, 0, SeekOrigin::End, true, &size) && files.checkedSeek(file, 0, SeekOrigin::Start, true);
  if (read) {
    bytes.resize(size);
    read = files.checkedReadLarge(file, bytes, true);
  }
  (void)files.checkedClose(file);
  // Looked at after the close, so the file is closed whether or not the read worked.
  if (!read) return std::nullopt;
  return bytes;
}

// The order form from the current directory, or from the original disk in
// drive A or B. Nothing when the user gave up; `askedForDisk` tells whether
// a disk was asked for.
std::optional<std::vector<std::uint8_t>> findOrderForm(SettingsContext& context, bool& askedForDisk) {
  CheckedFileAccess& files = context.files;
  const std::string name(kOrderFormFileName);
  if (files.fileExists(name)) return readOrderFormFile(files, name);
  // Asks again until the file turns up or the user cancels. A file that is found but cannot be
  // read also gives nothing, so the caller stops instead of asking for another disk.
  for (;;) {
    askedForDisk = true;
    if (messageBox(context.windows, buttonset::OkCancel, "", {"Insert your original Kestril Disk 1 in any drive."}) !=
        kAnswerOk)
      return std::nullopt;
    for (const char drive : {'A', 'B'}) {
      // With one floppy drive only A is tried.
      if (drive == 'B' && context.floppyCount < 2) break;
      const std::string path = std::string(1, drive) + ":" + name;
      if (files.fileExists(path)) return readOrderFormFile(files, path);
    }
  }
}

enum class Printed : std::uint8_t { Done, Again, Ended };

Printed printOnce(SettingsContext& context, PrintEngine& engine, int setup) {
  engine.end_job(true);
  if (!engine.begin_job(setup)) return Printed::Again;
  bool askedForDisk = false;
  const std::optional<std::vector<std::uint8_t>> file = findOrderForm(context, askedForDisk);
  if (!file) {
    engine.end_job(true);
    return Printed::Ended;
  }
  for (const std::string& line : decodeOrderForm(*file)) {
    if (!engine.print_line(line)) {
      engine.end_job(true);
      return Printed::Again;
    }
  }
  // With the program on floppy, the disk asked for may have taken the program disk's place, so its
  // return is awaited before going on.
  if (askedForDisk && context.programOnFloppy && context.waitForProgramDisk) context.waitForProgramDisk();
  if (!engine.end_page()) return Printed::Again;
  engine.end_job(false);
  return Printed::Done;
}

}  // namespace

void print_order_form(SettingsContext& context) {
  if (messageBox(context.windows, buttonset::OkCancel, "Print Order Form", kExplanation) != kAnswerOk) return;
  PrintEngine& engine = context.printEngine;
  for (;;) {
    const int setup = engine.print_to_dialog(false, help::kPrintTo, 0);
    if (setup == kPrintToCancelled) return;
    if (printOnce(context, engine, setup) != Printed::Again) return;
  }
}

}  // namespace kestril
