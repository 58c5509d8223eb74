/*
 * Converts between the text of machine.ini and a MachineProfile. When reading, a bracketed line
 * makes openSection pick or create the record it names and bind it to its key table; the lines
 * below it go through that Section's two functions until the next header. Writing walks the same
 * tables through writeSection, section by section in a fixed order. Values are stored in the
 * caller's profile as they are read, so a failure part way leaves the earlier lines applied.
 */
#include "platform/machine/profile_ini.h"

#include <cctype>

#include "platform/machine/profile_fields.h"

namespace kestril::profileini {

namespace {

// formatProfileText puts this block at the top of its output. Each line starts with "#", so
// parseProfileText skips the block when the text is read back. Nothing ties it to the key tables:
// a key added there has to be described here by hand.
constexpr const char* kCommentBlock = R"(# Kestril machine profile: one emulated PC.
#
# The folder holding this file is the machine: C/ is drive C: (any fixed
# drive X: is the folder X/), and each floppy disk is a folder under
# disks/. This file describes the whole machine: a drive, disk or printer
# it does not list does not exist. Lines starting with "#" or ";" are
# comments. The machine rewrites this file when a disk is inserted or
# labelled; comments other than this block are not kept.
#
# [machine]
#   kind = varnel | pc           varnel: the Varnel PC (BIOS model FFh), else a plain AT
#   memory_kb, free_memory_kb    BIOS memory size and what a program may allocate
#   dos_version = 3.30           DOS major.minor
#   desktop_version              the desktop kernel version number (40 = 4.0)
#   desktop_config_word          bit 1: the desktop started from its own startup disk
#   environment_flags            bit 1 clear: the run-time version of the desktop
#   video_driver_kind            the desktop's current video driver kind (0, 4 or 6)
#   video_driver_name            the driver name in the desktop's video-driver record
#   files                        the FILES= value of CONFIG.SYS (handles in all)
#   user_components              fonts, cursors and windows the desktop will create
#   date = YYYY-MM-DD            a fixed date (left out: the host's date)
#   time = HH:MM:SS              a fixed time of day (left out: the host's clock)
#   program_directory            where the machine's programs are linked, C:\KESTRIL
#   install_starter_signature    16 hex digits behind interrupt FCh (left out: none)
#   colours = auto | colour | mono   the terminal's screen: auto is in colour unless the
#                                terminal has none or NO_COLOR is set; mono never
# [drive X]
#   type = fixed | floppy
#   capacity = bytes, or with K / M (fixed drives; a floppy has its disk's)
#   write_protected = yes | no   (fixed drives)
#   label                        the volume label (fixed drives)
#   disk = NAME                  the disk in a floppy drive (empty: no disk)
# [disk NAME]                    the folder disks/NAME
#   label, capacity, write_protected
# [printer LPT1] (LPT2, LPT3)
#   output = FILE                appended to; relative to this folder
#   command = COMMAND            or: a host command that reads the printout on
#                                its standard input (run in this folder; what
#                                it writes goes to LPTn.LOG here)
#   pdf = FILE                   or: the PDF printer, each job written as FILE
#   out_of_paper, offline = yes | no
#   busy_reads = N               the printer is busy for N status reads a job
#   time_out = yes | no          every byte sent times out
#   paper_bytes = N              the paper runs out after N bytes a job
# [printer-settings]             the desktop's printer settings
#   driver, port (0 = LPT1), line_feed = yes | no, ascii_subtype
# [environment]
#   NAME = VALUE                 the DOS environment (PTRESCFG, PTCONFIG, ...)
# [faults]                       faults every program starts with
#   write_protected, not_ready, unreadable = drive letters ("AC")
#   free_bytes = C:1000 A:0      free space left on a drive
#   fail_write_number = K        the K-th write fails with a write fault
#   cut_after_writes = K         the power goes after K more writes
)";

// The result is a view into the caller's buffer, not a copy. The casts matter because isspace is
// undefined for negative values, which a plain char above 7Fh may have. A carriage return counts
// as space, so lines ending in CR LF read the same as plain ones.
std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The record a section's keys go into, with its key table.
struct Section {
  // Call it only for a key that `knows` accepted: the version made by sectionOf uses the lookup
  // result without testing it.
  std::function<bool(std::string_view key, std::string_view value)> set;  // false: bad value
  std::function<bool(std::string_view key)> knows;
};

// Hides the record's type behind two functions, so the parser handles all sections alike. The
// record is held by reference and the table as a span, so both must outlive the Section and the
// record must not move meanwhile.
template <typename Record>
Section sectionOf(Record& record, std::span<const Field<Record>> fields) {
  // Keys match exactly, including case: "Label" does not find "label".
  auto find = [fields](std::string_view key) -> const Field<Record>* {
    for (const auto& field : fields)
      if (key == field.key) return &field;
    return nullptr;
  };
  return {[&record, find](std::string_view key, std::string_view value) { return find(key)->parse(record, value); },
          [find](std::string_view key) { return find(key) != nullptr; }};
}

// The zero-based index into the profile's printers: "LPT1" gives 0 and "LPT3" gives 2. "LPT4" and
// "lpt1" give nullopt.
std::optional<int> printerPort(std::string_view name) {
  if (name.size() == 4 && name.starts_with("LPT") && name[3] >= '1' && name[3] <= '3') return name[3] - '1';
  return std::nullopt;
}

// Refuses an empty name, as in the line "= X", and one with a space inside, as in "MY VAR = X".
// The parser then reports either as an unknown key.
bool isEnvironmentName(std::string_view name) {
  for (char c : name)
    if (c == '=' || std::isspace(static_cast<unsigned char>(c))) return false;
  return !name.empty();
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// Opens the section named by a "[...]" line; nullopt for one it does not know.
std::optional<Section> openSection(std::string_view header, MachineProfile& profile) {
  // With no space, find returns npos and substr takes the whole header as the name. "drive c"
  // splits into "drive" and "c".
  const auto space = header.find(' ');
  const std::string_view name = header.substr(0, space);
  const std::string_view argument = space == std::string_view::npos ? "" : trim(header.substr(space + 1));
  if (name == "machine" && argument.empty()) return sectionOf(profile, machineFields());
  if (name == "printer-settings" && argument.empty())
    return sectionOf(profile.printerSettings, printerSettingsFields());
  if (name == "faults" && argument.empty()) return sectionOf(profile.faults, faultFields());
  // Either case of the letter is taken, but the record is filed under the capital, so [drive c]
  // and [drive C] are the same drive.
  if (name == "drive" && argument.size() == 1 && std::isalpha(static_cast<unsigned char>(argument[0]))) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(argument[0])));
    // Indexing creates the drive, so the header alone is enough to make it exist. A second section
    // for the same letter goes on filling the same record.
    DriveProfile& drive = profile.drives[letter];
    drive.letter = letter;
    return sectionOf(drive, driveFields());
  }
  if (name == "disk" && isValidDiskName(std::string(argument))) {
    DiskProfile& disk = profile.disks[std::string(argument)];
    // Done before the section's keys are read, so a label line replaces the default. If the
    // section is repeated, a label already set is kept.
    if (disk.label.empty()) disk.label = defaultDiskLabel(std::string(argument));
    return sectionOf(disk, diskFields());
  }
  if (name == "printer" && printerPort(argument))
    return sectionOf(profile.printers[static_cast<std::size_t>(*printerPort(argument))], printerFields());
  if (name == "environment" && argument.empty())
    return Section{[&profile](std::string_view key, std::string_view value) {
                     // Names are stored in capitals, so "Path" and "PATH" are one variable and the
                     // later line wins.
                     profile.environment[upper(key)] = std::string(value);
                     return true;
                   },
                   isEnvironmentName};
  return std::nullopt;
}

