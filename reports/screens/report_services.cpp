/*
 * Builds a print engine at the first request and returns that same one from the state afterwards.
 */
#include "reports/screens/report_services.h"

#include "platform/machine/bios.h"

namespace kestril {

PrintEngine& ReportServices::print_engine() {
  if (!state.printEngine)
    state.printEngine =
        std::make_unique<PrintEngine>(PrintServices{windows, files, bios, settings.pageSetups, singleFloppy});
  return *state.printEngine;
}

}  // namespace kestril
