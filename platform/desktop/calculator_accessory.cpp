// The Calculator desk accessory: a framed box with the display line.
#include <algorithm>
#include <string>

#include "platform/desktop/calculator.h"
#include "platform/desktop/desk_accessories.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/screen_drawing.h"

namespace kestril {
namespace {

constexpr int kBoxColumns = 32, kBoxRows = 8;
constexpr int kDisplayColumns = 24;
constexpr const char* kHelpLines[] = {"+ - * /   Enter =   C clears", "Esc leaves"};

// Pads on the left to the full 24 cells, so the number is right-aligned and a shorter one wipes
// out what the longer one before it left. The min keeps the unsigned subtraction from wrapping
// around.
void drawDisplay(ScreenBuffer& screen, const CellRect& box, const std::string& shown) {
  const CellRect display{box.column + (box.columns - kDisplayColumns) / 2, box.row + 2, kDisplayColumns, 1};
  const std::string padded =
      std::string(kDisplayColumns - std::min<std::size_t>(shown.size(), kDisplayColumns), ' ') + shown;
  screen.put(display.column, display.row, padded, attr::Highlight, display);
}

}  // namespace

// Redraws the display before each wait, so it shows the effect of the last key. The Calculator
// lives only for this call, and each opening starts at 0.00.
void runCalculatorAccessory(Desktop& desktop) {
  ScreenBuffer& screen = desktop.screen();
  const CellRect box = centredBox(kBoxColumns, kBoxRows);
  drawTitledBox(screen, box, "Calculator");
  int row = box.row + 4;
  for (const char* line : kHelpLines) screen.put(box.column + 2, row++, line, attr::Dimmed, box);

  Calculator calculator;
  for (;;) {
    drawDisplay(screen, box, calculator.display());
    const Event e = desktop.waitEvent();
    if (e.kind != EventKind::Key) continue;
    if (e.code == keys::Esc) return;
    const char key = e.code == keys::Enter ? '=' : static_cast<char>(e.code);
    // The code is tested before press is called because the cast keeps only the low byte: a code
    // of 0x143 would otherwise arrive as 0x43, "C", and clear the sum. Such keys beep, as do those
    // press turns down.
    if (e.code > 0xFF || !calculator.press(key)) desktop.beep();
  }
}

}  // namespace kestril
