/*
 * Asks the user before an edited transaction is left or deleted, and gives the go-ahead answer
 * without a box when confirmations are off. Both questions go through the cleared-item warning
 * first and share the caller's `warningDue` flag with it, so whichever is asked first uses the
 * warning up.
 */
#include "register/fields/confirmations.h"

#include <array>
#include <string_view>

#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 4> kClearedItemWarning = {
    "W A R N I N G", "The changes you are about to make to a cleared (X) item",
    "could cause your records to be out of balance with the", "bank the next time you reconcile your account."};
constexpr std::array<std::string_view, 4> kLeavingTransaction = {
    "Leaving Transaction", "Do you want to save the changes", "to this transaction?  (Press ",
    "Cancel to return to editing)"};
constexpr std::array<std::string_view, 4> kDeletingTransaction = {
    "Deleting Transaction", "Are you sure you want to delete", "this transaction?  (Press No to", "return to editing)"};

}  // namespace

void warnAboutClearedItem(WindowRing& ring, const EntryOptions& options, bool& warningDue) {
  if (!options.requestConfirmation || !warningDue) return;
  (void)messageBlockBox(ring, kClearedItemWarning, buttonset::Ok);
  // Reset only once the box was shown; the early return above keeps a due warning for a later call
  // with confirmations on.
  warningDue = false;
}

LeaveChoice confirmLeave(WindowRing& ring, const EntryOptions& options, bool& warningDue) {
  if (!options.requestConfirmation) return LeaveChoice::Save;
  warnAboutClearedItem(ring, options, warningDue);
  switch (messageBlockBox(ring, kLeavingTransaction, buttonset::YesNoCancel)) {
    case kAnswerYes: return LeaveChoice::Save;
    case kAnswerNo: return LeaveChoice::Discard;
    // Whatever is neither Yes nor No keeps the user in the form, so nothing is saved or discarded.
    default: return LeaveChoice::ReturnToEditing;
  }
}

bool confirmDelete(WindowRing& ring, const EntryOptions& options, bool& warningDue) {
  if (!options.requestConfirmation) return true;
  warnAboutClearedItem(ring, options, warningDue);
  return messageBlockBox(ring, kDeletingTransaction, buttonset::YesNo) == kAnswerYes;
}

}  // namespace kestril
