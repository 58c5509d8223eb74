#pragma once
// The printer ports' state while print jobs run.
#include <array>
#include <memory>

#include "platform/machine/bios.h"
#include "platform/machine/printer_output.h"

namespace kestril {

struct PrinterPortState {
  std::unique_ptr<PrinterOutput> output;  // made at the job's first byte
  int formLines = 0;                      // as the job set it; 0 = the printer's own
  int busyReads = 0;                      // status reads of this job that found the printer busy
  int bytesSent = 0;                      // by this job
  bool failed = false;                    // the output could take no more: the port reports an error
};

struct Bios::PrinterConnections {
  std::array<PrinterPortState, 3> ports;
};

}  // namespace kestril
