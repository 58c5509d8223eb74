#pragma once
// A print engine on a fresh machine: the program's checked file access,
// six default page setups, LPT1 printing into the profile's LPT1.TXT and a
// printer driver that sends no codes. Keys and the answers to boxes are
// queued on the scripted backend.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "reports/print/print_engine.h"
#include "tests/shell/checked_file_fixture.h"

namespace kestril::test {

// Any name the table of drivers does not know: no pitch codes, and line ends are CR LF.
inline constexpr const char* kCodelessDriver = "PLAIN";

class PrintTest : public CheckedFileTest {
 protected:
  PrintTest() {
    for (int i = 0; i < kPageSetupCount; ++i) setups[static_cast<std::size_t>(i)] = defaultPageSetup(i + 1);
    usePrinterDriver(kCodelessDriver);
    newEngine();
  }

  // An engine as the program starts with: "Print To" offers the printer.
  void newEngine() {
    engine = std::make_unique<PrintEngine>(PrintServices{*ring, *files, machine->bios(), setups, floppyCount});
  }

  // Every key a test queued was taken by the box or dialog it was meant for.
  void TearDown() override { EXPECT_TRUE(backend->events.empty()) << backend->events.size() << " events left"; }

  void usePrinterDriver(const std::string& name, int asciiSubtype = 0, bool lineFeed = false) {
    machine->profile().printerSettings = PrinterSettings{name, 0, lineFeed, asciiSubtype};
  }
  PageSetup& setup(int index = 0) { return setups[static_cast<std::size_t>(index)]; }
  PrinterPortProfile& lpt1() { return machine->profile().printers[0]; }

  // The keys that choose "File" and type `name` in "Print To", then Enter.
  void queueFileChoice(const std::string& name) {
    backend->pushKey(keys::Tab);    // "Printer"
    backend->pushKey(keys::Tab);    // "File"
    backend->pushKey(keys::Space);  // chosen: the file name can be typed
    backend->pushKey(keys::Tab);
    backend->pushText(name);
    backend->pushKey(keys::Enter);
  }
  // "Print To" answered with the file `name` (a DOS path), or with "Printer".
  int chooseFile(const std::string& name, int setupIndex = 0) {
    queueFileChoice(name);
    return engine->print_to_dialog(false, -1, setupIndex);
  }
  int choosePrinter(int setupIndex = 0) {
    backend->pushKey(keys::Enter);
    return engine->print_to_dialog(false, -1, setupIndex);
  }
  // The same, and the job begun.
  bool beginFileJob(const std::string& name, int setupIndex = 0) {
    return chooseFile(name, setupIndex) == setupIndex && engine->begin_job(setupIndex);
  }
  bool beginPrinterJob(int setupIndex = 0) {
    return choosePrinter(setupIndex) == setupIndex && engine->begin_job(setupIndex);
  }
  bool printLines(int count, const std::string& prefix = "L") {
    for (int i = 1; i <= count; ++i)
      if (!engine->print_line(prefix + std::to_string(i))) return false;
    return true;
  }

  // What LPT1 printed: its file once the jobs are finished.
  std::string lpt1Output() {
    machine->bios().finishPrintJobs();
    return readFile(folder.path() / "LPT1.TXT");
  }

  std::array<PageSetup, kPageSetupCount> setups;
  int floppyCount = 2;  // the machine's drives A: and B:
  std::unique_ptr<PrintEngine> engine;
};

// The lines of printed text, split at each CR LF; text after the last stays as the last line.
inline std::vector<std::string> printedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace kestril::test
