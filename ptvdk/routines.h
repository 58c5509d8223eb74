#pragma once
// The driver's routines: what its entry table's near calls reach, and the
// three the machine calls directly (the program start, the routine that
// names the entry table, and the timer hook).
#include <cstdint>

namespace kestril::ptvdk {

struct DriverCall;

enum class Routine : std::uint8_t {
  Start,
  EntryTableOffset,
  TimerTick,
  Unsupported,
  Open,
  Close,
  SetMode,
  AddRegion,
  SetDefaultPointer,
  RemoveRegions,
  RemoveRegion,
  RegionsOff,
  RegionsOn,
  ShowPointer,
  HidePointer,
  MovePointer,
  CloseSection,
  OpenSection,
  LineDevice,
  LineLogical,
  LineRefreshed,
  PlotPoint,
  FillBackground,
  EraseWindow,
  FillPattern,
  Highlight,
  ClipRect,
  EraseToWindowEnd,
  EraseToLineEnd,
  DeleteLine,
  InsertLine,
  DeleteCharacters,
  InsertCharacter,
  SetTextPosition,
  ReadTextPosition,
  WritePairs,
  WriteCharacter,
  WriteCharacters,
  WriteString,
  WriteTerminal,
  CursorOn,
  CursorOff,
  ScrollDown,
  ScrollDownKeep,
  ScrollLeft,
  ScrollLeftKeep,
  ScrollRight,
  ScrollRightKeep,
  ScrollUp,
  ScrollUpKeep,
  GetModeByte,
  SetModeByte,
  GetColours,
  SetColours,
  GetLineAttributes,
  SetLineAttributes,
  GetFillPattern,
  SetFillPattern,
  ResetState,
  TakeBackX,
  TakeBackY,
  LogicalX,
  LogicalXBack,
  LogicalY,
  LogicalYBack,
  DeviceXPlusOne,
  DeviceYPlusOne,
  DeviceXMinusOne,
  DeviceYMinusOne,
  DeviceXPlusBx,
  DeviceYPlusBx,
  DeviceXMinusBx,
  DeviceYMinusBx,
  SetPaletteRegister,
  SetPalette,
  ReadPalette,
  Count
};

inline constexpr int kRoutineCount = static_cast<int>(Routine::Count);
inline constexpr int kEntryCount = 123;

// The routine behind each entry of the table. Entries the environment's
// interface has but this driver does not do reach Unsupported, which
// answers AX = FFFFh with carry set and changes nothing.
Routine entryRoutine(int entry);

// How a routine runs: a drawing routine runs inside a drawing section;
// the machine's own three need no driver state block.
enum class RoutineKind : std::uint8_t { Machine, Plain, Drawing };

using RoutineFunction = void (*)(DriverCall&);
struct RoutineSpec {
  RoutineFunction function;
  RoutineKind kind;
};
const RoutineSpec& routineSpec(Routine routine);

// The routines, by topic.
void start(DriverCall&);
void entryTableOffset(DriverCall&);
void timerTick(DriverCall&);
void unsupported(DriverCall&);
void openDriver(DriverCall&);
void closeDriver(DriverCall&);
void setMode(DriverCall&);

void addRegion(DriverCall&);
void setDefaultPointer(DriverCall&);
void removeRegions(DriverCall&);
void removeRegion(DriverCall&);
void regionsOff(DriverCall&);
void regionsOn(DriverCall&);
void showPointer(DriverCall&);
void hidePointer(DriverCall&);
void movePointer(DriverCall&);
void closeSection(DriverCall&);
void openSection(DriverCall&);

void lineDevice(DriverCall&);
void lineLogical(DriverCall&);
void lineRefreshed(DriverCall&);
void plotPoint(DriverCall&);
void fillBackground(DriverCall&);
void eraseWindow(DriverCall&);
void fillPattern(DriverCall&);
void highlight(DriverCall&);
void clipRect(DriverCall&);

void eraseToWindowEnd(DriverCall&);
void eraseToLineEnd(DriverCall&);
void deleteLine(DriverCall&);
void insertLine(DriverCall&);
void deleteCharacters(DriverCall&);
void insertCharacter(DriverCall&);
void setTextPosition(DriverCall&);
void readTextPosition(DriverCall&);
void writePairs(DriverCall&);
void writeCharacter(DriverCall&);
void writeCharacters(DriverCall&);
void writeString(DriverCall&);
void writeTerminal(DriverCall&);
void cursorOn(DriverCall&);
void cursorOff(DriverCall&);

void scrollDown(DriverCall&);
void scrollDownKeep(DriverCall&);
void scrollLeft(DriverCall&);
void scrollLeftKeep(DriverCall&);
void scrollRight(DriverCall&);
void scrollRightKeep(DriverCall&);
void scrollUp(DriverCall&);
void scrollUpKeep(DriverCall&);

void getModeByte(DriverCall&);
void setModeByte(DriverCall&);
void getColours(DriverCall&);
void setColours(DriverCall&);
void getLineAttributes(DriverCall&);
void setLineAttributes(DriverCall&);
void getFillPattern(DriverCall&);
void setFillPattern(DriverCall&);
void resetState(DriverCall&);

void takeBackX(DriverCall&);
void takeBackY(DriverCall&);
void logicalX(DriverCall&);
void logicalXBack(DriverCall&);
void logicalY(DriverCall&);
void logicalYBack(DriverCall&);
void deviceXPlusOne(DriverCall&);
void deviceYPlusOne(DriverCall&);
void deviceXMinusOne(DriverCall&);
void deviceYMinusOne(DriverCall&);
void deviceXPlusBx(DriverCall&);
void deviceYPlusBx(DriverCall&);
void deviceXMinusBx(DriverCall&);
void deviceYMinusBx(DriverCall&);

void setPaletteRegister(DriverCall&);
void setPalette(DriverCall&);
void readPalette(DriverCall&);

}  // namespace kestril::ptvdk
