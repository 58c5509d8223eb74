#pragma once
// Where the printer ports' output goes while a print job runs.
#include <array>
#include <cstdio>

#include "platform/machine/bios.h"

namespace kestril {

struct Bios::PrinterConnections {
  std::array<int, 3> files{-1, -1, -1};             // output files, appended to
  std::array<std::FILE*, 3> commands{};             // pipes into printer commands
};

}  // namespace kestril
