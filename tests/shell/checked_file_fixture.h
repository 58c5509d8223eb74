#pragma once
// The checked file access of a program on a fresh machine, its problems
// shown in message boxes, with the program's critical-error handler installed and a backend whose events
// the test queues (and can pair with actions on the machine).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/framework/problem_boxes.h"
#include "storage/checked_file.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {

class CheckedFileTest : public ShellTest {
 protected:
  CheckedFileTest() {
    (void)machine->dos().makeDirectory("C:\\KESTRIL");  // as the runner makes it
    problems = std::make_unique<ProblemBoxes>(*ring);
    files = std::make_unique<CheckedFileAccess>(machine->dos(), *problems, &machine->bios());
    files->install();
  }

  FaultPlan& faults() { return machine->dos().faults(); }
  std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::string hostFile(const std::string& dosPath) { return readFile(machine->dos().hostPath(dosPath)); }
  int waitsShowing(const std::string& text) const { return backend->waitsShowing(text); }

  std::unique_ptr<ProblemBoxes> problems;  // the checked access's prompts, in boxes
  std::unique_ptr<CheckedFileAccess> files;
};

}  // namespace kestril::test
