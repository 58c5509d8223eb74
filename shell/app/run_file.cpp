/*
 * Asks for a program and an optional data file, notes them in programToRun and starts the
 * program's exit. The choice has to be stored before exitProgram is called, since that call
 * normally does not come back. If it does return, the choice is dropped.
 */
#include "shell/app/run_file.h"

#include "common/padding.h"
#include "shell/app/program.h"
#include "shell/app/start_sequence.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"

namespace kestril {

namespace {

constexpr int kPathColumns = 40;
// These two are positions in the table of runFileForm, counted from 0 with the labels included.
// Moving a row there means changing them.
constexpr int kProgramField = 1;
constexpr int kDataFileField = 3;
// Help screen -1: the generic one.
constexpr int kRunFileHelp = -1;

Form runFileForm() {
  const FieldSpec table[] = {
      {.kind = ControlKind::StaticText, .rect = cellRect(1, 1, 10), .text = " Program: "},
      {.kind = ControlKind::EditField, .rect = cellRect(13, 1, kPathColumns), .width = kPathColumns},
      {.kind = ControlKind::StaticText, .rect = cellRect(1, 2, 12), .text = " Data File: "},
      {.kind = ControlKind::EditField, .rect = cellRect(13, 2, kPathColumns), .width = kPathColumns},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(15, 4, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(31, 4, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  return buildForm(table);
}

std::string fieldText(const Window& window, int index) {
  return std::string(without_surrounding_blanks(window.form->field(index).control.text));
}

}  // namespace

// For "BOOKS.DAT" the result is a blank, the name and a carriage return, 11 characters in all.
std::string runArgumentLine(std::string_view dataFile) {
  if (dataFile.empty()) return {};
  return " " + std::string(dataFile) + "\r";
}

void runFileCommand(Program& program) {
  Window* window = nullptr;
  program.windows.createWindow({.owner = &window,
                                .rect = {1250, 1700, 5500, 1320},
                                .title = "Run File",
                                .flags = windowflag::SaveScreen,
                                .helpNumber = kRunFileHelp,
                                .form = runFileForm()});
  const Event ending = runDialog(program.windows);
  // `window` is the owner slot, so it is null if the window was closed during the dialog. That
  // counts as cancelled, as does any ending other than Enter.
  const bool confirmed = window && ending.isKey(keys::Enter);
  // Both fields are read before closeWindow, because the form belongs to the window.
  const std::string path = window ? fieldText(*window, kProgramField) : std::string();
  const std::string dataFile = window ? fieldText(*window, kDataFileField) : std::string();
  (void)program.windows.closeWindow(&window);
  // The text is already trimmed, so a path of blanks alone cancels too.
  if (!confirmed || path.empty()) return;
  program.programToRun = std::make_pair(path, runArgumentLine(dataFile));
  exitProgram(program, false);
  program.programToRun.reset();  // a window refused to close: nothing is run later
}

}  // namespace kestril
