// The status window of a job: "Printing..." with its Cancel button, and
// the page being printed.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "reports/print/print_engine.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/message_layout.h"
#include "shell/framework/status_box.h"
#include "shell/framework/window_ring.h"

namespace kestril {

namespace {

constexpr int kCancelOnly = 3;
constexpr std::string_view kTitle = "Printing...";
const std::vector<std::string> kLines = {"Press Cancel to stop printing.", ""};
constexpr std::size_t kPageNumberLine = 1;

}  // namespace

void PrintEngine::openStatusWindow() {
  WindowRing& ring = services_.windows;
  openStatusBox(ring, kCancelOnly, kTitle, kLines);
  statusWindow_ = ring.messages().statusBoxes.back();
}

void PrintEngine::showPageNumber() {
  WindowRing& ring = services_.windows;
  const auto& boxes = ring.messages().statusBoxes;
  if (std::ranges::find(boxes, statusWindow_) == boxes.end()) return;
  char text[32];
  std::snprintf(text, sizeof text, "Printing page %d.", page_);
  const int y = layoutMessageBox(kTitle, kLines, 1).lines[kPageNumberLine].y;
  drawTextAt(ring.desktop(), statusWindow_->outer.x + kMessageTextLeft, statusWindow_->outer.y + y, text);
  ring.desktop().redrawScreen();
}

void PrintEngine::closeStatusWindow() {
  WindowRing& ring = services_.windows;
  const auto& boxes = ring.messages().statusBoxes;
  // Boxes close newest first: any opened on top of it go with it.
  const Window* window = std::exchange(statusWindow_, nullptr);
  while (std::ranges::find(boxes, window) != boxes.end()) closeStatusBox(ring);
}

}  // namespace kestril
