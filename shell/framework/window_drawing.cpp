// How the ring puts windows and their forms on the screen.
#include <algorithm>

#include "shell/framework/draw_text.h"
#include "shell/framework/window_ring.h"

namespace kestril {

namespace {

bool framed(const Window& window) { return !window.title.empty() || (window.flags & windowflag::ThinFrame) != 0; }

// A window that saves the screen under it is a dialog over the screens.
Surface surfaceOf(const Window& window) {
  return (window.flags & windowflag::SaveScreen) ? Surface::Dialog : Surface::Window;
}

void drawTitle(Desktop& desktop, const Window& window) {
  const CellRect cells = toCells(window.outer);
  const int length = static_cast<int>(window.title.size());
  const int column = cells.column + std::max(0, (cells.columns - length) / 2);
  drawTextAt(desktop, columnToUnits(column), rowToUnits(cells.row),
             fitText(window.title, std::min(length, cells.columns)));
}

}  // namespace

// Field rectangles become screen units and every control gets the command
// code a click on it arrives with.
void WindowRing::prepareForm(Window& window) {
  if (!window.form || window.formPrepared) return;
  for (int index = 0; index < window.form->fieldCount(); ++index) {
    Field& field = window.form->field(index);
    field.control.rect.x += window.inner.x;
    field.control.rect.y += window.inner.y;
    field.control.command = static_cast<std::int16_t>(index + kFieldCommandBase);
    field.controlHandle = field.control.command;
    if (field.list) field.list->rect = field.control.rect;
  }
  window.formPrepared = true;
}

void WindowRing::drawField(Window& window, int index) {
  if (!window.form || !window.formPrepared || index < 0 || index >= window.form->fieldCount()) return;
  const Field& field = window.form->field(index);
  if (field.hidden) return;
  if (field.list)
    drawList(desktop_, *field.list, false);
  else
    desktop_.drawControl(field.control, index == window.form->current);
}

void WindowRing::drawForm(Window& window) {
  if (!window.form) return;
  for (int index = 0; index < window.form->fieldCount(); ++index) drawField(window, index);
}

void WindowRing::drawWindow(Window& window) {
  desktop_.setClip(window.outer);
  if (!(window.flags & windowflag::NoBackground)) desktop_.fillSurface(window.outer, surfaceOf(window));
  if (framed(window)) desktop_.drawFrame(window.outer, (window.flags & windowflag::ThinFrame) != 0);
  if (!window.title.empty()) drawTitle(desktop_, window);
  if (window.drawHandler) window.drawHandler(window);
  drawForm(window);
  desktop_.setClip(desktop_.screenRect());
}

// The bare desktop below the menu bar row, then every window again.
void WindowRing::repaintDesktop() {
  const Rect screen = desktop_.screenRect();
  desktop_.fillSurface({screen.x, screen.y + kUnitsPerRow, screen.width, screen.height - kUnitsPerRow},
                       Surface::Desktop);
  redrawAllWindows();
}

}  // namespace kestril
