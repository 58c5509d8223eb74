#pragma once
// The print engine: every printout of the program goes through it. It asks
// for a page setup and a destination ("Print To"), opens the printer or a
// file, lays finished text lines out in pages (top and bottom margins,
// heading lines on every page, page numbers, tab-justified lines, the left
// margin) and drives the printer through the BIOS printer service with the
// printer driver's pitch codes and the setup's own control codes. One job
// at a time.
//
// In every line a tab marks a place widened with blanks and character 254
// stands for the page number. The output operations answer true while the
// job goes on and false once it has ended (cancelled, interrupted or
// failed, the user told why); after that every output call answers false
// until a new job begins.
//
// A caller's sequence: print_to_dialog; unless cancelled end_job(true)
// (a leftover job), begin_job, build_page_header, set_width, set_headings,
// the lines, end_job(false).
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_date.h"
#include "platform/machine/profile.h"
#include "storage/checked_file.h"
#include "storage/page_setup.h"
#include "storage/settings_block.h"

namespace kestril {

class Bios;
class WindowRing;
struct Window;

// print_to_dialog's answer for Esc.
inline constexpr int kPrintToCancelled = 255;
inline constexpr std::size_t kMostHeadings = 20;
// Internal error: a line printed while no job is running.
inline constexpr int kPrintingWithoutJob = 1100;

// What the engine works with.
struct PrintServices {
  WindowRing& windows;       // boxes, the status window, the keyboard and the desktop's printer settings
  CheckedFileAccess& files;  // print files
  Bios& bios;                // the printer ports
  const std::array<PageSetup, kPageSetupCount>& pageSetups;  // as the settings hold them
  // The machine's floppy drives, as the start sequence counted them (read
  // at each "Print To"): with one, a print file on drive B: is refused.
  const int& floppyCount;
};

// Called at the start of every page after its headings; false ends the job.
using PageStartHook = std::function<bool()>;

class PrintEngine;

// end_page unless the current page has no lines yet (as after a page that
// filled up), which would print an empty page.
[[nodiscard]] bool end_started_page(PrintEngine& engine);

class PrintEngine {
 public:
  // REQUIRES: everything in `services` outlives the engine.
  explicit PrintEngine(PrintServices services);
  ~PrintEngine();  // a job still running is ended with abort, without boxes
  PrintEngine(const PrintEngine&) = delete;
  PrintEngine& operator=(const PrintEngine&) = delete;

  // "Print To": the six setups, "Printer" or "File" and the file name. The
  // index of the chosen setup, or kPrintToCancelled for Esc. The next job
  // prints to the file confirmed here, or to the printer. With
  // `printerOnly` (checks) the printer is chosen and cannot be changed.
  [[nodiscard]] int print_to_dialog(bool printerOnly, int helpNumber, int initialSetup);

  // Opens the destination with setup `setupIndex`: true when it is open and
  // ready (at once while a job runs), false when the job could not begin.
  [[nodiscard]] bool begin_job(int setupIndex);
  // Page breaks, filling and pauses off (check forms) or on again.
  void set_continuous(bool continuous);
  // Lines `columns` wide, centred within the setup's width; 0 or more
  // than the setup's width: the setup's. Gives the width lines have now.
  int set_width(int columns);
  // Heading lines at the top of every page (at most kMostHeadings; none
  // clears them). REQUIRES: the strings outlive the job.
  void set_headings(std::vector<const std::string*> lines);
  // Blanks after the left margin of every line.
  void set_indent(int columns);
  void set_page_start_hook(PageStartHook hook);

  // The account-and-page line (the account's name, a tab, "Page " and the
  // page-number mark) and the date line, for use as heading lines.
  void build_page_header(std::string_view accountName, PackedDate today);
  const std::string& account_and_page_line() const { return accountAndPageLine_; }
  const std::string& date_line() const { return dateLine_; }

  // Every newline ends a printed line; text after the last one stays on the
  // current line. Printing without a job is internal error 1100.
  [[nodiscard]] bool print_text(std::string_view text);
  [[nodiscard]] bool print_line(std::string_view text);
  [[nodiscard]] bool print_empty_line();
  // A page break: the page is filled and the page number advances.
  [[nodiscard]] bool end_page();
  // Finishes the job: the page filled to the setup's printed lines and the
  // end codes sent, both skipped with `abort`.
  void end_job(bool abort);

