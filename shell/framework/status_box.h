#pragma once
// Status boxes: modeless message boxes that stay on the screen while the
// work they describe goes on. They nest and close newest first.
#include <string>
#include <string_view>
#include <vector>

#include "shell/framework/window_ring.h"

namespace kestril {

void openStatusBox(WindowRing& ring, int set, std::string_view title, const std::vector<std::string>& lines);
void openStatusBoxAt(WindowRing& ring, int set, std::string_view title, const std::vector<std::string>& lines, int x,
                     int y);
// Closes the most recent status box, if any.
void closeStatusBox(WindowRing& ring);

// Takes a waiting event, if any, without waiting. A button press (a
// command, or a click on a button of the newest box), Esc or the space bar
// shows that box's first button pressed for a clock tick and answers true;
// any other event is dropped and the answer is false.
[[nodiscard]] bool userStopped(WindowRing& ring);

}  // namespace kestril
