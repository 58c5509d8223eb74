// Scrolling the window's contents in four directions, erasing what is
// uncovered under the opaque flag or not at all.
#include "ptvdk/text_output.h"

namespace kestril::ptvdk {

namespace {

enum class Direction : std::uint8_t { Down, Up, Left, Right };

// Moves the window's pixels by the distance in AX, read as signed logical units and converted on
// the axis of travel. The strip to erase is worked out separately because the move leaves its old
// contents in place.
void scroll(DriverCall& call, Direction direction, bool erase) {
  const bool vertical = direction == Direction::Down || direction == Direction::Up;
  const auto distance = call.coordinates().distance(vertical ? Axis::Y : Axis::X, static_cast<std::int16_t>(call.r.ax));
  if (!distance) return call.refuse();
  const DeviceRect window = windowOf(call);
  const int d = *distance;
  // A zero or negative distance, or a window wholly off the screen, counts as success with nothing
  // drawn.
  if (d <= 0 || window.empty()) return call.succeed();
  // Nothing of the old contents would remain, so the move is skipped and the whole window is
  // erased if asked.
  if (d >= (vertical ? window.height() : window.width())) {
    if (erase) eraseUnderOpaque(call, window);
    return call.succeed();
  }
  // Starts as the whole window; each case pulls in one edge. Scrolling down by 8 in a window with
  // top 20 leaves rows 20 to 27 uncovered.
  DeviceRect uncovered = window;
  switch (direction) {
    case Direction::Down:
      call.screen.move(window, 0, d);
      uncovered.bottom = window.top + d;
      break;
    case Direction::Up:
      call.screen.move(window, 0, -d);
      uncovered.top = window.bottom - d;
      break;
    case Direction::Left:
      call.screen.move(window, -d, 0);
      uncovered.left = window.right - d;
      break;
    case Direction::Right:
      call.screen.move(window, d, 0);
      uncovered.right = window.left + d;
      break;
  }
  if (erase) eraseUnderOpaque(call, uncovered);
  call.succeed();
}

}  // namespace

void scrollDown(DriverCall& call) { scroll(call, Direction::Down, true); }
void scrollDownKeep(DriverCall& call) { scroll(call, Direction::Down, false); }
void scrollUp(DriverCall& call) { scroll(call, Direction::Up, true); }
void scrollUpKeep(DriverCall& call) { scroll(call, Direction::Up, false); }
void scrollLeft(DriverCall& call) { scroll(call, Direction::Left, true); }
void scrollLeftKeep(DriverCall& call) { scroll(call, Direction::Left, false); }
void scrollRight(DriverCall& call) { scroll(call, Direction::Right, true); }
void scrollRightKeep(DriverCall& call) { scroll(call, Direction::Right, false); }

}  // namespace kestril::ptvdk
