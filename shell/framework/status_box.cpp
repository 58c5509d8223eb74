/*
 * Keeps boxes on the screen while other work goes on, instead of waiting for an answer. Open boxes
 * form a stack in the ring's message state, and closing, stop checks and button feedback all
 * concern the newest. Work that can be stopped has to call userStopped again and again, as nothing
 * else here reads events.
 */
#include "shell/framework/status_box.h"

#include <chrono>

#include "platform/machine/bios.h"
#include "platform/machine/machine.h"
#include "shell/framework/box_window.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/message_layout.h"

namespace kestril {

namespace {

Window* newestBox(WindowRing& ring) {
  const auto& boxes = ring.messages().statusBoxes;
  return boxes.empty() ? nullptr : boxes.back();
}

// Any command stops, wherever it came from, but a click does so only on a button of the newest
// box.
bool asksToStop(WindowRing& ring, const Event& event) {
  if (event.kind == EventKind::Command || event.isKey(keys::Esc) || event.isKey(keys::Space)) return true;
  Window* box = newestBox(ring);
  if (event.kind != EventKind::Mouse || !box || !box->form) return false;
  const int index = fieldForEvent(*box->form, event);
  return index >= 0 && box->form->field(index).isButton();
}

// Until the BIOS clock ticks on, or a tick's time has passed where the
// clock stands still (a machine with a fixed time).
void waitOneTick(Bios& bios) {
  const std::uint32_t start = bios.timerTicks();
  // 55 ms is about one tick of the BIOS clock, which runs at some 18.2 ticks a second. The wait
  // begins somewhere within a tick, so it can be shorter.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(55);
  while (bios.timerTicks() == start && std::chrono::steady_clock::now() < until) {}
}

// The first field stands for the button even when a key asked to stop. Without the pause between
// the two redraws the pressed look would be gone at once.
void showFirstButtonPressed(WindowRing& ring) {
  Window* box = newestBox(ring);
  if (!box || !box->form || box->form->fieldCount() == 0) return;
  Control& button = box->form->field(0).control;
  button.pressedLook = true;
  ring.drawField(*box, 0);
  ring.desktop().redrawScreen();
  waitOneTick(ring.desktop().machine().bios());
  button.pressedLook = false;
  ring.drawField(*box, 0);
  ring.desktop().redrawScreen();
}

}  // namespace

void openStatusBoxAt(WindowRing& ring, int set, std::string_view title, const std::vector<std::string>& lines, int x,
                     int y) {
  Window* box = nullptr;
  openBoxWindow(ring, takeButtonSet(ring, set), x, y, title, lines, &box);
  // The box is closed through the list, not through an owner's variable.
  box->ownerSlot = nullptr;
  // Added at the back, where newestBox looks, so nested boxes close in reverse order.
  ring.messages().statusBoxes.push_back(box);
  ring.desktop().redrawScreen();
}

void openStatusBox(WindowRing& ring, int set, std::string_view title, const std::vector<std::string>& lines) {
  openStatusBoxAt(ring, set, title, lines, kCentred, kCentred);
}

void closeStatusBox(WindowRing& ring) {
  Window* box = newestBox(ring);
  if (!box) return;
  (void)ring.closeWindow(&box);
  ring.desktop().redrawScreen();
}

bool userStopped(WindowRing& ring) {
  Desktop& desktop = ring.desktop();
  const std::optional<Event> event = desktop.pollEvent();
  if (!event) return false;
  // An event that does not ask to stop is dropped here, so keys typed during the work are not kept
  // for later.
  if (!asksToStop(ring, *event)) return false;
  showFirstButtonPressed(ring);
  return true;
}

}  // namespace kestril
