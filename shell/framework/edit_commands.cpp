/*
 * Carries out the clipboard commands of the Edit menu. addFacts records the state of the current
 * text field and the clipboard, the rules in kCommands read those facts, and the chosen row runs
 * its operation on the field. Each action looks the field up again through activeTextField,
 * because the focus may differ from when the facts were gathered.
 */
#include "shell/framework/edit_commands.h"

namespace kestril {

namespace {

bool fieldWithText(const MenuFacts& f) { return f.textFieldCurrent && f.fieldHasText; }
bool pastePossible(const MenuFacts& f) { return f.textFieldCurrent && f.clipboardHasText; }

// The clipboard works on the current text field of the active form; a
// changed field is drawn again.
template <bool (Desktop::*Operation)(Control&)>
bool changeField(EditCommands& edit, const Event&, std::string_view) {
  WindowRing& windows = edit.windows();
  Field* field = activeTextField(windows);
  if (!field) return false;
  (void)(windows.desktop().*Operation)(field->control);
  Window& window = windows.activeWindow();
  // Redraws by index, which is still the field just changed, as activeTextField returned the
  // form's current one.
  windows.drawField(window, window.form->current);
  edit.menusChanged();
  // False tells the event loop that no new event is pending.
  return false;
}

bool copyField(EditCommands& edit, const Event&, std::string_view) {
  // Copying leaves the field as it was, so nothing is redrawn, but the menus are refreshed because
  // Paste depends on the clipboard.
  if (const Field* field = activeTextField(edit.windows())) (void)edit.windows().desktop().copyField(field->control);
  edit.menusChanged();
  return false;
}

const CommandRow<EditCommands> kCommands[] = {
    {command::Cut, fieldWithText, changeField<&Desktop::cutField>},
    {command::CopyText, fieldWithText, copyField},
    {command::Paste, pastePossible, changeField<&Desktop::pasteField>},
    {command::Clear, fieldWithText, changeField<&Desktop::clearField>},
};

}  // namespace

Field* activeTextField(WindowRing& windows) {
  Window& active = windows.activeWindow();
  if (!active.form || !active.form->hasCurrent() || !active.form->currentField().isEdit()) return nullptr;
  return &active.form->currentField();
}

std::span<const CommandRow<EditCommands>> EditCommands::commands() { return kCommands; }

void EditCommands::addFacts(MenuFacts& facts) {
  facts.clipboardHasText = windows_.desktop().clipboardHasText();
  // Without a text field both field facts keep the values the caller passed in.
  if (const Field* field = activeTextField(windows_)) {
    const Control& control = field->control;
    facts.textFieldCurrent = true;
    facts.fieldHasText = control.selectionStart != control.selectionEnd || !control.text.empty();
  }
}

}  // namespace kestril