  bool job_active() const { return active_; }
  int page_number() const { return page_; }
  // Lines printed on the current page so far (its headings included); 0
  // before its first line, when end_page would print an empty page.
  int lines_on_page() const { return lineCount_; }

 private:
  // print_destination.cpp
  [[nodiscard]] bool openPrinter();
  [[nodiscard]] bool openFile();
  void closeDestination();
  [[nodiscard]] bool askForNewPage();
  // The printer-not-ready box: true for Retry.
  [[nodiscard]] bool retryWhenPrinterNotReady();
  // print_output.cpp
  [[nodiscard]] bool writeText(std::string_view bytes);
  [[nodiscard]] bool writeBlanks(int count);
  [[nodiscard]] bool keyboardLetsPrintingGoOn();
  // The bytes, their keyboard checks made.
  [[nodiscard]] bool writeUnchecked(std::string_view bytes);
  [[nodiscard]] bool writeToPrinter(std::uint8_t byte);
  [[nodiscard]] bool writeToFile(std::string_view bytes);
  // Writes the bytes an ordinary file holds back (one write a byte would
  // cost the host a call each); false after a failed write ended the job.
  [[nodiscard]] bool flushFile();
  [[nodiscard]] bool writeFileBytes(std::span<const std::uint8_t> bytes);
  [[nodiscard]] bool sendPitchCodes();
  [[nodiscard]] bool sendPending();
  // page_output.cpp
  [[nodiscard]] bool printPieces(std::string_view text);
  // Prints the whole lines at the start of `text` that leave the page
  // unfinished, in one write, and takes them off `text`.
  [[nodiscard]] bool printLinesWithinPage(std::string_view& text);
  [[nodiscard]] bool printPiece(std::string_view text, bool lineEnd);
  // The bytes a line is printed as: laid out unless it is `asIs`, with its
  // line end when it has one.
  void appendLine(std::string& out, std::string_view text, bool lineEnd, bool asIs) const;
  [[nodiscard]] bool printEmptyLines(int untilLineCount);
  [[nodiscard]] bool startPage();
  [[nodiscard]] bool breakPage();
  // print_status.cpp
  void openStatusWindow();
  void showPageNumber();
  void closeStatusWindow();
  // print_engine.cpp
  bool continuous() const { return continuousBySetup_ || continuousByCaller_; }
  void finishJob(bool abort);
  // Ends the job after a failure or a cancel: output calls answer false from here on.
  void stop(bool abort);

  PrintServices services_;

  // What "Print To" leaves for the next job.
  std::string destinationFile_;  // "" = the printer
  bool fileChosen_ = false;      // what the dialog offers next time

  bool active_ = false;
  bool stopped_ = false;  // the job ended early or could not begin
  bool ending_ = false;
  bool startingPage_ = false;
  bool toPrinter_ = false;      // through the BIOS printer service
  bool printerDevice_ = false;  // the printer, or a file that is a printer port
  std::string jobFile_;
  CheckedFile file_;
  std::vector<std::uint8_t> fileBuffer_;   // written at the end of each output call, or when full
  std::vector<std::uint8_t> fileWriting_;  // what flushFile writes, its memory kept for the next
  int port_ = -1;                          // the printer port printed to; -1 for an ordinary file
  bool statusUntested_ = true;
  PrinterSettings printer_;
  PageSetup setup_;
  int page_ = 1;
  int lineCount_ = 0;
  int topMargin_ = 0, bottomMargin_ = 0;
  bool continuousBySetup_ = false, continuousByCaller_ = false;
  int margin_ = 0, width_ = 0, indent_ = 0;
  std::vector<const std::string*> headings_;
  PageStartHook pageStartHook_;
  std::string pending_;  // control codes still to be sent, decoded
  std::string staged_;   // the bytes of the lines being printed, their memory kept for the next
  bool interrupted_ = false;
  bool plainAscii_ = false;
  Window* statusWindow_ = nullptr;
  std::string accountAndPageLine_, dateLine_;
};

}  // namespace kestril
