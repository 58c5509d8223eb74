/*
 * Defines which keys each kind of machine.ini section may hold, as one table of fields per
 * settings record. Most rows come from the general makers with their limits; rows with a format of
 * their own, such as the DOS version, drive sets and free space, spell out both directions here.
 * Those rows check the whole text before they store anything, so a refused value leaves the record
 * as it was. The functions at the end hand out read-only views of the tables.
 */
#include "platform/machine/profile_fields.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/machine/profile_field_makers.h"

namespace kestril::profileini {

namespace {

// Upper case only: a lower-case drive letter in the file is refused, not converted.
bool isDriveLetter(char c) { return c >= 'A' && c <= 'Z'; }

// A set of drives written as their letters: "AC".
Field<FaultPlan> driveSet(const char* key, std::map<char, bool> FaultPlan::*member) {
  return {key,
          [=](FaultPlan& plan, std::string_view value) {
            // Collected apart and stored only when every character is good, so "AC?" does not
            // leave A and C behind. Blanks and commas may separate the letters, a repeated letter
            // does no harm, and an empty text gives an empty set.
            std::map<char, bool> drives;
            for (char c : value) {
              if (c == ' ' || c == ',') continue;
              if (!isDriveLetter(c)) return false;
              drives[c] = true;
            }
            plan.*member = drives;
            return true;
          },
          [=](const FaultPlan& plan) -> std::optional<std::string> {
            std::string letters;
            // The map is in letter order, so a set read as "C, A" is written back as "AC". Letters
            // switched off are skipped, and if none remain the key is left out.
            for (auto [letter, on] : plan.*member)
              if (on) letters += letter;
            if (letters.empty()) return std::nullopt;
            return letters;
          }};
}

bool isValidTimeText(std::string_view value) {
  int hour = 0, minute = 0, second = 0;
  char tail = 0;
  // sscanf needs a terminating zero, which a string_view does not promise.
  std::string copy(value);
  // The last conversion is there to fail: a count of exactly 3 means that nothing follows the
  // seconds. "1:2:3abc" has the right length but gives 4 and is refused.
  return value.size() == 8 && std::sscanf(copy.c_str(), "%2d:%2d:%2d%c", &hour, &minute, &second, &tail) == 3 &&
         hour < 24 && minute < 60 && second < 60 && hour >= 0 && minute >= 0 && second >= 0;
}

bool isProgramDirectoryText(std::string_view value) {
  // The length is tested first, as the three characters after it are read by position. "C:\" is
  // the shortest text that passes; "C:KESTRIL" fails for want of the backslash. The rest of the
  // path is not checked.
  return value.size() >= 3 && isDriveLetter(value[0]) && value[1] == ':' && value[2] == '\\';
}

// A number outside its limits is refused, not brought into range: memory_kb takes 16 and 1024
// themselves, but not 2048.
const std::vector<Field<MachineProfile>> kMachineFields = {
    choice("kind", &MachineProfile::kind,
           std::array<std::pair<const char*, MachineKind>, 2>{
               {{"varnel", MachineKind::Varnel}, {"pc", MachineKind::PlainPc}}}),
    integer("memory_kb", &MachineProfile::memoryKb, 16, 1024),
    integer("free_memory_kb", &MachineProfile::freeMemoryKb, 0, 1024),
    {"dos_version",
     [](MachineProfile& p, std::string_view v) {
       // The text is cut at the first dot, so "3.30" gives 3 and 30. A version without a dot is
       // refused, and so is "3.3.1", because "3.1" is no integer.
       auto dot = v.find('.');
       if (dot == std::string_view::npos) return false;
       auto major = parseInteger(v.substr(0, dot)), minor = parseInteger(v.substr(dot + 1));
       // Both halves are checked before either is stored, so the profile cannot end up with a new
       // major and an old minor number.
       if (!major || !minor || *major < 2 || *major > 9 || *minor < 0 || *minor > 99) return false;
       p.dosMajor = static_cast<int>(*major);
       p.dosMinor = static_cast<int>(*minor);
       return true;
     },
     [](const MachineProfile& p) {
       char text[16];
       // The minor number is written with two digits, as it counts in hundredths: 30 gives "3.30"
       // and 3 gives "3.03", which reads back as 3.
       std::snprintf(text, sizeof text, "%d.%02d", p.dosMajor, p.dosMinor);
       return std::optional<std::string>(text);
     }},
    integer("desktop_version", &MachineProfile::desktopVersion, 0, 0xFFFF),
    integer("desktop_config_word", &MachineProfile::desktopConfigWord, 0, 0xFFFF),
    integer("environment_flags", &MachineProfile::environmentFlags, 0, 0xFFFF),
    integer("video_driver_kind", &MachineProfile::videoDriverKind, 0, 0xFF),
    text("video_driver_name", &MachineProfile::videoDriverName),
    integer("files", &MachineProfile::filesLimit, 8, 255),
    integer("user_components", &MachineProfile::userComponentsLimit, 0, 1000),
    optionalText("date", &MachineProfile::fixedDate, isValidDosDateText),
    optionalText("time", &MachineProfile::fixedTime, isValidTimeText),
    {"program_directory",
     [](MachineProfile& p, std::string_view v) {
       if (!isProgramDirectoryText(v)) return false;
       p.programDirectory = std::string(v);
       return true;
     },
     [](const MachineProfile& p) { return std::optional<std::string>(p.programDirectory); }},
    optionalValued("install_starter_signature", &MachineProfile::installStarterSignature, parseSignatureText,
                   signatureText),
    choice("colours", &MachineProfile::colours,
           std::array<std::pair<const char*, ColourChoice>, 3>{
               {{"auto", ColourChoice::Auto}, {"colour", ColourChoice::Colour}, {"mono", ColourChoice::Mono}}}),
};

// A key of fixed drives only: floppies leave it out of the file.
Field<DriveProfile> fixedOnly(Field<DriveProfile> field) {
  // The old function is copied out first because the new one, which takes its place in the same
  // field, has to call it. Only writing is narrowed; a floppy section that holds such a key is
  // still read.
  auto format = field.format;
  field.format = [format](const DriveProfile& d) -> std::optional<std::string> {
    if (d.type != DriveType::Fixed) return std::nullopt;
    return format(d);
  };
  return field;
}

const std::vector<Field<DriveProfile>> kDriveFields = {
    choice(
        "type", &DriveProfile::type,
        std::array<std::pair<const char*, DriveType>, 2>{{{"fixed", DriveType::Fixed}, {"floppy", DriveType::Floppy}}}),
    fixedOnly(size("capacity", &DriveProfile::capacityBytes)),
    fixedOnly(flag("write_protected", &DriveProfile::writeProtected)),
    {"disk",
     [](DriveProfile& d, std::string_view v) {
       // An empty name is let through, since it means a drive with no disk in it.
       if (!v.empty() && !isValidDiskName(std::string(v))) return false;
       d.disk = std::string(v);
       return true;
     },
     [](const DriveProfile& d) -> std::optional<std::string> {
       // An empty floppy drive still writes its key, with nothing after it; only fixed drives
       // leave the key out.
       if (d.type != DriveType::Floppy) return std::nullopt;
       return d.disk;
     }},
    fixedOnly(text("label", &DriveProfile::label)),
};

const std::vector<Field<DiskProfile>> kDiskFields = {
    text("label", &DiskProfile::label),
    size("capacity", &DiskProfile::capacityBytes),
    flag("write_protected", &DiskProfile::writeProtected),
};

const std::vector<Field<PrinterPortProfile>> kPrinterFields = {
    text("output", &PrinterPortProfile::output),
    text("command", &PrinterPortProfile::command),
    text("pdf", &PrinterPortProfile::pdf),
    flag("out_of_paper", &PrinterPortProfile::outOfPaper),
    flag("offline", &PrinterPortProfile::offline),
    integer("busy_reads", &PrinterPortProfile::busyReads, 0, 1000000),
    flag("time_out", &PrinterPortProfile::timeOut),
    integer("paper_bytes", &PrinterPortProfile::paperBytes, 0, 100000000),
};

// The port counts from 0 and so stays within the three entries of MachineProfile::printers.
// Sub-types other than 0 and 2 can be stored, but printerDriverCodes has no codes for them.
const std::vector<Field<PrinterSettings>> kPrinterSettingsFields = {
    text("driver", &PrinterSettings::driverName),
    integer("port", &PrinterSettings::biosPort, 0, 2),
    flag("line_feed", &PrinterSettings::lineFeed),
    integer("ascii_subtype", &PrinterSettings::asciiSubtype, 0, 255),
};

const std::vector<Field<FaultPlan>> kFaultFields = {
    driveSet("write_protected", &FaultPlan::writeProtected),
    driveSet("not_ready", &FaultPlan::notReady),
    driveSet("unreadable", &FaultPlan::unreadable),
    {"free_bytes",  // "C:1000 A:0"
     [](FaultPlan& plan, std::string_view v) {
       // Gathered apart, like the drive sets, so that one bad item discards the whole text. A
       // letter given twice keeps its last size.
       std::map<char, std::uint64_t> free;
       while (!v.empty()) {
         auto end = v.find(' ');
         // Without a further blank, end is npos: the item is then the whole rest, and the next
         // line empties v to end the loop.
         std::string_view item = v.substr(0, end);
         v = end == std::string_view::npos ? std::string_view() : v.substr(end + 1);
         // Doubled blanks give empty items, which are passed over.
         if (item.empty()) continue;
         // The size starts after the letter and the colon and may have a suffix: "C:360K" gives C
         // 368640 bytes. "C:" alone has no size and is refused.
         auto bytes = item.size() > 2 ? parseSize(item.substr(2)) : std::nullopt;
         if (!isDriveLetter(item[0]) || item[1] != ':' || !bytes) return false;
         free[item[0]] = *bytes;
       }
       plan.freeBytes = free;
       return true;
     },
     [](const FaultPlan& plan) -> std::optional<std::string> {
       std::string text;
       // Written as plain bytes in letter order, so "C:360K A:0" comes back as "A:0 C:368640".
       for (auto [letter, bytes] : plan.freeBytes)
         text += (text.empty() ? "" : " ") + std::string(1, letter) + ":" + std::to_string(bytes);
       if (text.empty()) return std::nullopt;
       return text;
     }},
    optionalCount("fail_write_number", &FaultPlan::failWriteNumber),
    optionalCount("cut_after_writes", &FaultPlan::cutAfterWrites),
};

}  // namespace

std::string signatureText(const std::array<std::uint8_t, 8>& signature) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : signature) {
    // The high half of the byte goes first, so 0x4B becomes "4B" and the eight bytes always make
    // the 16 characters that parseSignatureText asks for.
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

std::optional<std::array<std::uint8_t, 8>> parseSignatureText(std::string_view value) {
  // An empty text ends here too, and optionalValued then clears the signature.
  if (value.size() != 16) return std::nullopt;
  std::array<std::uint8_t, 8> signature{};
  for (std::size_t i = 0; i < 8; ++i) {
    // The prefix makes parseInteger read the pair as hexadecimal, so "10" is 16 and not ten.
    // Lower-case digits are read as well, though signatureText writes capitals.
    auto byte = parseInteger("0x" + std::string(value.substr(2 * i, 2)));
    if (!byte) return std::nullopt;
    signature[i] = static_cast<std::uint8_t>(*byte);
  }
  return signature;
}

bool isValidDosDateText(std::string_view value) {
  int year = 0, month = 0, day = 0;
  char tail = 0;
  std::string copy(value);
  // As with the time, a count of exactly 3 shows that nothing follows the day.
  if (value.size() != 10 || std::sscanf(copy.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) return false;
  // DOS counts its dates from 1980. Month and day must be known to be positive before the casts to
  // unsigned below; the upper limit of the day is left to the calendar check.
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1) return false;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // Knows the length of each month and the leap years: 1988-02-29 passes, while 1987-02-29 and
  // 1988-04-31 do not.
  return date.ok();
}

// The views point into tables that are filled when the program starts, so the static initialisers
// of other source files must not call these functions: the tables may still be empty then.
std::span<const Field<MachineProfile>> machineFields() { return kMachineFields; }
std::span<const Field<DriveProfile>> driveFields() { return kDriveFields; }
std::span<const Field<DiskProfile>> diskFields() { return kDiskFields; }
std::span<const Field<PrinterPortProfile>> printerFields() { return kPrinterFields; }
std::span<const Field<PrinterSettings>> printerSettingsFields() { return kPrinterSettingsFields; }
std::span<const Field<FaultPlan>> faultFields() { return kFaultFields; }

}  // namespace kestril::profileini
