/*
 * Wraps messageBox into the few ways the installer talks to the user, and turns the answer into
 * control flow. continueOrExit and tell are the base; the error boxes add fixed wording to them.
 * Leaving is done by throwing InstallerExit, so callers need no result to check.
 */
#include "install/install_messages.h"

#include "install/install_context.h"
#include "platform/desktop/desktop.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::string_view kErrorTitle = "Error";
constexpr std::string_view kSupportLine = "Please contact Orvane Customer Support.";
constexpr std::string_view kRetryOrExit = "Press Enter to retry, or Esc to exit.";

// The column count travels as one character right after the escape: optionLine gives the escape, a
// character of value 4, then the text.
std::string indented(int columns, std::string_view text) {
  return std::string(1, kTabEscape) + static_cast<char>(columns) + std::string(text);
}

}  // namespace

void continueOrExit(WindowRing& windows, std::string_view title, const std::vector<std::string>& lines) {
  // Any answer but OK counts as leaving.
  if (messageBox(windows, buttonset::OkCancel, title, lines) != kAnswerOk) throw InstallerExit{};
}

void tell(WindowRing& windows, std::string_view title, const std::vector<std::string>& lines) {
  (void)messageBox(windows, buttonset::Ok, title, lines);
}

void installFatalError(WindowRing& windows, std::string_view line) {
  tell(windows, kErrorTitle, {std::string(line), std::string(kSupportLine), "", "Press Enter to exit."});
  throw InstallerExit{};
}

void errorReport(WindowRing& windows, std::string_view routine, int step) {
  installFatalError(windows, "Error in " + std::string(routine) + "." + std::to_string(step));
}

// A normal return means the user wants a retry, and repeating the operation is up to the caller.
void destinationError(WindowRing& windows, std::string_view line) {
  continueOrExit(windows, kErrorTitle, {std::string(line), std::string(kSupportLine), "", std::string(kRetryOrExit)});
}

void sourceError(WindowRing& windows, std::string_view line) {
  continueOrExit(windows, kErrorTitle, {std::string(line), "", std::string(kRetryOrExit)});
}

std::string optionLine(std::string_view text) { return indented(4, text); }
// The bullet and its blank take two columns, which is why follow lines are indented by 6 to align
// with the text.
std::string bulletLine(std::string_view text) { return indented(4, "\xFE " + std::string(text)); }
std::string bulletFollowLine(std::string_view text) { return indented(6, text); }

}  // namespace kestril
