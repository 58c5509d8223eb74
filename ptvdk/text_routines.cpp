// The text entries: writing characters and strings, terminal output,
// erasing, inserting and deleting characters and lines, the text cursor.
#include "ptvdk/colour_patterns.h"
#include "ptvdk/sections.h"
#include "ptvdk/text_output.h"

namespace kestril::ptvdk {

namespace {

using namespace driverstate;

constexpr std::uint8_t kCarriageReturn = 13, kLineFeed = 10, kBackspace = 8;
// The wrap flag: a wrap scrolled the window; then, after a carriage
// return, the next line feed is to be ignored.
constexpr std::uint8_t kWrapScrolled = 1, kSkipLineFeed = 2;

int textX(const DriverCall& call) { return call.state.signedWord(TextX); }
int textY(const DriverCall& call) { return call.state.signedWord(TextY); }

// Down one line; at the bottom limit the window scrolls up instead and
// the position stays on the last line. True when it scrolled.
bool lineFeed(DriverCall& call) {
  // With TextBottom 2200, a line at 1760 moves to 1980, whose cell ends exactly at the limit; from
  // 1980 the next cell would end at 2420, so the window scrolls.
  const int below = textY(call) + kCellHeightUnits;
  if (below + kCellHeightUnits > call.state.signedWord(TextBottom)) {
    scrollTextLine(call);
    // Setting the unchanged position again recomputes its screen address.
    moveText(call, textX(call), textY(call));
    return true;
  }
  moveText(call, textX(call), below);
  return false;
}

// The text line at the position, from the position to the window's right.
std::optional<DeviceRect> restOfLine(const DriverCall& call) {
  const auto at = textPixel(call);
  if (!at) return std::nullopt;
  return intersect({at->first, at->second, windowOf(call).right, at->second + kCellPixels}, windowOf(call));
}

// The window from the device row of logical AX (or its top) down.
std::optional<DeviceRect> windowFromRow(const DriverCall& call) {
  const auto row = call.coordinates().toDevice(Axis::Y, static_cast<std::int16_t>(call.r.ax));
  if (!row) return std::nullopt;
  DeviceRect area = windowOf(call);
  // A row above the window starts at the window's top. One below it gives an empty area, on which
  // the move and the erase do nothing.
  area.top = std::max(area.top, *row);
  return area.empty() ? DeviceRect{} : area;
}

// The block at DS:SI. A count of zero yields an empty span, which callers accept, while a block
// the bus cannot supply yields nothing and is refused.
std::optional<std::span<std::uint8_t>> callerBytes(DriverCall& call, std::size_t count) {
  if (count == 0) return std::span<std::uint8_t>{};
  const auto bytes = call.bus.memory(call.r.ds, call.r.si, count);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace

void setTextPosition(DriverCall& call) {
  moveText(call, static_cast<std::int16_t>(call.r.ax), static_cast<std::int16_t>(call.r.bx));
  call.succeed();
}

void readTextPosition(DriverCall& call) {
  const auto x = call.bus.memory(call.r.ds, call.r.si, 2), y = call.bus.memory(call.r.ds, call.r.di, 2);
  // Both targets are checked before either is written, so a refused call leaves the caller's
  // memory unchanged.
  if (x.empty() || y.empty()) return call.refuse();
  x[0] = call.state.byte(TextX);
  x[1] = call.state.byte(TextX + 1);
  y[0] = call.state.byte(TextY);
  y[1] = call.state.byte(TextY + 1);
  call.succeed();
}

void writeCharacter(DriverCall& call) {
  if (!writeOne(call, call.r.al())) return call.refuse();
  call.succeed();
}

void writeCharacters(DriverCall& call) {
  const auto text = callerBytes(call, call.r.ax);
  // Checking the scale once up front means the call is refused before anything is drawn, and
  // writeOne's result can be ignored in the loop.
  if (!text || !textPixel(call)) return call.refuse();
  for (const std::uint8_t c : *text) (void)writeOne(call, c);
  call.succeed();
}

void writePairs(DriverCall& call) {
  // AX counts pairs. The product is wider than 16 bits, so 8000h pairs ask for 10000h bytes and
  // not 0.
  const auto pairs = callerBytes(call, 2u * call.r.ax);
  if (!pairs || !textPixel(call)) return call.refuse();
  for (std::size_t i = 0; i < pairs->size(); i += 2) {
    // The first byte of a pair sets the colours, which must be refreshed before its character is
    // drawn. The last pair's ModeByte stays in force afterwards.
    call.state.setByte(ModeByte, (*pairs)[i]);
    refreshColourPatterns(call.state);
    (void)writeOne(call, (*pairs)[i + 1]);
  }
  call.succeed();
}

void writeString(DriverCall& call) {
  // The string must end inside the caller's block.
  std::size_t length = 0;
  for (;; ++length) {
    const auto byte = call.bus.memory(call.r.ds, static_cast<std::uint16_t>(call.r.si + length), 1);
    // The cast wraps at the end of the segment, so the second test stops the search there: with SI
    // FFF0h, length 16 is refused.
    if (byte.empty() || call.r.si + length > 0xFFFF) return call.refuse();
    if (byte[0] == 0) break;
  }
  const auto text = callerBytes(call, length);
  if (!text || !textPixel(call)) return call.refuse();
  for (const std::uint8_t c : *text) (void)writeOne(call, c);
  call.succeed();
}

void writeTerminal(DriverCall& call) {
  if (!textPixel(call)) return call.refuse();
  // The old flag is kept in wrap because any character but a carriage return clears it below,
  // while the line feed still has to see it.
  const std::uint8_t c = call.r.al(), wrap = call.state.byte(WrapFlag);
  if (c == kCarriageReturn) {
    moveText(call, call.state.signedWord(TextOrigin), textY(call));
    // After a wrap that scrolled, a carriage return turns 1 into 2 and the line feed after it is
    // ignored, as the window has already moved up. That line feed clears the flag, so the next one
    // counts.
    if (wrap) call.state.setByte(WrapFlag, kSkipLineFeed);
    return call.succeed();
  }
  call.state.setByte(WrapFlag, 0);
  if (c == kLineFeed) {
    if (wrap != kSkipLineFeed) (void)lineFeed(call);
  } else if (c == kBackspace) {
    // Steps back one cell, but not past TextLeft. writeOne moves the position forward again after
    // the blank, hence the second moveText.
    if (textX(call) - kCellWidthUnits >= call.state.signedWord(TextLeft)) {
      const int x = textX(call) - kCellWidthUnits;
      moveText(call, x, textY(call));
      (void)writeOne(call, ' ');
      moveText(call, x, textY(call));
    }
  } else {
    (void)writeOne(call, c);
    // The wrap comes right after the character that reaches the right limit, not before the next
    // one. The flag is set only if the window scrolled, not when the position just moved down.
    if (textX(call) >= call.state.signedWord(TextRight)) {
      moveText(call, call.state.signedWord(TextOrigin), textY(call));
      if (lineFeed(call)) call.state.setByte(WrapFlag, kWrapScrolled);
    }
  }
  call.succeed();
}

void eraseToWindowEnd(DriverCall& call) {
  const auto line = restOfLine(call);
  if (!line) return call.refuse();
  // Needs no check of its own: restOfLine has already failed if there is no text pixel.
  const auto at = textPixel(call);
  const DeviceRect window = windowOf(call);
  eraseUnderOpaque(call, *line);
  // Everything below the text line, across the full window width and not just from the position.
  eraseUnderOpaque(call, {window.left, at->second + kCellPixels, window.right, window.bottom});
  call.succeed();
}

void eraseToLineEnd(DriverCall& call) {
  const auto line = restOfLine(call);
  if (!line) return call.refuse();
  eraseUnderOpaque(call, *line);
  call.succeed();
}

void deleteLine(DriverCall& call) {
  const auto area = windowFromRow(call);
  if (!area) return call.refuse();
  call.screen.move(*area, 0, -kCellPixels);
  // In an area less than 8 rows high, max keeps the strip from reaching above the row where the
  // deletion starts.
  eraseUnderOpaque(call, {area->left, std::max(area->top, area->bottom - kCellPixels), area->right, area->bottom});
  call.succeed();
}

void insertLine(DriverCall& call) {
  const auto area = windowFromRow(call);
  if (!area) return call.refuse();
  // Rows pushed past the window's bottom are lost; the top 8 rows still hold their old contents
  // until erased.
  call.screen.move(*area, 0, kCellPixels);
  eraseUnderOpaque(call, {area->left, area->top, area->right, std::min(area->bottom, area->top + kCellPixels)});
  call.succeed();
}

void deleteCharacters(DriverCall& call) {
  const auto line = restOfLine(call);
  if (!line) return call.refuse();
  // AX is signed here, so 8000h and above count as negative and change nothing.
  const int count = static_cast<std::int16_t>(call.r.ax);
  if (count <= 0 || line->empty()) return call.succeed();
  // The cap keeps the product small yet always clears the line: a width of 100 allows 13 cells, a
  // shift of 104. A count of 3 shifts by 24.
  const int shift = std::min(count, line->width() / kCellPixels + 1) * kCellPixels;
  call.screen.move(*line, -shift, 0);
  eraseUnderOpaque(call, {std::max(line->left, line->right - shift), line->top, line->right, line->bottom});
  call.succeed();
}

void insertCharacter(DriverCall& call) {
  const auto line = restOfLine(call);
  if (!line) return call.refuse();
  // The rest of the line must shift before the character is drawn over its cell. No erase follows,
  // so without the opaque flag the old pixels stay around the glyph.
  call.screen.move(*line, kCellPixels, 0);
  (void)writeOne(call, call.r.al());
  call.succeed();
}

void cursorOn(DriverCall& call) {
  call.state.setByte(CursorOn, 1);
  // Inside an open section only the flag is set, and endSection draws the cursor when the
  // outermost one closes.
  if (call.state.byte(SectionDepth) == 0 && !call.state.byte(CursorShown)) toggleCursor(call);
  call.state.setByte(BlinkCountdown, kBlinkStart);
  call.succeed();
}

void cursorOff(DriverCall& call) {
  // With CursorOn clear, a later endSection does not bring the cursor back.
  call.state.setByte(CursorOn, 0);
  eraseCursor(call);
  call.succeed();
}

}  // namespace kestril::ptvdk
