/*
 * Shows a help screen by number, or a small window with the reason when there is none. showHelp
 * marks help as open, checks the number against the index, reads that screen's bytes and hands the
 * decoded lines to runHelpWindow. The text is read from the file at each request, but the index
 * has to be filled by loadHelpIndex beforehand.
 */
#include "shell/framework/help_window.h"

#include <string>

#include "shell/framework/button_sets.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr int kProblemColumns = 40;
constexpr int kProblemRows = 6;

// The screen's text, read from the help file; nothing when it cannot be
// read or the user gave up asking for the program disk.
std::optional<std::vector<std::uint8_t>> readScreenText(const HelpSource& source, int number) {
  CheckedFileAccess& files = source.files;
  const std::string path = source.helpFilePath();
  CheckedFile file;
  // Asks for the disk after each failed open and tries again until the file opens or the user
  // cancels.
  while (!files.checkedOpenMode(path, OpenMode::Read, file, true))
    if (messageBox(source.windows, buttonset::OkCancel, "", {source.diskPrompt}) == kAnswerCancel) return std::nullopt;
  std::vector<std::uint8_t> text(source.help.screenLength(number));
  // The read runs only when the seek succeeded; the file is closed in either case before the
  // result is looked at.
  const bool read =
      files.checkedSeek(file, static_cast<std::int32_t>(source.help.screen(number).offset), SeekOrigin::Start, true) &&
      files.checkedReadLarge(file, text, true);
  (void)files.checkedClose(file);
  if (!read) return std::nullopt;
  return text;
}

// Marks the help window open for as long as it stays in scope.
struct OpenHelpWindow {
  // The destructor clears the flag on each way out of showHelp, also when an exception unwinds it,
  // so help can be opened again.
  explicit OpenHelpWindow(HelpIndex& help) : help(help) { help.windowOpen = true; }
  ~OpenHelpWindow() { help.windowOpen = false; }
  HelpIndex& help;
};

}  // namespace

void showHelpProblem(WindowRing& ring, bool titledHelp, const std::string& text) {
  const Rect rect =
      cellRect((kScreenColumns - kProblemColumns) / 2, (kScreenRows - kProblemRows) / 2, kProblemColumns, kProblemRows);
  const FieldSpec ok{.kind = ControlKind::PushButton,
                     .rect = cellRect((kProblemColumns - 9) / 2, kProblemRows - 2, 9),
                     .text = "OK",
                     .answer = kAnswerOk,
                     .isDefault = true};
  Window* window = nullptr;
  Desktop& desktop = ring.desktop();
  ring.createWindow(
      {.owner = &window,
       .rect = rect,
       .title = titledHelp ? "Help" : "Help Problem",
       .flags = windowflag::SaveScreen,
       .draw = [&desktop, text](
                   Window& w) { drawTextAt(desktop, w.inner.x + columnToUnits(2), w.inner.y + rowToUnits(1), text); },
       .form = buildForm(std::span(&ok, 1))});
  (void)runDialog(ring);
  (void)ring.closeWindow(&window);
}

void showHelp(const HelpSource& source, int number) {
  HelpIndex& help = source.help;
  if (help.windowOpen) return;
  const OpenHelpWindow open(help);
  // Must come before help.screen() and screenLength(), which index the entries without a check of
  // their own.
  if (help.count < 1 || number < 0 || number >= help.count) {
    std::string text = "Help file not available.";
    // A window without help says so even when the help file is missing too.
    if (number < 0) {
      text = "No help available here.";
    } else if (help.count >= 1) {
      text = "Help screen " + std::to_string(number) + " is missing.";
    }
    showHelpProblem(source.windows, number < 0, text);
    return;
  }
  const auto text = readScreenText(source, number);
  // A cancelled prompt and a failed read both end here, without a help window.
  if (!text) return;
  const HelpIndexEntry& entry = help.screen(number);
  runHelpWindow(source.windows, decodeHelpText(*text), entry.visibleLines, entry.width);
}

}  // namespace kestril
