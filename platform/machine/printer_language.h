#pragma once
// What a printer makes of the bytes it is sent: characters to print, the
// carriage return, line feed and form feed, and the pitch its driver's codes
// select. The codes of the driver are recognised as whole sequences (the
// longest one that matches), so a byte inside one is never printed; any other
// escape code is dropped with the byte after it, other control bytes alone.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine/printer_drivers.h"

namespace kestril {

struct PrinterAction {
  enum class Kind : std::uint8_t { Character, CarriageReturn, LineFeed, FormFeed, Pitch };
  Kind kind = Kind::Character;
  std::uint8_t value = 0;  // the character (code page 437), or the pitch index

  friend bool operator==(const PrinterAction&, const PrinterAction&) = default;
};

class PrinterLanguage {
 public:
  // `codes` may be null: a printer whose driver sends no codes.
  explicit PrinterLanguage(const PrinterDriverCodes* codes);

  // Appends what `byte` completes to `actions`; bytes that may still begin
  // a code wait for the next one.
  void put(std::uint8_t byte, std::vector<PrinterAction>& actions);
  // The end of the job: what still waits is taken as it stands.
  void flush(std::vector<PrinterAction>& actions);

 private:
  struct Code {
    std::string bytes;
    int pitch;  // the pitch it selects; -1 for none
  };
  void decode(bool atEnd, std::vector<PrinterAction>& actions);
  bool mayGrowIntoCode() const;
  const Code* longestCodeAtStart() const;

  std::vector<Code> codes_;
  std::string waiting_;
};

}  // namespace kestril
