// The entry table's routines by entry number, and how each routine runs.
#include <array>
#include <utility>

#include "ptvdk/routines.h"

namespace kestril::ptvdk {

namespace {

using enum Routine;

// Numbers missing here, such as 23 and 24, reach Unsupported. The order of the rows has no effect,
// but if a number appeared twice the later row would win. Several names differ from the function
// they lead to, as Open does from openDriver; kRoutines makes that link.
constexpr std::pair<int, Routine> kEntries[] = {
    {0, Open},
    {1, AddRegion},
    {2, SetDefaultPointer},
    {3, RemoveRegions},
    {4, RemoveRegion},
    {5, RegionsOff},
    {6, RegionsOn},
    {7, ShowPointer},
    {8, HidePointer},
    {9, SetMode},
    {10, MovePointer},
    {11, LineDevice},
    {12, FillBackground},
    {13, EraseWindow},
    {14, EraseToWindowEnd},
    {15, EraseToLineEnd},
    {16, CloseSection},
    {17, OpenSection},
    {18, TakeBackX},
    {19, TakeBackY},
    {20, DeleteLine},
    {21, DeleteCharacters},
    {22, Close},
    {25, CursorOn},
    {30, LineLogical},
    {31, LineRefreshed},
    {32, PlotPoint},
    {37, CursorOff},
    {38, FillPattern},
    {41, GetModeByte},
    {43, GetColours},
    {44, GetLineAttributes},
    {45, GetFillPattern},
    {50, ResetState},
    {53, InsertCharacter},
    {54, InsertLine},
    {55, Highlight},
    {56, SetTextPosition},
    {57, DeviceXPlusOne},
    {58, DeviceYPlusOne},
    {59, DeviceXMinusOne},
    {60, DeviceYMinusOne},
    {61, WritePairs},
    {62, WriteCharacter},
    {63, WriteCharacters},
    {65, WriteString},
    {66, WriteTerminal},
    {67, ReadTextPosition},
    {68, ScrollDown},
    {69, ScrollDownKeep},
    {70, ScrollLeft},
    {71, ScrollLeftKeep},
    {72, ScrollRight},
    {73, ScrollRightKeep},
    {74, ScrollUp},
    {75, ScrollUpKeep},
    {77, SetPaletteRegister},
    {78, SetModeByte},
    {81, SetColours},
    {83, SetLineAttributes},
    {84, SetFillPattern},
    {88, ClipRect},
    {89, LogicalX},
    {90, LogicalXBack},
    {91, LogicalY},
    {92, LogicalYBack},
    {94, SetPalette},
    {101, DeviceXPlusBx},
    {102, DeviceYPlusBx},
    {103, DeviceXMinusBx},
    {104, DeviceYMinusBx},
    {122, ReadPalette},
};

constexpr std::array<Routine, kEntryCount> entryRoutines() {
  std::array<Routine, kEntryCount> table{};
  // Needed because a zeroed Routine is Start, the first of the enumeration. Without the fill, each
  // entry number absent from kEntries would register the driver again and end the program instead
  // of being refused.
  table.fill(Unsupported);
  for (const auto& [entry, routine] : kEntries) table[static_cast<std::size_t>(entry)] = routine;
  return table;
}
// Worked out at compile time, so a row in kEntries with a number of 123 or more stops the build
// instead of writing past the table.
constexpr std::array<Routine, kEntryCount> kEntryRoutines = entryRoutines();

// Short names for the rows below. The kind decides whether a routine runs inside a drawing
// section, so a routine that changes screen pixels within the window belongs under D. clipRect is
// P although it sits among the drawing routines, because it only computes a rectangle.
constexpr RoutineKind M = RoutineKind::Machine, P = RoutineKind::Plain, D = RoutineKind::Drawing;

// In the order of Routine.
constexpr RoutineSpec kRoutines[] = {
    {start, M},
    {entryTableOffset, M},
    {timerTick, M},
    {unsupported, P},
    {openDriver, P},
    {closeDriver, P},
    {setMode, P},
    {addRegion, P},
    {setDefaultPointer, P},
    {removeRegions, P},
    {removeRegion, P},
    {regionsOff, P},
    {regionsOn, P},
    {showPointer, P},
    {hidePointer, P},
    {movePointer, P},
    {closeSection, P},
    {openSection, P},
    {lineDevice, D},
    {lineLogical, D},
    {lineRefreshed, D},
    {plotPoint, D},
    {fillBackground, D},
    {eraseWindow, D},
    {fillPattern, D},
    {highlight, D},
    {clipRect, P},
    {eraseToWindowEnd, D},
    {eraseToLineEnd, D},
    {deleteLine, D},
    {insertLine, D},
    {deleteCharacters, D},
    {insertCharacter, D},
    {setTextPosition, P},
    {readTextPosition, P},
    {writePairs, D},
    {writeCharacter, D},
    {writeCharacters, D},
    {writeString, D},
    {writeTerminal, D},
    {cursorOn, P},
    {cursorOff, P},
    {scrollDown, D},
    {scrollDownKeep, D},
    {scrollLeft, D},
    {scrollLeftKeep, D},
    {scrollRight, D},
    {scrollRightKeep, D},
    {scrollUp, D},
    {scrollUpKeep, D},
    {getModeByte, P},
    {setModeByte, P},
    {getColours, P},
    {setColours, P},
    {getLineAttributes, P},
    {setLineAttributes, P},
    {getFillPattern, P},
    {setFillPattern, P},
    {resetState, P},
    {takeBackX, P},
    {takeBackY, P},
    {logicalX, P},
    {logicalXBack, P},
    {logicalY, P},
    {logicalYBack, P},
    {deviceXPlusOne, P},
    {deviceYPlusOne, P},
    {deviceXMinusOne, P},
    {deviceYMinusOne, P},
    {deviceXPlusBx, P},
    {deviceYPlusBx, P},
    {deviceXMinusBx, P},
    {deviceYMinusBx, P},
    {setPaletteRegister, P},
    {setPalette, P},
    {readPalette, P},
};
// Checks the number of rows, not their order. Two rows exchanged would still compile and make each
// routine run the other's function, so a new Routine needs its row at the same position as in the
// enumeration.
static_assert(std::size(kRoutines) == kRoutineCount, "one spec per routine");

}  // namespace

// Numbers outside 0 to 122 are answered with Unsupported, so a caller gets a refusal rather than a
// read beyond the table.
Routine entryRoutine(int entry) {
  return entry >= 0 && entry < kEntryCount ? kEntryRoutines[static_cast<std::size_t>(entry)] : Unsupported;
}

// Makes no range check: the argument must be a real routine, not Count, which would index one past
// the last row. Values from routineAt meet this, as it returns nothing for offsets outside the
// code.
const RoutineSpec& routineSpec(Routine routine) { return kRoutines[static_cast<std::size_t>(routine)]; }

}  // namespace kestril::ptvdk
