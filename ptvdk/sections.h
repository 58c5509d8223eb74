#pragma once
// Drawing sections and what they hide: opening the outermost section
// takes the mouse pointer and the text cursor off the screen, closing it
// puts them back (the cursor's blink starting again at 5 ticks).
#include "ptvdk/driver_call.h"

namespace kestril::ptvdk {

inline constexpr std::uint8_t kBlinkStart = 5;
inline constexpr std::uint8_t kBlinkInterval = 7;

void beginSection(DriverCall& call);
void endSection(DriverCall& call);

// The mouse pointer on and off the screen (saving and restoring what is
// under it in the work area).
void drawPointer(DriverCall& call);
void erasePointer(DriverCall& call);

// The text cursor, an underline of the character cell at the text
// position, drawn and taken away by exclusive-or.
void toggleCursor(DriverCall& call);
void eraseCursor(DriverCall& call);

// The text position in device pixels; nothing while a scale is undefined.
std::optional<std::pair<int, int>> textPixel(const DriverCall& call);

}  // namespace kestril::ptvdk
