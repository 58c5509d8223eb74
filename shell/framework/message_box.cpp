/*
 * Runs a modal box from opening to answer. The button set is settled first, the window is opened
 * with it, and the dialog loop runs until an event ends it. The ending key is then kept in the
 * ring and turned into the answer. Custom labels take a side road: they wait in the ring's message
 * state until the next box is opened.
 */
#include "shell/framework/message_box.h"

#include <utility>

#include "shell/framework/box_window.h"
#include "shell/framework/form_run.h"
#include "shell/framework/internal_error.h"
#include "shell/framework/message_layout.h"

namespace kestril {

std::uint16_t messageBoxAt(WindowRing& ring, int set, int x, int y, std::string_view title,
                           const std::vector<std::string>& lines) {
  const ButtonSet buttons = takeButtonSet(ring, set);
  Window* box = nullptr;
  openBoxWindow(ring, buttons, x, y, title, lines, &box);
  const Event ending = runDialog(ring);
  // An ending that is not a key counts as key 0, so lastKey never keeps the key of an earlier box.
  const keys::KeyCode key = ending.kind == EventKind::Key ? ending.code : keys::KeyCode{0};
  ring.messages().lastKey = key;
  // A box has no close handler, so it always closes.
  (void)ring.closeWindow(&box);
  return answerForKey(buttons, key);
}

std::uint16_t messageBox(WindowRing& ring, int set, std::string_view title, const std::vector<std::string>& lines) {
  return messageBoxAt(ring, set, kCentred, kCentred, title, lines);
}

std::uint16_t messageBlockBox(WindowRing& ring, MessageBlock block, int set) {
  // An empty block has no title to take, and begin() + 1 would lie past its end.
  if (block.empty()) return messageBox(ring, set, "", {});
  return messageBox(ring, set, block.front(), std::vector<std::string>(block.begin() + 1, block.end()));
}

void customButtons(WindowRing& ring, const std::vector<std::string>& labels) {
  CustomLabels sorted = sortCustomLabels(labels);
  MessageState& state = ring.messages();
  state.customLabels.clear();
  if (sorted.droppedSome) {
    // The warning is a box of its own: keep what the caller prepared for the next one.
    const int help = std::exchange(state.pendingHelpNumber, -1);
    const int initial = std::exchange(state.initialButton, 0);
    reportInternalError(ring, kGeneralRoutine, kTooManyCustomButtons);
    state.pendingHelpNumber = help;
    state.initialButton = initial;
  }
  // Stored only after the warning, since that box would otherwise show these labels as its own.
  state.customLabels = std::move(sorted.kept);
}

void problemBox(WindowRing& ring, std::string_view text) {
  (void)messageBox(ring, buttonset::Ok, "P R O B L E M", {std::string(text)});
}

}  // namespace kestril
