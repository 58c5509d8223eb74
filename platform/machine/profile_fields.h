#pragma once
// The keys of machine.ini as tables: each key knows how to read its value
// into the profile and how to write it back, so reading and writing the
// file can never disagree.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/machine/profile.h"

namespace kestril::profileini {

template <typename Record>
struct Field {
  const char* key;
  // False when the text is not a valid value for the key.
  std::function<bool(Record&, std::string_view)> parse;
  // The value as written; nullopt leaves the key out of the file.
  std::function<std::optional<std::string>(const Record&)> format;
};

std::span<const Field<MachineProfile>> machineFields();           // [machine]
std::span<const Field<DriveProfile>> driveFields();               // [drive X]
std::span<const Field<DiskProfile>> diskFields();                 // [disk NAME]
std::span<const Field<PrinterPortProfile>> printerFields();       // [printer LPTn]
std::span<const Field<PrinterSettings>> printerSettingsFields();  // [printer-settings]
std::span<const Field<FaultPlan>> faultFields();                  // [faults]

// The install starter's signature as 16 hex digits, and back (nullopt for
// any other text).
std::string signatureText(const std::array<std::uint8_t, 8>& signature);
std::optional<std::array<std::uint8_t, 8>> parseSignatureText(std::string_view text);

// "YYYY-MM-DD" of a real day in 1980-2099 (the dates DOS can hold).
bool isValidDosDateText(std::string_view text);

}  // namespace kestril::profileini
