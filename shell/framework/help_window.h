#pragma once
// Showing help: the "Kestril Help" window for a help screen of K.HLP, or a
// small window saying why there is none. Nothing happens while a help
// window is already open.
#include <vector>

#include "shell/framework/help_file.h"
#include "shell/framework/help_index.h"

namespace kestril {

class WindowRing;

// Help screen `number` (the active window's; -1 for none).
void showHelp(const HelpSource& source, int number);

// The "Kestril Help" window over `lines`, `visibleLines` at a time:
// Next/Alt+N and Prev/Alt+P page, Up and Down move a line, Ctrl+Home and
// Ctrl+End go to the first and last page; Esc or Cancel close it.
void runHelpWindow(WindowRing& ring, std::vector<HelpLine> lines, int visibleLines, int width);

// The small help window (40 x 6) with `text` and OK.
void showHelpProblem(WindowRing& ring, bool titledHelp, const std::string& text);

}  // namespace kestril
