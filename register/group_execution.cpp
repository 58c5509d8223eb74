/*
 * Enters the memorized transactions of a group into the register on one date. choose_group_run
 * settles group and date without touching the register, enter_group records the members one after
 * another through recordMember and commits, and execute_group then shows the result. The first
 * member that fails ends the run; those recorded before it are kept. The group's next date moves
 * on only after every member is recorded and the commit has succeeded.
 */
#include "register/group_execution.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/padding.h"
#include "register/date_dialog.h"
#include "register/fields/check_number_field.h"
#include "register/group_dialogs.h"
#include "register/leave_line.h"
#include "register/register_view.h"
#include "register/rules/memorized_transactions.h"
#include "register/rules/transaction_groups.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "shell/framework/message_layout.h"
#include "storage/address_block.h"
#include "storage/split_detail.h"

namespace kestril {

namespace {

// Register positions 1 to this many are shown from the top for review.
constexpr std::size_t kReviewRowOfFirst = 4;

void tellGroupEmpty(WindowRing& ring) {
  (void)messageBox(
      ring, buttonset::Ok, "Group Empty",
      {"No memorized transactions have been assigned", "to this group.",
       "To assign transactions, press OK, then select", "\"Set up transaction group\" from the Quick Entry", "menu."});
}

// With two of five recorded the second line reads "2 of the group's 5 transactions were entered."
void tellStopped(WindowRing& ring, std::size_t entered, std::size_t members) {
  (void)messageBox(ring, buttonset::Ok, "P R O B L E M",
                   {"Could not record item.", std::to_string(entered) + " of the group's " + std::to_string(members) +
                                                  " transactions were entered."});
}

// Told after the transactions are already recorded and committed; only the schedule stays where it
// was.
void tellDateKept(WindowRing& ring) {
  (void)messageBox(ring, buttonset::Ok, "W A R N I N G",
                   {"The group's next scheduled date would be", "after 12/31/2027.  The group keeps its date."});
}

AddressBlock addressBlockOf(const std::array<std::string, MemorizedEntry::kAddressLineCount>& texts) {
  // Form order: address line 1, message, address lines 2 to 5.
  return {.message = texts[1], .lines = {texts[0], texts[2], texts[3], texts[4], texts[5]}};
}

// Records one member as a new transaction on `date`: its split chain and
// address block first, released again when the transaction could not be
// recorded. The position it went to, none after a failure the user was
// told of (apart from "Could not record item.").
std::optional<std::size_t> recordMember(RegisterEngine& engine, const MemorizedEntry& entry, PackedDate date) {
  // The split lines and address block are written before the transaction because it stores their
  // record numbers. Each later failure must therefore release what was written so far, or those
  // records would be left with no transaction pointing to them.
  OpenAccount& account = engine.account();
  const bool check = entry.type == MemorizedType::Check;
  const std::vector<SplitLine> lines = stored_split_lines(entry.splits);
  const bool addressed = check && entry.address;
  // Counts the records needed besides the transaction itself, so that room for everything is
  // checked before the first write. A check without splits but with an address needs 1 +
  // kAddressBlockRecords.
  const std::size_t sideRecords = splitRecordCount(lines.size()) + (addressed ? kAddressBlockRecords : 0);
  if (!account.roomForTransaction(static_cast<std::uint32_t>(1 + sideRecords))) {
    engine.memoryFull();
    return std::nullopt;
  }
  // A check gets the number that marks it as to be printed and is entered as not cleared, even if
  // its entry is marked cleared. Other types have no number and take over the cleared mark.
  TransactionValues values{.date = date,
                           .amount = entry.amount,
                           .checkNumber = check ? std::string(kCheckToPrintNumber) : std::string(),
                           .payee = entry.description,
                           .memo = entry.memo,
                           .cleared = !check && entry.cleared ? ClearedStatus::Cleared : ClearedStatus::NotCleared};
  if (!lines.empty()) {
    const std::optional<RecordNumber> first = account.writeSplitLines(lines);
    // Nothing has been written for this member that would need releasing.
    if (!first) return std::nullopt;
    values.splitCount = static_cast<std::uint16_t>(lines.size());
    values.firstSplitRecord = *first;
  }
  if (addressed) {
    values.addressRecord = account.writeAddressBlock(0, addressBlockOf(*entry.address));
    // Record number 0 means the block could not be written. The split chain is already there and
    // is given back.
    if (*values.addressRecord == 0) {
      if (values.splitCount) (void)account.releaseSplitChain(values.firstSplitRecord, values.splitCount);
      return std::nullopt;
    }
  }
  const RecordOutcome outcome = engine.record_transaction(values, engine.newPosition(), /*changed=*/true);
  if (outcome.success) return outcome.position;
  // The transaction was refused, so both side structures are released, each only if it was
  // written.
  if (values.splitCount) (void)account.releaseSplitChain(values.firstSplitRecord, values.splitCount);
  if (values.addressRecord) (void)account.releaseAddressBlock(*values.addressRecord);
  return std::nullopt;
}

// The register around the entered transactions, the first of them current,
// with the box that asks the user to review them above or below them.
void showForReview(RegisterSession& s, Window& window, std::size_t first) {
  const bool fromTop = first <= kReviewRowOfFirst;
  // Past position 4 the first transaction is placed three positions below the top: first = 10
  // gives top = 7. The box then goes to row 2 and speaks of the transactions below it; with the
  // register shown from its start it goes to row 15 and speaks of those above.
  s.top = fromTop ? 0 : first - (kReviewRowOfFirst - 1);
  showPosition(s, window, first);
  tell_group_entered(s.context.windows, fromTop, rowToUnits(fromTop ? 15 : 2));
}

}  // namespace

std::optional<GroupRun> choose_group_run(MemorizedContext& context, const PackedDate& today) {
  const std::optional<int> number = choose_group(context, GroupListPurpose::Execute);
  if (!number) return std::nullopt;
  const TransactionGroup group = context.list.group(*number);
  // A group can be defined and still have no members, so both are checked before a date is asked
  // for.
  if (!group.defined || group_members(context.list, *number).empty()) {
    tellGroupEmpty(context.windows);
    return std::nullopt;
  }
  // Offers the group's next date, or today when the stored one is not a valid date.
  const std::optional<PackedDate> date =
      run_date_dialog(context.windows, today, is_valid_packed_date(group.nextDate) ? group.nextDate : today,
                      {"Transaction Group Date", "Date of transactions:", help::kTransactionGroupDate});
  if (!date) return std::nullopt;
  return GroupRun{*number, *date};
}

GroupEntered enter_group(RegisterEngine& engine, MemorizedContext& context, const GroupRun& run) {
  // All members are decoded before the first is recorded, which also fixes the total reported to
  // the user.
  std::vector<MemorizedEntry> entries;
  for (ListPosition p : group_members(context.list, run.number))
    entries.push_back(MemorizedEntry::decode(context.list.entryAt(p)));
  GroupEntered result{.members = entries.size()};
  for (const MemorizedEntry& entry : entries) {
    const std::optional<std::size_t> position = recordMember(engine, entry, run.date);
    // Stops at the first failure; the members after it are not tried.
    if (!position) break;
    // One recorded at or before the lowest moves that one down.
    result.lowest = result.entered == 0 ? *position : std::min(result.lowest, *position);
    ++result.entered;
  }
  // Also done after a stop, so that the members already recorded are committed.
  const bool committed = engine.account().commitChange();
  if (result.entered < result.members || !committed) {
    // A failed commit comes here too. complete stays false and the group's date is not advanced,
    // so the group remains due on the same date.
    tellStopped(context.windows, result.entered, result.members);
    return result;
  }
  result.complete = true;
  // Reaching the end of the date range changes nothing about the run: the result is still
  // complete, and the user is told that the date stayed.
  if (advance_stored_group(context.list, run.number) == GroupAdvance::PastLastDate) tellDateKept(context.windows);
  return result;
}

void tell_group_entered(WindowRing& ring, bool above, int y) {
  // Set ahead of the box, since messageBoxAt is given no help number.
  ring.messages().pendingHelpNumber = help::kTransactionGroupEntered;
  const std::vector<std::string> lines = {
      above ? "Review the transactions above.  If needed," : "Review the transactions below.  If needed,",
      "enter dollar amounts and other changes."};
  (void)messageBoxAt(ring, buttonset::Ok, kCentred, y, "Transaction Group Entered", lines);
}

void execute_group(RegisterSession& s, Window& window, MemorizedContext& context) {
  const std::optional<GroupRun> run = choose_group_run(context, s.context.today);
  // The line being edited is left only after group and date are chosen, so cancelling does not
  // disturb it. If the line cannot be left, nothing is entered.
  if (!run || !leaveCurrentLine(s, window, LeaveTrigger::Move).proceed) return;
  const GroupEntered entered = enter_group(s.engine, context, *run);
  if (entered.complete)
    showForReview(s, window, entered.lowest);
  else if (entered.entered > 0)
    showPosition(s, window, entered.lowest);
}

}  // namespace kestril
