/*
 * Takes the user from the choice of a page setup to a finished register listing. print_register
 * runs the dialogs and begins the job, print_listing sets the headings and ends the job on both of
 * its paths, and ListingPrinter walks the account's index in between, collecting lines in a buffer
 * that goes to the engine piece by piece. A failure anywhere in the walk travels back as false and
 * brings the range dialog up again with the same setup.
 */
#include "reports/print_register.h"

#include <array>
#include <string>
#include <vector>

#include "reports/print_register_dialog.h"
#include "reports/register_listing.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "storage/transaction_read_ahead.h"

namespace kestril {

namespace {

// The 80 in these lines is plain text and has to be changed by hand together with
// kRegisterListingWidth.
constexpr std::array<std::string_view, 7> kTooNarrow = {"Page Setup Too Narrow",
                                                        "This page setup is too narrow.  The",
                                                        "register printout is 80 characters",
                                                        "wide.  Choose a different Page Setup",
                                                        "or use the Page Setup option on the",
                                                        "File menu to create a setup with a",
                                                        "Printed Line Width of at least 80."};

// The listing is handed to the engine in pieces of about this size.
constexpr std::size_t kPieceSize = 64000;

// Serves one listing: it keeps references to the engine, the account and the request, which must
// outlive it, and text still in piece_ when a step fails is not printed.
class ListingPrinter {
 public:
  ListingPrinter(PrintEngine& engine, OpenAccount& account, const ListingRequest& request)
      : engine_(engine),
        account_(account),
        records_(account),
        request_(request),
        layout_(request.oneLine ? ListingLayout::OneLine : ListingLayout::TwoLines) {}

  // Positions count from 1. The early break relies on the index being in date order: for January 1
  // to 31, an entry of December 30 is skipped, one of January 5 is listed and one of February 2
  // ends the walk.
  bool print() {
    SpeedupIndex& index = account_.index();
    for (std::size_t position = 1; position <= index.entryCount(); ++position) {
      const IndexEntry entry = index.entryAt(position);
      if (entry.entryDate > request_.to) break;
      if (entry.entryDate < request_.from) continue;
      if (!listTransaction(position, entry)) return false;
      // Tested only after a whole transaction with its split lines, so a piece may run somewhat
      // past kPieceSize but does not cut a transaction in two.
      if (piece_.size() >= kPieceSize && !flush()) return false;
    }
    // A range without transactions still gets a page with its headings.
    if (piece_.empty() && engine_.lines_on_page() == 0 && engine_.page_number() == 1) piece_ = "\n";
    return flush();
  }

 private:
  bool listTransaction(std::size_t position, const IndexEntry& entry) {
    using namespace transactionfield;
    const auto record = records_.record(position, +1);
    if (!record) return false;
    const bool split = (entry.entryFlags & kSplitFlag) != 0;
    // Date, amount and flags come from the index entry, the texts from the record. The balance is
    // looked up by register position, not summed over the listed lines, so a listing that starts
    // late needs no opening total.
    append_listed_transaction(piece_,
                              {.shown = {.date = entry.entryDate,
                                         .checkNumber = transactionText(*record, kCheckNumber, kCheckNumberWidth),
                                         .payee = transactionText(*record, kPayee, kPayeeWidth),
                                         .memo = transactionText(*record, kMemo, kMemoWidth),
                                         .amount = entry.entryAmount,
                                         .status = cleared_status_of(entry.entryFlags)},
                               .split = split,
                               .balance = account_.index().balanceThrough(position)},
                              layout_);
    const std::uint16_t splitCount = getU16(*record, kSplitCount);
    // The split mark has already been printed from the flag alone; the lines below it also need
    // the request's consent and a count above zero.
    if (!request_.splits || !split || splitCount == 0) return true;
    const auto lines = account_.readSplitLines(getU16(*record, kFirstSplitRecord), splitCount);
    if (!lines) return false;
    for (const SplitLine& line : *lines) append_listed_split_line(piece_, line, layout_);
    return true;
  }

  bool flush() {
    const bool printed = engine_.print_text(piece_);
    // Emptied even when printing failed, so the same text is not handed over twice.
    piece_.clear();
    return printed;
  }

  PrintEngine& engine_;
  OpenAccount& account_;
  TransactionReadAhead records_;
  const ListingRequest& request_;
  const ListingLayout layout_;
  std::string piece_;
};

}  // namespace

bool print_listing(PrintEngine& engine, OpenAccount& account, std::string_view accountName, PackedDate today,
                   const ListingRequest& request) {
  engine.set_width(kRegisterListingWidth);
  engine.build_page_header(accountName, today);
  const std::string title = listing_title_line(request.title);
  const auto [heading, rule] =
      listing_column_headings(request.oneLine ? ListingLayout::OneLine : ListingLayout::TwoLines);
  // The headings are passed as addresses of strings, so the two views need strings of their own.
  // These live until after end_job on either path.
  const std::string headingLine(heading), ruleLine(rule), empty;
  engine.set_headings({&title, &engine.account_and_page_line(), &engine.date_line(), &empty, &headingLine, &ruleLine});
  // The last page is finished only if the whole walk succeeded; otherwise the job ends at once
  // with true in place of false.
  if (!ListingPrinter(engine, account, request).print() || !end_started_page(engine)) {
    engine.end_job(true);
    return false;
  }
  engine.end_job(false);
  return true;
}

bool print_register(const PrintRegisterContext& context) {
  PrintEngine& engine = context.engine;
  const int setup = engine.print_to_dialog(false, help::kPrintTo, 0);
  // Has to come before setup is used as an index below.
  if (setup == kPrintToCancelled) return false;
  // A width of 80 is accepted and 79 refused. The refusal ends the command without asking for
  // another setup.
  if (context.pageSetups[static_cast<std::size_t>(setup)].printedLineWidth < kRegisterListingWidth) {
    (void)messageBlockBox(context.windows, kTooNarrow, buttonset::Ok);
    return false;
  }
  // Left when the dialog is cancelled, the job cannot begin or the listing is complete. After a
  // failed listing the title and boxes keep their last answers, while the dates are proposed
  // afresh.
  for (;;) {
    const std::optional<ListingRange> range =
        ask_print_register(context.windows, context.today, context.account.index().lastDate(), context.choices);
    if (!range) return false;
    // Runs on every round, even right after print_listing has ended its own job, so end_job must
    // accept a call with no job running.
    engine.end_job(true);
    if (!engine.begin_job(setup)) return false;
    // The title is a view into context.choices, so the request is built anew after each dialog and
    // the choices must not change while it prints.
    const ListingRequest request{.from = range->from,
                                 .to = range->to,
                                 .title = context.choices.title,
                                 .oneLine = context.choices.oneLine,
                                 .splits = context.choices.splits};
    if (print_listing(engine, context.account, context.accountName, context.today, request)) return true;
  }
}

}  // namespace kestril
