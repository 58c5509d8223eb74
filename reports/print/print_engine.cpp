/*
 * Runs a print job from opening to end and holds the page geometry the output methods work from.
 * Beginning a job resets that state, so width, headings, indent and hook are set afterwards.
 * Normal ends, cancels and failures of a running job meet in finishJob.
 */
#include "reports/print/print_engine.h"

#include <algorithm>
#include <utility>

#include "common/date_text.h"
#include "platform/machine/bios.h"
#include "reports/print/control_codes.h"
#include "reports/print/line_layout.h"

namespace kestril {

PrintEngine::PrintEngine(PrintServices services) : services_(services) {}

// Quietly: a printer that failed at the end is not told of any more, and
// what a file still holds back is dropped.
PrintEngine::~PrintEngine() {
  fileBuffer_.clear();
  stop(true);
}

bool PrintEngine::begin_job(int setupIndex) {
  if (active_) return true;
  // After a failed start, output calls then answer false without the internal error print_text
  // reports when no job runs.
  stopped_ = true;  // until it has begun
  if (setupIndex < 0 || setupIndex >= kPageSetupCount) return false;
  setup_ = services_.pageSetups[static_cast<std::size_t>(setupIndex)];
  continuousByCaller_ = false;
  pageStartHook_ = nullptr;
  interrupted_ = false;
  plainAscii_ = false;
  statusUntested_ = true;
  port_ = -1;
  toPrinter_ = destinationFile_.empty();
  printerDevice_ = toPrinter_;
  if ((toPrinter_ ? !openPrinter() : !openFile()) || (setup_.pauseBetweenPages && printerDevice_ && !askForNewPage())) {
    closeDestination();
    return false;
  }
  openStatusWindow();
  page_ = 1;
  lineCount_ = 0;
  // Active before the pitch codes go out, so that a failed write there finds a job to finish and
  // close.
  active_ = true;
  stopped_ = false;
  headings_.clear();
  pending_ = printerDevice_ && setup_.sendControlCodes ? decode_control_codes(setup_.startCodes) : std::string();
  margin_ = setup_.leftMargin;
  width_ = setup_.printedLineWidth;
  // With 66 lines of which 61 are printed, spare is 5: top margin 2, bottom margin 3.
  const int spare = std::max(0, setup_.totalLinesPerPage - setup_.printedLinesPerPage);
  topMargin_ = spare / 2;
  bottomMargin_ = spare - topMargin_;
  continuousBySetup_ = setup_.printedLinesPerPage == 0;
  indent_ = 0;
  if (port_ >= 0) services_.bios.setPrinterFormLength(port_, setup_.totalLinesPerPage);
  return !toPrinter_ || sendPitchCodes();
}

void PrintEngine::set_continuous(bool continuous) { continuousByCaller_ = continuous; }

int PrintEngine::set_width(int columns) {
  // Starting from the setup's values keeps repeated calls from adding up. With a setup width of
  // 80, 60 columns move the margin right by 10.
  margin_ = setup_.leftMargin;
  width_ = setup_.printedLineWidth;
  if (columns <= 0 || columns >= width_) return width_;
  margin_ += (width_ - columns) / 2;
  width_ = columns;
  return width_;
}

void PrintEngine::set_headings(std::vector<const std::string*> lines) {
  if (lines.size() > kMostHeadings) lines.resize(kMostHeadings);
  headings_ = std::move(lines);
}

void PrintEngine::set_indent(int columns) { indent_ = std::max(0, columns); }

void PrintEngine::set_page_start_hook(PageStartHook hook) { pageStartHook_ = std::move(hook); }

void PrintEngine::build_page_header(std::string_view accountName, PackedDate today) {
  accountAndPageLine_ = std::string(accountName) + kTab + "Page " + static_cast<char>(kPageNumberMark);
  dateLine_ = date_to_printed_text(today);
  if (dateLine_.starts_with(' ')) dateLine_.erase(0, 1);
}

void PrintEngine::end_job(bool abort) {
  if (!active_) {
    interrupted_ = false;
    stopped_ = false;
    return;
  }
  finishJob(abort);
}

void PrintEngine::finishJob(bool abort) {
  // A write that fails while the job ends calls stop again; this flag keeps it from entering
  // finishJob a second time.
  ending_ = true;
  if (!abort) {
    // An interrupted job, or a page without lines, is not filled but still gets the end codes; a
    // failed fill skips them.
    const bool filled =
        interrupted_ || continuousByCaller_ || lineCount_ == 0 || printEmptyLines(setup_.printedLinesPerPage);
    if (filled && printerDevice_ && setup_.sendControlCodes) {
      pending_ = decode_control_codes(setup_.endCodes);
      (void)sendPending();
    }
  }
  (void)flushFile();
  closeDestination();
  closeStatusWindow();
  active_ = false;
  interrupted_ = false;
  ending_ = false;
}

void PrintEngine::stop(bool abort) {
  // Set before finishing, since closeDestination shows no printer box once the job is stopped.
  stopped_ = true;
  if (active_ && !ending_) finishJob(abort);
}

}  // namespace kestril
