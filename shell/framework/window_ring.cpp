/*
 * Keeps the windows in a circular list closed by a fixed root, so linking and unlinking need no
 * null checks. createWindow builds and stores a window; showing it links it in front, prepares its
 * form and draws it. Closing asks the window's handler first, then destroy unlinks and frees it.
 * Each of these changes to the ring ends up in activeChanged, which updates the current help
 * number before calling the hook.
 */
#include "shell/framework/window_ring.h"

#include <algorithm>
#include <utility>

#include "shell/framework/window_geometry.h"

namespace kestril {

namespace {

int fieldsBottom(const std::optional<Form>& form) {
  int bottom = 0;
  if (form)
    for (const Field& field : form->fields) bottom = std::max(bottom, field.control.rect.bottom());
  return bottom;
}

}  // namespace

WindowRing::WindowRing(Desktop& desktop) : desktop_(desktop) { root_.next = root_.previous = &root_; }

WindowRing::~WindowRing() = default;

std::vector<Window*> WindowRing::shownWindows() {
  std::vector<Window*> shown;
  for (Window* window = root_.next; window != &root_; window = window->next) shown.push_back(window);
  return shown;
}

Window* WindowRing::createWindow(WindowSpec request) {
  auto window = std::make_unique<Window>();
  // The field rectangles are still relative to the client area here; prepareForm later shifts them
  // to screen units, and their bottom could then no longer be compared with the client height.
  const WindowFrame frame =
      windowFrame(request.rect, !request.title.empty(), request.flags, fieldsBottom(request.form));
  window->inner = frame.inner;
  window->outer = frame.outer;
  window->extraHeight = frame.extraHeight;
  window->flags = request.flags;
  window->title = request.title.empty() ? std::string() : " " + request.title + " ";
  window->form = std::move(request.form);
  if (window->form) window->form->current = kNoField;
  window->drawHandler = std::move(request.draw);
  window->closeHandler = std::move(request.close);
  window->eventHandler = std::move(request.events);
  window->commandHandler = std::move(request.commands);
  window->helpNumber = request.helpNumber;
  window->ownerSlot = request.owner;
  Window* created = window.get();
  window->serial = ++windowsMade_;
  windows_.push_back(std::move(window));
  // The slot is filled before showing, so the draw handler and the active-window hook can already
  // reach the window through it.
  if (request.owner) *request.owner = created;
  if (request.showNow) showWindow(*created);
  return created;
}

void WindowRing::link(Window& window) {
  Window* front = root_.previous;
  window.previous = front;
  window.next = &root_;
  front->next = &window;
  root_.previous = &window;
}

void WindowRing::unlink(Window& window) {
  window.previous->next = window.next;
  window.next->previous = window.previous;
  window.next = window.previous = nullptr;
}

void WindowRing::activeChanged() {
  currentHelp_ = activeWindow().helpNumber;
  if (activeChangedHook_) activeChangedHook_();
}

void WindowRing::showWindow(Window& window) {
  if (window.shown()) {
    activateWindow(window);
    return;
  }
  link(window);
  // Must come before drawWindow paints over the area; destroy puts the saved screen back.
  if (window.flags & windowflag::SaveScreen) window.savedScreen = desktop_.saveArea(window.outer);
  prepareForm(window);
  activeChanged();
  drawWindow(window);
}

void WindowRing::activateWindow(Window& window) {
  if (!window.shown()) {
    showWindow(window);
    return;
  }
  unlink(window);
  link(window);
  activeChanged();
  drawWindow(window);
}

bool WindowRing::closeWindow(Window** ownerSlot) {
  if (!ownerSlot || !*ownerSlot) return true;
  Window& window = **ownerSlot;
  if (window.closeHandler && !window.closeHandler(window, 1)) return false;
  destroy(window);
  *ownerSlot = nullptr;
  return true;
}

bool WindowRing::closeAllWindows(int argument) {
  // destroy unlinks the front window, so each round finds the one behind it. Windows closed before
  // a refusal stay closed; windows waiting outside the ring are not asked.
  while (root_.previous != &root_) {
    Window& front = *root_.previous;
    if (front.closeHandler && !front.closeHandler(front, argument)) return false;
    destroy(front);
  }
  repaintDesktop();
  return true;
}

bool WindowRing::holdWhileDialogRuns(const Event& request) {
  if (runningDialogs_ == 0) return false;
  heldRequest_ = request;
  return true;
}

std::optional<Event> WindowRing::takeHeldRequest() {
  if (runningDialogs_ > 0) return std::nullopt;
  // The exchange empties the slot, so a kept request is handed out once.
  return std::exchange(heldRequest_, std::nullopt);
}

void WindowRing::redrawAllWindows() {
  if (root_.drawHandler) root_.drawHandler(root_);
  for (Window* window : shownWindows()) drawWindow(*window);
}

void WindowRing::destroy(Window& window) {
  if (window.shown()) {
    const bool wasFront = isActive(window);
    unlink(window);
    // The saved screen fits only when the window was in front; closing one from behind others
    // repaints everything.
    if (wasFront && window.savedScreen)
      desktop_.restoreArea(*window.savedScreen);
    else
      repaintDesktop();
    activeChanged();
  }
  // This list holds bare pointers, so the entry must go before the window is freed below.
  std::erase(messages_.statusBoxes, &window);
  if (window.ownerSlot) *window.ownerSlot = nullptr;
  std::erase_if(windows_, [&](const std::unique_ptr<Window>& owned) { return owned.get() == &window; });
}

}  // namespace kestril
