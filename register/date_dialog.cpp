/*
 * Asks for one date in a modal dialog and gives it back, or nothing when the dialog is left
 * without Enter. The window is sized to the caller's label, and the date field's validator and key
 * handler are both made from one DateEntry. The window is closed before either result is returned.
 */
#include "register/date_dialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"

namespace kestril {

namespace {

// Room for the buttons: Cancel starts at column 16 and is 10 wide, so it ends at 26.
constexpr int kLeastColumns = 30;

}  // namespace

std::optional<PackedDate> run_date_dialog(WindowRing& ring, const PackedDate& today, PackedDate initial,
                                          const DateDialog& dialog) {
  PackedDate date = initial;
  const DateEntry entry{.today = today, .date = date};
  // The label starts at column 2, so one of 10 characters puts the date field at column 14 and
  // leaves two blank columns between them.
  const int fieldColumn = static_cast<int>(dialog.label.size()) + 4;
  const int dateColumns = static_cast<int>(editmask::kFullDate.size());
  // A short label falls back to the least width; a long one widens the window so that the date
  // still fits.
  const int columns = std::max(kLeastColumns, fieldColumn + dateColumns + 5);
  Window* window = nullptr;
  ring.createWindow(
      {.owner = &window,
       .rect = {2500, 2000, columnToUnits(columns), rowToUnits(5)},
       .title = std::string(dialog.title),
       .flags = windowflag::SaveScreen,
       .helpNumber = dialog.helpNumber,
       .form = buildForm(std::array<FieldSpec, 4>{{
           {.kind = ControlKind::StaticText,
            .rect = cellRect(2, 1, fieldColumn - 3),
            .text = std::string(dialog.label)},
           {.kind = ControlKind::EditField,
            .rect = cellRect(fieldColumn, 1, dateColumns),
            .text = date_to_field_text(initial),
            .mask = std::string(editmask::kFullDate),
            .validator = makeFullDateValidator(ring, entry),
            .keyHandler = makeFullDateKeyHandler(entry)},
           {.kind = ControlKind::PushButton,
            .rect = cellRect(4, 3, 8),
            .text = "OK",
            .answer = kAnswerOk,
            .isDefault = true},
           {.kind = ControlKind::PushButton, .rect = cellRect(16, 3, 10), .text = "Cancel", .answer = kAnswerCancel},
       }})});
  const Event ending = runDialog(ring);
  // Worked out before closeWindow, which is given the address of this same pointer.
  const bool confirmed = window && ending.isKey(keys::Enter);
  (void)ring.closeWindow(&window);
  // Cancelling gives nothing, not the initial date, so the caller can tell it from an unchanged
  // date that was confirmed.
  if (!confirmed) return std::nullopt;
  return date;
}

}  // namespace kestril
