#include "shell/framework/problem_boxes.h"

#include <string>

#include "shell/framework/button_sets.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/fatal_error.h"
#include "shell/framework/internal_error.h"
#include "shell/framework/message_box.h"
#include "shell/framework/message_layout.h"
#include "shell/framework/status_box.h"

namespace kestril {

namespace {

// The progress box offers Cancel only.
constexpr int kCancelOnly = 3;

// The progress box's lines as opened: its line between two blank ones,
// held by a placeholder as wide as the line will be.
std::vector<std::string> progressLines() { return {"", "#" + std::string(1, static_cast<char>(26)), ""}; }

}  // namespace

void ProblemBoxes::tell(const ProblemMessage& message) {
  (void)messageBox(ring_, buttonset::Ok, message.title, message.lines);
}

bool ProblemBoxes::ask(const ProblemMessage& message, bool mayCancel) {
  const int set = mayCancel ? buttonset::OkCancel : buttonset::Ok;
  return messageBox(ring_, set, message.title, message.lines) == kAnswerOk;
}

bool ProblemBoxes::retry(std::string_view text, bool mayCancel) {
  if (mayCancel) {
    customButtons(ring_, {"Retry", "Cancel"});
  } else {
    customButtons(ring_, {"Retry"});
  }
  (void)messageBox(ring_, buttonset::Ok, kProblemTitle, {std::string(text)});
  // Without Cancel every answer retries: Enter on the focused Retry, Esc
  // as in other boxes without Cancel, Alt+R.
  return !mayCancel || ring_.messages().lastKey == keys::alt('R');
}

void ProblemBoxes::internalError(std::string_view routine, int number) { reportInternalError(ring_, routine, number); }

void ProblemBoxes::fatal(std::string_view text) { showFatalError(ring_, text); }

void ProblemBoxes::diskChanged() {
  ring_.redrawAllWindows();
  ring_.desktop().redrawScreen();
}

void ProblemBoxes::openProgress(std::string_view title) {
  const std::vector<std::string> lines = progressLines();
  openStatusBox(ring_, kCancelOnly, title, lines);
  progressLineY_ = layoutMessageBox(title, lines, 1).lines[1].y;
}

void ProblemBoxes::showProgress(std::string_view line) {
  const auto& boxes = ring_.messages().statusBoxes;
  if (boxes.empty()) return;
  const Window& box = *boxes.back();
  drawTextAt(ring_.desktop(), box.outer.x + kMessageTextLeft, box.outer.y + progressLineY_, line);
  ring_.desktop().redrawScreen();
}

bool ProblemBoxes::stopRequested() { return userStopped(ring_); }

void ProblemBoxes::closeProgress() { closeStatusBox(ring_); }

}  // namespace kestril
