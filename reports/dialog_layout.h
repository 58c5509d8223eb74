#pragma once
// Where the settings dialogs place their items: x and y of the top left
// corner in the desktop's units (100 to a column, 220 to a line). On the
// text screen an item lies on the line its y falls in, one line high.
#include "platform/machine/geometry.h"

namespace kestril {

constexpr Rect placedAt(int x, int y, int columns) {
  return {x, rowToUnits(unitsToRow(y)), columnToUnits(columns), rowToUnits(1)};
}

}  // namespace kestril
