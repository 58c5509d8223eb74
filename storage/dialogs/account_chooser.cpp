/*
 * Runs the dialog in which the user picks an account by typing a name or by moving through a list.
 * What counts in the end is the text field: the list only copies its current line into it, and the
 * loop resolves that text and hands an account to the caller's action. Shortcuts are turned into
 * Enter or Esc and leave a flag behind, so the dialog ends in the ordinary way and the loop reads
 * the flags afterwards. The window stays open from round to round until the action accepts a
 * choice or the user leaves.
 */
#include "storage/dialogs/account_chooser.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/padding.h"
#include "register/fields/field_access.h"
#include "shell/framework/commands.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "storage/dialogs/account_context.h"
#include "storage/dialogs/account_navigation.h"

namespace kestril {

namespace {

// The field numbers are positions in the table of buildChooserForm, where 1 is the "Account name:"
// label. Reordering that table means changing them too.
constexpr int kDirectoryField = 0;
constexpr int kNameField = 2;
constexpr int kListField = 3;
constexpr int kNameWidth = 12;
constexpr int kListRows = 12;  // the heading and ten lines
constexpr int kClientColumns = 66;
constexpr int kListColumns = kClientColumns - 2;
// The list centres its heading two columns in, one right of where its
// lines start: each line gets a blank in front, so that the heading's
// words stand over their columns.
static_assert((kListColumns - static_cast<int>(kAccountListHeading.size())) / 2 ==
              kListLinesLeft / kUnitsPerColumn + 1);
// The list starts at row 3 and fills rows 3 to 14, row 15 stays blank, and the buttons stand at 3
// + 12 + 1 = 16.
constexpr int kButtonRow = 3 + kListRows + 1;

struct PurposeText {
  const char* verb;
  int help;
};
// Indexed by the value of ChooserPurpose, so the rows must keep the order of that enum.
constexpr std::array<PurposeText, 3> kPurposes = {
    {{"Open", help::kOpenAccount}, {"Delete", help::kDeleteAccount}, {"Rename", help::kRenameAccount}}};

std::string trimmedUpper(std::string_view text) {
  std::string result(without_surrounding_blanks(text));
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
  return result;
}

// The name field shows what it types in upper case.
bool upperCaseKey(Form&, Field&, Event& event) {
  // The event is changed in place, so what handles it next sees the capital: 'b' is 98, and 98 -
  // 97 + 65 = 66 is 'B'.
  if (event.kind == EventKind::Key && event.code >= 'a' && event.code <= 'z') event.code = event.code - 'a' + 'A';
  return true;
}

// The state of one run of the dialog. The window's handlers hold references to it, so it must
// outlive the window; runAccountChooser keeps it as a local and closes the window before
// returning.
struct Chooser {
  AccountContext& context;
  Window* window = nullptr;
  bool forceRebuild = false;
  bool setUpInstead = false;

  Form& form() { return *window->form; }
  ListControl& list() { return *form().field(kListField).list; }

  // Null when the current line is outside the list, as with an empty one. The pointer leads into
  // the list's entries, so it is used at once and not kept across a change of directory.
  const AccountListEntry* currentEntry() {
    const auto& entries = context.accounts.list.entries();
    const int line = list().currentLine;
    if (line < 0 || line >= static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<std::size_t>(line)];
  }

  // The current line's name into the text field.
  void copyCurrentLine() {
    const AccountListEntry* entry = currentEntry();
    if (!entry) return;
    setFieldText(form().field(kNameField), entryName(*entry));
    redrawField(context.windows, form(), kNameField);
  }

  // The highlighted account is the one Enter opens: its name stands in the
  // text field, wholly selected, so that typing replaces it.
  void offerCurrentAccount() {
    const AccountListEntry* entry = currentEntry();
    // A line of another kind leaves the text field as it is.
    if (!entry || entry->kind != ListEntryKind::Account) return;
    copyCurrentLine();
    form().field(kNameField).control.untouched = true;
  }

  // After the directory changed: its name, and the new list from the top.
  void showNewDirectory() {
    Field& directory = form().field(kDirectoryField);
    directory.control.text = context.settings.dataDirectory;
    ListControl& shown = list();
    // The list was read again for the new directory, so the line count must follow it, and the old
    // current line could lie past the new end.
    shown.lineCount = static_cast<int>(context.accounts.list.size());
    shown.topLine = 0;
    shown.currentLine = 0;
    // Cleared first because offerCurrentAccount writes nothing when the top line is no account,
    // and the text typed for the old directory would stay.
    setFieldText(form().field(kNameField), {});
    offerCurrentAccount();
    for (int field : {kDirectoryField, kNameField, kListField}) redrawField(context.windows, form(), field);
  }

