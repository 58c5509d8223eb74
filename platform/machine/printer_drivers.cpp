/*
 * Holds a fixed table of printer driver codes and finds the row that fits a driver name and, where
 * the row asks for one, an ASCII sub-type. The first fitting row wins, and callers get a pointer
 * into the table, which lasts as long as the program and is not theirs to free.
 */
#include "platform/machine/printer_drivers.h"

#include <algorithm>
#include <cctype>

namespace kestril {

namespace {

using namespace std::string_view_literals;

struct DriverRow {
  std::string_view name;
  int asciiSubtype;  // -1: any
  PrinterDriverCodes codes;
};

// The sv suffix keeps the zero bytes: without it the common sequence here would end after four
// bytes, at its first zero.
constexpr PrinterDriverCodes kDaisyWheel{{"\x1B\x13"sv, "\x1B\x17"sv, "\x1B\x14"sv},
                                         "\x1B\x13\x1B\x20\x00\x0E\x00\x00\x0A\x0A\x0A\x1B\x10\x00\x1E"sv};

constexpr DriverRow kDrivers[] = {
    {"PTPDIBMM", -1, {{"\x12\x00"sv, "\x1B\x3A"sv, "\x12\x0F\x00"sv}, "\x1B\x35\x00\x1B\x46\x00\x1B\x2D\x00"sv}},
    {"PTPD1", -1, kDaisyWheel},
    {"PTPD2", -1, kDaisyWheel},
    {kPlainAsciiDriver, 0, {{"\x1B\x0F"sv, "\x1B\x0E"sv, "\x1B"sv}, "\x1B\x20\x00\x0E"sv}},
    {kPlainAsciiDriver, 2, {{"\x12"sv, "\x1B\x3A"sv, "\x12\x0F"sv}, "\x12\x1B\x2D\x00"sv}},
    {"PTPDLASR",
     -1,
     {{"\x1B\x28\x73\x31\x30\x48"sv, "\x1B\x28\x73\x31\x32\x48"sv, "\x1B\x28\x73\x31\x36\x2E\x36\x37\x48"sv},
      "\x1B\x26\x6C\x30\x4F\x1B\x26\x6C\x32\x45\x1B\x26\x61\x30\x43\x1B\x26\x61\x30\x52"sv}},
};

bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

// The plain-ASCII driver has rows for sub-types 0 and 2 only, so sub-type 1 gives null.
const PrinterDriverCodes* printerDriverCodes(std::string_view name, int asciiSubtype) {
  for (const DriverRow& row : kDrivers)
    if (sameName(row.name, name) && (row.asciiSubtype < 0 || row.asciiSubtype == asciiSubtype)) return &row.codes;
  return nullptr;
}

bool isPlainAsciiDriver(std::string_view name) { return sameName(name, kPlainAsciiDriver); }

}  // namespace kestril
