#pragma once
// The picture of a check that the write-checks window draws around its
// fields: the border, the labels, the lines the fields stand on, the
// "SPLIT" marker and the scroll bar over the checks to print. Positions
// are the window's client units, 100 to a column and 220 to a line.
#include "checks/write_checks_session.h"

namespace kestril {

namespace checkpicture {
// The client area: the check's border lies within it, the scroll bar at its right edge.
inline constexpr int kClientWidth = 7800;
inline constexpr int kClientHeight = 18 * kUnitsPerRow;
inline constexpr int kScrollBarX = kClientWidth - kUnitsPerColumn;
inline constexpr int kScrollBarHeight = 3190;
}  // namespace checkpicture

void drawCheckPicture(WriteChecksSession& session, Window& window);

// The scroll bar's answer to a click on row `row` of it (0 at its top):
// the checks to step, back (< 0) or forward.
[[nodiscard]] int scrollBarSteps(const WriteChecksSession& session, int row);

}  // namespace kestril
