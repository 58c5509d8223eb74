/*
 * Sends check rows and empty lines to the print engine. Real checks share one job: the caller
 * opens it with beginCheckJob, calls printCheckRows per check and ends it. The sample and the feed
 * open and end their own jobs.
 */
#include "checks/check_printing.h"

namespace kestril {

bool printCheckRows(PrintEngine& engine, const CheckForms& forms, const CheckPrintForm& form) {
  for (int row = 0; row < linesPerCheck(forms.style); ++row) {
    const std::string line = printedCheckLine(form, forms.style, forms.pitch, row);
    // Empty rows are sent too, since leaving one out would move the later rows up the form.
    if (!(line.empty() ? engine.print_empty_line() : engine.print_line(line))) return false;
  }
  return true;
}

bool beginCheckJob(PrintEngine& engine, const CheckForms& forms) {
  if (!engine.begin_job(forms.setupIndex)) return false;
  engine.set_continuous(true);
  return true;
}

bool printSampleCheck(PrintEngine& engine, const CheckForms& forms) {
  if (!beginCheckJob(engine, forms)) return false;
  const bool printed = printCheckRows(engine, forms, samplePrintForm());
  engine.end_job(true);
  return printed;
}

bool feedForms(PrintEngine& engine, const CheckForms& forms, int lines) {
  if (!beginCheckJob(engine, forms)) return false;
  bool fed = true;
  for (int line = 0; fed && line < lines; ++line) fed = engine.print_empty_line();
  engine.end_job(true);
  return fed;
}

}  // namespace kestril
