/*
 * Shows the modal boxes of reconciliation and turns their endings into a bool or a choice. Buttons
 * beyond the standard set are recognized through state shared in windows.messages(): the help
 * number goes in before a box opens, and the last key is read straight after it closes, before
 * another box can replace it. The statement balance has a form of its own and works on a copy,
 * which reaches the caller on confirmation.
 */
#include "register/reconcile_boxes.h"

#include <array>
#include <string>
#include <vector>

#include "common/amount_fixed.h"
#include "common/edit_mask.h"
#include "common/padding.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::string_view kProblem = "P R O B L E M";

constexpr std::array<std::string_view, 5> kTooLarge = {
    kProblem, "Your account is out of balance by over", "10 million dollars.  Kestril cannot make",
    "a balance adjustment for that amount.", "Press OK, then F1 for help."};

// The difference as the boxes show it, without blanks around it.
std::string differenceText(Amount difference) {
  // Trimmed because the text is set inside sentences, where the padding to ten columns would show
  // as a gap. The copy is made while the formatted text still exists.
  return std::string(without_surrounding_blanks(format_amount_fixed(difference, 10)));
}

// The validator writes to `entered`, which must therefore outlive the form. A balance of 0 starts
// as an empty field.
Form statementForm(WindowRing& windows, Amount& entered, Amount shown) {
  const std::string_view mask = editmask::kLongAmount;
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 1, 36), .text = "Ending balance from bank statement:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(38, 1, static_cast<int>(mask.size())),
       .text = shown == 0 ? std::string() : format_amount_text(shown, kSignedAmountTextWidth),
       .mask = std::string(mask),
       .rightAligned = true,
       .validator = makeSignedAmountValidator(windows, entered),
       .keyHandler = makeSignedAmountKeyHandler(windows)},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(14, 3, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(28, 3, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  return buildForm(table);
}

}  // namespace

bool ask_statement_balance(WindowRing& windows, Amount& statementBalance) {
  // The validator stores here and not in the caller's value, so Cancel or Esc after typing leaves
  // that value as it was.
  Amount entered = statementBalance;
  Window* window = nullptr;
  windows.createWindow({.owner = &window,
                        .rect = {columnToUnits(14), rowToUnits(8), columnToUnits(53), rowToUnits(5)},
                        .title = "Ending Bank Balance",
                        .flags = windowflag::SaveScreen,
                        .helpNumber = help::kEndingBankBalance,
                        .form = statementForm(windows, entered, statementBalance)});
  // Field 1 is the amount, after the label at 0. Its starting text was set with the form, so the
  // comma places are brought in line with it here.
  if (window) updateCommaSlots(window->form->field(1));
  const Event ending = runDialog(windows);
  // The window may be gone when the dialog returns; that counts as not confirmed.
  const bool confirmed = window && ending.isKey(keys::Enter);
  if (confirmed) statementBalance = entered;
  (void)windows.closeWindow(&window);
  return confirmed;
}

OutOfBalanceChoice ask_out_of_balance(WindowRing& windows, Amount difference) {
  const std::string shown = differenceText(difference);
  // The difference is the cleared total less the bank's. Cleared 500.00 against 450.00 gives
  // 50.00: the register has too much cleared, so too few payments or too many deposits are marked.
  // Below zero the two words change places.
  const std::string tooFew = difference > 0 ? "payment" : "deposit";
  const std::string tooMany = difference < 0 ? "payment" : "deposit";
  // Three labels over a two-answer set: Quit has no answer code of its own and is told apart by
  // its key below.
  customButtons(windows, {"Quit", "OK", "Cancel"});
  windows.messages().pendingHelpNumber = help::kOutOfBalance;
  const std::uint16_t answer = messageBox(
      windows, buttonset::OkCancel, "Out of Balance",
      {"\tCheck Register does not balance with Bank Statement\t", "",
       "There is a difference of " + shown + ".  Your register may have:",
       std::string(10, ' ') + "- too few " + tooFew + "s marked as cleared",
       "  and/or  - too many " + tooMany + "s marked as cleared", "  and/or  - incorrect dollar amounts on some items",
       "", "   Press Cancel to return to the register to find and fix the problem",
       "or Press Quit to quit reconciling for now (your work will be saved)",
       "or Press OK to accept the bank's records as correct (and add a balance", "       adjustment)"});
  // OK is tested first, then the key for Quit; whatever is left, Esc included, goes back to the
  // register, which changes nothing.
  if (answer == kAnswerOk) return OutOfBalanceChoice::Adjust;
  if (windows.messages().lastKey == keys::alt('Q')) return OutOfBalanceChoice::Quit;
  return OutOfBalanceChoice::BackToRegister;
}

void tell_difference_too_large(WindowRing& windows) { (void)messageBlockBox(windows, kTooLarge, buttonset::Ok); }

bool confirm_balance_adjustment(WindowRing& windows, Amount difference) {
  // The heading line keeps the sign and the sentence drops it: "-25.00" shows as "Difference:
  // $-25.00" and as a deposit for $25.00. A cleared total below the bank's needs a deposit to
  // raise it, one above needs a payment.
  const std::string shown = differenceText(difference);
  const std::string magnitude = shown.starts_with('-') ? shown.substr(1) : shown;
  windows.messages().pendingHelpNumber = help::kAddingBalanceAdjustment;
  return messageBox(windows, buttonset::OkCancel, "Adding Balance Adjustment",
                    {"\tDifference: $" + shown + "\t", "", "Kestril is about to add an entry to your register to make",
                     "it agree with the statement.  The entry will appear as a",
                     "`Balance Adjustment' " + std::string(difference <= 0 ? "deposit" : "payment") + " for $" +
                         magnitude + ".",
                     "", "WARNING:  Whenever you add a balance adjustment, an error",
                     "is possible.  To avoid all chance for error, abandon this",
                     "operation by pressing Cancel, and fix the difference",
                     "yourself.  This may require reconciling previous months'",
                     "statements if you have skipped any."}) == kAnswerOk;
}

// `adjusted` changes the headline alone; the buttons and the result are the same either way.
bool reconcile_complete(WindowRing& windows, bool adjusted) {
  customButtons(windows, {"Print", "OK"});
  windows.messages().pendingHelpNumber = help::kReconcileComplete;
  (void)messageBox(
      windows, buttonset::Ok, "Reconcile Complete",
      {adjusted ? "\tRegister Adjusted to Agree With Statement\t" : "\tCongratulations!  Your Account Balances.\t", "",
       "Each * in your register has been changed to an X and your",
       "records have been updated to match your bank statement.", "", "   Press OK to leave reconciling",
       "or Press Print to print a Reconciliation report", ""});
  // The box's own answer is dropped, as Print shows up in the last key. OK and Esc both give
  // false.
  return windows.messages().lastKey == keys::alt('P');
}

void tell_reconcile_halted(WindowRing& windows) { problemBox(windows, "Reconcile halted due to I/O error."); }

}  // namespace kestril
