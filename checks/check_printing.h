#pragma once
// Putting checks on paper through the print engine: one check's rows, the
// sample check and the feed that aligns the forms, each of the last two in
// a job of its own that leaves the paper where it stops.
#include <cstdint>

#include "checks/check_layout.h"
#include "reports/print/print_engine.h"

namespace kestril {

// How the forms in the printer are printed on.
struct CheckForms {
  int setupIndex = 0;  // the page setup chosen in "Print To"
  CheckStyle style = CheckStyle::Regular;
  std::uint8_t pitch = pitch::Ten;  // the setup's characters per inch
};

// Prints every row of the check on `form` into the running job. False when
// the job ended on the way (the user stopped it, or the printer failed).
[[nodiscard]] bool printCheckRows(PrintEngine& engine, const CheckForms& forms, const CheckPrintForm& form);

// Begins a job on the forms: continuous paper, no page headers. False
// when the destination could not be opened.
[[nodiscard]] bool beginCheckJob(PrintEngine& engine, const CheckForms& forms);

// The sample check in a job of its own, ended with abort so that the paper
// stays where the sample ends. False when it did not print whole.
[[nodiscard]] bool printSampleCheck(PrintEngine& engine, const CheckForms& forms);

// `lines` empty lines in a job of their own, ended with abort.
[[nodiscard]] bool feedForms(PrintEngine& engine, const CheckForms& forms, int lines);

}  // namespace kestril
