/*
 * Turns a wanted position into a top position and a row, and draws the register from them. The
 * session's top, row and rows are the shared state: showPosition has placeCurrentRow set the first
 * two, then loads that line and redraws, while positionAtScreenRow goes back from a screen row to
 * a position.
 */
#include "register/register_view.h"

#include <algorithm>

#include "register/reconcile_mode.h"
#include "register/register_layout.h"
#include "register/register_rows.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

using namespace registerlayout;

// The top position that shows the rows around `position`, keeping the end
// marker (N + 2) at the bottom at most.
std::size_t topAround(const RegisterSession& session, std::size_t position) {
  const auto rows = static_cast<std::size_t>(session.rows);
  const std::size_t last = session.engine.count() + 2;
  // Positions run from marker 0 to `last`. With 20 transactions and 7 rows, last is 22 and highest
  // 16, so rows 16 to 22 fill the window; a short register gives 0.
  const std::size_t highest = last + 1 > rows ? last + 1 - rows : 0;
  const std::size_t centred = position > rows / 2 ? position - rows / 2 : 0;
  return std::min(centred, highest);
}

}  // namespace

void placeCurrentRow(RegisterSession& s, std::size_t position) {
  position = std::clamp<std::size_t>(position, 1, s.engine.newPosition());
  const auto rows = static_cast<std::size_t>(s.rows);
  if (position >= s.top && position < s.top + rows) {
    // Already in the window.
  } else if (position + 1 == s.top) {
    // The test adds to position because top can be 0, where top - 1 would wrap.
    s.top = position;
  } else if (position == s.top + rows) {
    ++s.top;
  } else {
    s.top = topAround(s, position);
  }
  // The first transaction and the new one keep their marker in view.
  if (position == 1 && s.top == 1) s.top = 0;
  // On the bottom row the new transaction would hide the end marker below it.
  if (position == s.engine.newPosition() && position == s.top + rows - 1) ++s.top;
  // Row depends on top, so it is set after the last change to top.
  s.row = static_cast<int>(position - s.top);
}

void showPosition(RegisterSession& s, Window& window, std::size_t position) {
  placeCurrentRow(s, position);
  Form& form = *window.form;
  (void)s.engine.load_transaction(form, s.line, s.current());
  placeLineFields(form, window.inner.y + rowY(s.row));
  if (form.hasCurrent()) setFocus(form, form.current);
  redrawRegister(s, window);
}

void redrawRegister(RegisterSession& s, Window& window) {
  Desktop& desktop = s.context.desktop;
  desktop.setClip(window.inner);
  drawRegisterRows(s, window);
  drawBalanceLine(s, window);
  drawReconcileSummary(s, window);
  desktop.setClip(desktop.screenRect());
  for (int field = 0; field < window.form->fieldCount(); ++field) s.context.windows.drawField(window, field);
}

std::optional<std::size_t> positionAtScreenRow(const RegisterSession& s, const Window& window, int screenRow) {
  const int first = unitsToRow(window.inner.y + rowY(0));
  const int row = (screenRow - first) / kLinesPerRow;
  // Division truncates toward zero, so a line just above the rows could pass as row 0 without the
  // first test.
  if (screenRow < first || row >= s.rows) return std::nullopt;
  const std::size_t position = s.top + static_cast<std::size_t>(row);
  if (position < 1 || position > s.engine.newPosition()) return std::nullopt;
  return position;
}

}  // namespace kestril
