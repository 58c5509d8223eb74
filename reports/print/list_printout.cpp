/*
 * Asks for the page setup, ends any job left running and begins a new one, then sets width and
 * headings, which begin_job would otherwise reset.
 */
#include "reports/print/list_printout.h"

#include "shell/framework/help_numbers.h"

namespace kestril {

bool begin_list_printout(PrintEngine& engine, const ListPrintout& printout, std::string_view accountName,
                         PackedDate today) {
  const int setup = engine.print_to_dialog(false, help::kPrintTo, 0);
  if (setup == kPrintToCancelled) return false;
  engine.end_job(true);
  if (!engine.begin_job(setup)) return false;
  // Static because the engine keeps pointers to the heading strings after this returns.
  static const std::string kEmpty;
  engine.build_page_header(accountName, today);
  engine.set_width(printout.width);
  engine.set_headings({&engine.account_and_page_line(), &engine.date_line(), &kEmpty, &printout.title, &kEmpty,
                       &printout.columns, &kEmpty});
  return true;
}

}  // namespace kestril
