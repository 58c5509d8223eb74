#pragma once
// Where the settings dialogs place their items: x and y of the top left
// corner in the desktop's units (100 to a column, 220 to a line). On the
// text screen an item lies on the line its y falls in. Its rectangle is
// kept within that line and about the columns it names, wherever the
// window's frame puts the client area: drawing an item (again, when the
// focus comes or goes) then never blanks the line below or the item after it.
#include "platform/machine/geometry.h"

namespace kestril {

constexpr Rect placedAt(int x, int y, int columns) {
  return {x, rowToUnits(unitsToRow(y)), columnToUnits(columns) - kUnitsPerColumn / 2, kUnitsPerRow / 2};
}

}  // namespace kestril
