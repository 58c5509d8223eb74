#pragma once
// The window of a message or status box: the title, the laid-out lines and
// a row of buttons, shown in front with the screen under it saved.
#include <string_view>
#include <vector>

#include "shell/framework/button_sets.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The buttons of the next box: the custom labels when some were prepared,
// else the standard set. Custom labels are used up.
ButtonSet takeButtonSet(WindowRing& ring, int set);

// Builds and shows the box at (x, y) (kCentred centres it), with the
// pending help number and the initial button, which return to their
// defaults. The window is held in `owner`.
void openBoxWindow(WindowRing& ring, const ButtonSet& buttons, int x, int y, std::string_view title,
                   const std::vector<std::string>& lines, Window** owner);

}  // namespace kestril