  EventAnswer onEvent(Event& event) {
    // New's shortcut is Ctrl+Z too: the desktop may have made it a command.
    const bool newShortcut = event.kind == EventKind::Command && event.command == command::New;
    if (event.isKey(keys::alt('N'))) {
      // Esc alone would mean Cancelled; this flag lets the loop tell the two apart.
      setUpInstead = true;
      event = Event::key(keys::Esc);
    } else if (event.isKey(keys::ctrl('Z')) || (newShortcut && event.code == keys::ctrl('Z'))) {
      forceRebuild = true;
      event = Event::key(keys::Enter);
    }
    // Tested after the shortcuts are translated, so Ctrl+Z pressed in the list also takes the name
    // of the current line.
    if (event.isKey(keys::Enter) && form().current == kListField) copyCurrentLine();
    return EventAnswer::PassOn;
  }
};

Form buildChooserForm(Chooser& chooser) {
  AccountContext& context = chooser.context;
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 0, 62), .text = context.settings.dataDirectory},
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 1, 14), .text = "Account name:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(16, 1, kNameWidth),
       .width = kNameWidth,
       .keyHandler = upperCaseKey},
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 3, kListColumns, kListRows),
       .text = std::string(kAccountListHeading),
       .lineCount = static_cast<int>(context.accounts.list.size()),
       .formatLine =
           [&context](int index, std::string& text) {
             // The index is not checked here: lineCount must match the number of entries, which is
             // why showNewDirectory renews it.
             text = " " + context.accounts.list.entries()[static_cast<std::size_t>(index)].display;
           },
       .keyHandler =
           [&chooser](Form&, Field&, Event&) {
             chooser.copyCurrentLine();
             return true;
           }},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(18, kButtonRow, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(36, kButtonRow, 10),
       .text = "Cancel",
       .answer = kAnswerCancel},
  };
  return buildForm(table);
}

}  // namespace

void tellNoAccountSpecified(AccountContext& context) {
  (void)messageBox(context.windows, 0, "No Account Specified",
                   {"No account was specified.", "Please enter an account name."});
}

ChooserEnd runAccountChooser(AccountContext& context, ChooserPurpose purpose, const ChosenAccountAction& action) {
  const PurposeText& text = kPurposes[static_cast<std::size_t>(purpose)];
  Chooser chooser{context};
  const int rows = kButtonRow + 2;
  context.windows.createWindow({.owner = &chooser.window,
                                .rect = {700, 600, columnToUnits(kClientColumns), rowToUnits(rows)},
                                .title = std::string("Select Bank Account to ") + text.verb,
                                .flags = windowflag::SaveScreen,
                                .events = [&chooser](Window&, Event& e) { return chooser.onEvent(e); },
                                .helpNumber = text.help,
                                .form = buildChooserForm(chooser)});
  const int start = context.accounts.list.startLine(context.settings.currentAccount);
  (void)moveCurrentLine(context.windows.desktop(), chooser.list(), start);
  // Comes after the move to the start line, so that the name offered is that of the line
  // highlighted.
  chooser.offerCurrentAccount();
  ChooserEnd end = ChooserEnd::Cancelled;
  while (chooser.window) {
    // Reset for each round, so a Ctrl+Z whose choice was not accepted does not force a rebuild for
    // the next account chosen.
    chooser.forceRebuild = false;
    const Event ending = runDialog(context.windows);
    // An ending other than Enter, or a window already gone, leaves the loop without calling the
    // action.
    if (!chooser.window || !ending.isKey(keys::Enter)) {
      if (chooser.setUpInstead) end = ChooserEnd::SetUpInstead;
      break;
    }
    const std::string typed = trimmedUpper(chooser.form().field(kNameField).control.text);
    if (typed.empty()) {
      tellNoAccountSpecified(context);
      continue;
    }
    const TypedResolution resolved = resolveChosenText(context, typed);
    if (resolved.target == TypedTarget::Directory) chooser.showNewDirectory();
    // The action runs only when the text resolved to an account. After a change of directory, an
    // unresolved text or a refusal by the action, the dialog runs again with the window still
    // open.
    if (resolved.target != TypedTarget::Account || !action(resolved.name, chooser.forceRebuild)) continue;
    end = ChooserEnd::Done;
    break;
  }
  (void)context.windows.closeWindow(&chooser.window);
  return end;
}

}  // namespace kestril