// The header is written even when each key is left out, because for a drive or disk the header
// itself says that it exists.
template <typename Record>
void writeSection(std::string& out, const std::string& header, const Record& record,
                  std::span<const Field<Record>> fields) {
  out += "\n[" + header + "]\n";
  for (const auto& field : fields)
    if (auto value = field.format(record)) out += std::string(field.key) + " = " + *value + "\n";
}

}  // namespace

// Sections may come in any order and may repeat; a repeated key is simply parsed again into the
// same record. Reading stops at the first problem.
std::optional<std::string> parseProfileText(std::string_view text, MachineProfile& profile) {
  std::optional<Section> section;
  std::string sectionName;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    // The last line may lack its newline. That case needs its own branch: npos + 1 wraps to 0, so
    // substr would return the same text and the loop would not end.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and comments are skipped, so the number agrees with what an
    // editor shows.
    const std::string where = "line " + std::to_string(++lineNumber) + ": ";
    // Only the first character marks a comment. In "label = A # B" the value is "A # B".
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      // This also refuses a lone "[", so the line has at least two characters when size() - 2 is
      // taken below.
      if (line.back() != ']') return where + "a section name must end with \"]\"";
      sectionName = std::string(trim(line.substr(1, line.size() - 2)));
      section = openSection(sectionName, profile);
      if (!section) return where + "unknown section [" + sectionName + "]";
      continue;
    }
    // The first "=" divides the line, so a value may contain more of them: "OPTS = A=B" gives the
    // key "OPTS" and the value "A=B".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return where + "expected \"key = value\"";
    if (!section) return where + "a key before the first [section]";
    const std::string_view key = trim(line.substr(0, equals)), value = trim(line.substr(equals + 1));
    // This test must come before `set`, which relies on the key being in the table.
    if (!section->knows(key)) return where + "unknown key \"" + std::string(key) + "\" in [" + sectionName + "]";
    if (!section->set(key, value))
      return where + "bad value \"" + std::string(value) + "\" for " + std::string(key) + " in [" + sectionName + "]";
  }
  return std::nullopt;
}

// Environment lines are written without a key table, since their names are free. The other
// sections go through the tables that parseProfileText reads with.
std::string formatProfileText(const MachineProfile& profile) {
  std::string out = kCommentBlock;
  writeSection(out, "machine", profile, machineFields());
  for (const auto& [letter, drive] : profile.drives)
    writeSection(out, std::string("drive ") + letter, drive, driveFields());
  for (const auto& [name, disk] : profile.disks) writeSection(out, "disk " + name, disk, diskFields());
  for (std::size_t port = 0; port < profile.printers.size(); ++port) {
    const PrinterPortProfile& printer = profile.printers[port];
    // A port that equals a default record gets no section. The others are numbered from 1, the
    // reverse of printerPort: index 0 is written as LPT1.
    if (printer != PrinterPortProfile{})
      writeSection(out, "printer LPT" + std::to_string(port + 1), printer, printerFields());
  }
  writeSection(out, "printer-settings", profile.printerSettings, printerSettingsFields());
  out += "\n[environment]\n";
  for (const auto& [name, value] : profile.environment) out += name + " = " + value + "\n";
  writeSection(out, "faults", profile.faults, faultFields());
  return out;
}

}  // namespace kestril::profileini
