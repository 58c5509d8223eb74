#pragma once
// A fresh machine whose checked file access reports to a RecordedProblems,
// with the critical-error handler installed: for the storage tests that
// work on files without an open account.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "storage/checked_file.h"
#include "tests/platform/machine_fixture.h"
#include "tests/support/recorded_problems.h"

namespace kestril::test {

class DiskTest : public MachineTest {
 protected:
  using Answer = RecordedProblems::Answer;

  DiskTest() { startFiles(); }

  // A fresh machine on the same profile folder: what the next start after
  // a power cut sees.
  void restart() {
    files.reset();
    boot();
    startFiles();
  }

  FaultPlan& faults() { return dos().faults(); }
  std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::string hostFile(const std::string& dosPath) { return readFile(dos().hostPath(dosPath)); }
  void answer(Answer answer, int times = 1) { problems.answer(answer, times); }
  bool someWaitShowed(const std::string& text) const { return problems.saw(text); }
  int waitsShowing(const std::string& text) const { return problems.timesSeen(text); }

  RecordedProblems problems;
  std::unique_ptr<CheckedFileAccess> files;

 private:
  void startFiles() {
    (void)dos().makeDirectory("C:\\KESTRIL");  // as the runner makes it
    files = std::make_unique<CheckedFileAccess>(dos(), problems, &machine->bios());
    files->install();
  }
};

}  // namespace kestril::test
