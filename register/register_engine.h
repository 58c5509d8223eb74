#pragma once
// The register engine: the layer between the register line and the open
// account. It loads a stored transaction into the line (saving the line
// image), tells whether the line changed, records transactions' values as
// new ones or as changes and deletes transactions through the account's
// change protocol (transaction_changes.h), and keeps the balances and the
// first check to print.
//
// Each record or delete is complete when it returns: the record is
// written, the index updated and marked changed, and the header committed
// by its policy.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/packed_date.h"
#include "common/wide_amount.h"
#include "platform/machine/bios.h"
#include "register/fields/entry_options.h"
#include "register/line_image.h"
#include "register/register_line.h"
#include "register/rules/reconcile_totals.h"
#include "shell/framework/recording_status.h"
#include "storage/memorized_list_entries.h"
#include "storage/open_account.h"
#include "storage/transaction_changes.h"

namespace kestril {

struct RecordOutcome {
  bool success = false;
  bool moved = false;  // the transaction changed places (or sides of today)
  bool amountChanged = false;
  bool wasNew = false;
  std::size_t position = 0;  // where the transaction is now
};

class RegisterEngine {
 public:
  // REQUIRES: every argument outlives the engine; the account is open.
  RegisterEngine(OpenAccount& account, WindowRing& ring, Bios& bios, const EntryOptions& options,
                 const PackedDate& today);

  [[nodiscard]] OpenAccount& account() { return account_; }
  // N, and the position of the new transaction.
  [[nodiscard]] std::size_t count() const { return account_.index().entryCount(); }
  [[nodiscard]] std::size_t newPosition() const { return count() + 1; }

  // Fills the line from the transaction at `position`, or from the
  // new-line image for N + 1, and saves the line image. False when the
  // record cannot be read (the line is then emptied).
  [[nodiscard]] bool load_transaction(Form& form, RegisterLine& line, std::size_t position);
  // Records `values` as a new transaction (position N + 1) or as a change
  // of the one at `position`; `changed` tells whether the line differs
  // from its image (line_changed), and an unchanged existing one succeeds
  // at once. The caller shows "Could not record item." after a failure,
  // which leaves the stored state as it was.
  [[nodiscard]] RecordOutcome record_transaction(const TransactionValues& values, std::size_t position, bool changed);
  // "Memory Full": the account can take no more transactions.
  void memoryFull();
  // False (nothing deleted) after a failure the user has been told of.
  [[nodiscard]] bool delete_transaction(std::size_t position);

  // Compares the line with its saved image; a change that touches a
  // reconciled item makes the cleared-item warning due.
  [[nodiscard]] bool line_changed(const Form& form, const RegisterLine& line);
  void save_line_image(const Form& form, const RegisterLine& line);
  // Undoes the user's edits: the loaded texts and values come back.
  void restore_line_image(Form& form, RegisterLine& line);
  // Empties every edit field but the date, the amount and the split, puts
  // the cursor on the first field and makes this the new-line image.
  // While reconciling, what the line counted is no longer counted.
  void clear_line(Form& form, RegisterLine& line);
  // clear_line after the new transaction was recorded: the next new line.
  void startNextNewLine(Form& form, RegisterLine& line);
  // Leaving the unrecorded new line: its contents are shown again on return.
  void keepNewLine(const Form& form, const RegisterLine& line);
  // What the row of the new transaction shows while it is not current.
  struct NewLineView {
    RegisterLine values;
    std::string number, payee, memo;
    char cleared = ' ';
  };
  [[nodiscard]] NewLineView newLineView() const;
  // The kept new line holds something typed (its date aside) or split lines.
  [[nodiscard]] bool newLineInProgress() const;

  [[nodiscard]] WideAmount ending_balance() const;
  // Only while the last transaction is dated after today.
  [[nodiscard]] std::optional<WideAmount> current_balance() const;
  [[nodiscard]] std::size_t month_step(int direction, std::size_t position, bool toPrintOnly) const;
  [[nodiscard]] std::size_t to_print_step(int direction, std::size_t position) const;
  [[nodiscard]] std::size_t first_check_to_print() const { return firstCheckToPrint_; }

  // While the register reconciles, `tally` keeps the reconciliation totals
  // with every load, edit, record and delete of the line; nullptr ends it.
  // REQUIRES: the tally outlives its use here.
  void reconcileWith(ReconcileTally* tally) { tally_ = tally; }
  [[nodiscard]] bool reconciling() const { return tally_ != nullptr; }
  // The line's mark or amount changed (its amount as the line's value).
  void lineEdited(const Form& form, const RegisterLine& line);
  // The line's cleared mark differs from the one loaded (line_changed).
  [[nodiscard]] bool clearedMarkChanged() const { return clearedMarkChanged_; }
  // What the totals count of the new transaction typed on the blank line.
  [[nodiscard]] std::optional<ClearedItem> unrecordedNewLine() const;

  // The cleared-item warning is due (the confirmations reset it).
  [[nodiscard]] bool& clearedChangeDue() { return clearedChangeDue_; }
  [[nodiscard]] bool reconciledItem() const { return reconciledItem_; }

  // The memorized transaction the line was recalled from or memorized as;
  // loading a transaction or clearing the line forgets it.
  std::optional<MemorizedEntry> recalledLink;

  // The position the register shows when it opens again, and the one of
  // the write-checks screen (moved down by an insertion at or before it).
  std::size_t rememberedRegisterPosition = 0;
  std::size_t rememberedCheckPosition = 0;

  RecordingStatus& status() { return status_; }
  // After a return to a recovery point: the status box went with every
  // other window, so no level of it is open any more.
  void clearInProgress() { status_.forget(); }

 private:
  struct NewLine {
    LineImage image;
    RegisterLine values;
  };

  void loadNewLine(Form& form, RegisterLine& line);
  void emptyLine(Form& form, RegisterLine& line);
  void fillFromRecord(Form& form, RegisterLine& line, const TransactionRecord& record);
  [[nodiscard]] RecordOutcome recordNew(const TransactionValues& values);
  [[nodiscard]] RecordOutcome recordChange(const TransactionValues& values, std::size_t position);
  // `position` is where the transaction was before recording.
  void finishRecord(const RecordOutcome& outcome, bool changed, std::size_t position);

  OpenAccount& account_;
  WindowRing& ring_;
  Bios& bios_;
  const EntryOptions& options_;
  const PackedDate& today_;
  RecordingStatus status_;
  LineImage image_;
  RegisterLine loaded_;  // the values as loaded, for undoing edits
  std::optional<NewLine> newLine_;
  bool reconciledItem_ = false;
  bool clearedChangeDue_ = false;
  bool clearedMarkChanged_ = false;
  ReconcileTally* tally_ = nullptr;
  // Found once and then kept by each record and delete, which look only
  // at the positions they touched.
  std::size_t firstCheckToPrint_ = 1;
};

}  // namespace kestril
