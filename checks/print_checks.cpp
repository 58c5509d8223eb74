/*
 * Runs a check print session from the page setup to the numbered register. run() loops over the
 * Print Checks dialog: Sample goes to align(), Print to printThrough(), which prints the checks up
 * to the date in one job, asks which came out right and numbers only those. The choices are stored
 * in the account header and in forms_ first, because both paths print from them. The header's next
 * number moves with each form used up, so it can run ahead of the numbers given in the register.
 */
#include "checks/print_checks.h"

#include <array>
#include <string_view>
#include <vector>

#include "checks/check_alignment.h"
#include "checks/check_book.h"
#include "checks/check_numbering.h"
#include "checks/check_printing.h"
#include "checks/print_checks_dialogs.h"
#include "register/rules/register_positions.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "shell/framework/status_box.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 3> kNoChecks = {"No Checks to Print", "You must write and record checks",
                                                       "before you can print checks."};
constexpr std::array<std::string_view, 4> kNoCurrentChecks = {
    "No current checks to print.", "There are no checks to be printed whose date",
    "is on or before the date you have specified.", "Please enter a later date."};
constexpr std::string_view kOutOfChecks = "Out of checks.";
// Numbering more checks than this shows its progress.
constexpr std::size_t kQuietNumbering = 25;

class PrintRun {
 public:
  explicit PrintRun(WriteChecksContext& context)
      : c_(context), account_(context.accounts.account), header_(account_.dataFile().header()) {}

  bool run() {
    // Positions count from 1, so entryCount() + 1 lies just past the last entry and the count
    // covers the whole register.
    if (checksToPrintBefore(index(), index().entryCount() + 1) == 0) return tell(kNoChecks), false;
    forms_.setupIndex = c_.printEngine.print_to_dialog(/*printerOnly=*/true, help::kPrintTo, 0);
    if (forms_.setupIndex == kPrintToCancelled) return false;
    c_.printEngine.end_job(true);
    PackedDate through = c_.today;
    for (;;) {
      const PrintChecksChoice choice = runPrintChecksDialog(c_.windows, c_.today, through, header_.nextPrintCheckNumber,
                                                            checkStyleOf(header_.voucherChecks));
      if (choice.action == PrintChecksChoice::Action::Cancel) return false;
      through = choice.throughDate;
      store(choice);
      if (choice.action == PrintChecksChoice::Action::Sample) {
        align();
        continue;
      }
      switch (printThrough(through)) {
        case Ending::Finished: return true;
        case Ending::Failed: return false;
        case Ending::Again: continue;
      }
    }
  }

 private:
  enum class Ending : std::uint8_t { Finished, Failed, Again };

  SpeedupIndex& index() { return account_.index(); }
  void tell(std::span<const std::string_view> block) { (void)messageBlockBox(c_.windows, block, buttonset::Ok); }
  void formUsed() { header_.nextPrintCheckNumber = nextFormNumber(header_.nextPrintCheckNumber); }

  void store(const PrintChecksChoice& choice) {
    header_.nextPrintCheckNumber = choice.startingNumber;
    header_.voucherChecks = choice.style == CheckStyle::Voucher ? 1 : 0;
    forms_.style = choice.style;
    // The pitch belongs to the page setup picked in run(), which has already turned away the
    // cancelled value, so setupIndex can serve as an index here.
    forms_.pitch = c_.settings.pageSetups[static_cast<std::size_t>(forms_.setupIndex)].charactersPerInch;
  }

  // The sample, and the feed to the position the user read off the form, until it is aligned.
  void align() {
    for (;;) {
      const bool printed = printSampleCheck(c_.printEngine, forms_);
      // The sample takes a form even when it stopped partway, so its number is passed before the
      // result is looked at.
      formUsed();
      if (!printed) return;
      const std::optional<int> position = runSampleCheckDialog(c_.windows, forms_.style);
      if (!position) return;
      const AlignmentFeed feed = alignmentFeed(*position, forms_.style);
      if (feed.passesForm) formUsed();
      if (!feedForms(c_.printEngine, forms_, feed.emptyLines)) return;
    }
  }

  // The check at `position` on the forms; false when it did not print whole.
  bool printCheck(std::size_t position) {
    const std::optional<StoredCheck> check = loadCheck(account_, position);
    if (!check) return false;
    std::vector<SplitLine> splitLines;
    // Only voucher forms list the splits, so they are not read for regular checks; a failed read
    // stops the run before the check prints.
    if (forms_.style == CheckStyle::Voucher && check->values.splitCount != 0) {
      std::optional<std::vector<SplitLine>> lines =
          account_.readSplitLines(check->values.firstSplitRecord, check->values.splitCount);
      if (!lines) return false;
      splitLines = std::move(*lines);
    }
    if (!printCheckRows(c_.printEngine, forms_, printFormOf(check->values, splitLines))) return false;
    // Reached only after a whole check, so a check that broke off leaves its number as the next
    // one.
    formUsed();
    return true;
  }

  Ending printThrough(PackedDate through) {
    std::size_t position = toPrintStep(index(), +1, 0);
    // The entries are taken to be in date order: the first check past `through` ends the search
    // here and the loop below, and later ones are not looked at.
    if (position > index().entryCount() || index().entryAt(position).entryDate > through) {
      tell(kNoCurrentChecks);
      return Ending::Again;
    }
    // Taken before the loop, as printCheck() moves the header's number on. Starting at 101, three
    // whole checks leave 104 there, while run.first is still 101.
    const PrintedChecks run{.first = header_.nextPrintCheckNumber, .count = 0};
    if (!beginCheckJob(c_.printEngine, forms_)) return Ending::Again;
    std::size_t printed = 0;
    bool stopped = false;
    for (; position <= index().entryCount() && index().entryAt(position).entryDate <= through;
         position = toPrintStep(index(), +1, position)) {
      if (!printCheck(position)) {
        stopped = true;
        break;
      }
      ++printed;
    }
    c_.printEngine.end_job(false);
    if (printed == 0) return Ending::Again;
    // With five checks from 101 printed and 104 named as the first bad one, `correct` is 3: 101 to
    // 103 are numbered and the Print Checks dialog comes up again. Printing has by now moved the
    // header's number to 106.
    const std::size_t correct = runChecksPrintedDialog(c_.windows, {.first = run.first, .count = printed});
    if (!number(run.first, correct)) return Ending::Failed;
    return correct < printed || stopped ? Ending::Again : Ending::Finished;
  }

  // Numbers the checks that printed correctly.
  bool number(std::int32_t first, std::size_t count) {
    if (count == 0) return true;
    const bool progress = count > kQuietNumbering;
    if (progress) openStatusBox(c_.windows, buttonset::None, "", {"Updating register..."});
    const NumberingOutcome outcome = numberChecks(account_, first, count, c_.settings.headerCommitsOn);
    if (progress) closeStatusBox(c_.windows);
    // Any ending other than Done fails the run, but only OutOfChecks gets a message from here.
    if (outcome.end == NumberingEnd::OutOfChecks) problemBox(c_.windows, kOutOfChecks);
    return outcome.end == NumberingEnd::Done;
  }

  WriteChecksContext& c_;
  OpenAccount& account_;
  AccountHeader& header_;
  CheckForms forms_;
};

}  // namespace

bool print_checks(WriteChecksContext& context) { return PrintRun(context).run(); }

}  // namespace kestril
