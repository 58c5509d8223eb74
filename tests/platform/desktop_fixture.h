#pragma once
// A desktop on a fresh machine profile in a temporary folder, with a
// scripted backend whose events the test queues.
#include <memory>
#include <string>

#include "platform/desktop/desktop.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {

class DesktopTest : public MachineTest {
 protected:
  DesktopTest() : desktop(std::make_unique<Desktop>(*machine)) {}

  // Row `row` of the desktop's screen as it is now.
  std::string screenRow(int row) const { return desktop->screen().rowText(row); }
  std::uint8_t attributesAt(int column, int row) const { return desktop->screen().at(column, row).attributes; }

  std::unique_ptr<Desktop> desktop;
};

}  // namespace kestril::test
