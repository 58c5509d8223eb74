#pragma once
// DOS path rules: 8.3 names, drive letters, "." and "..", and finding the
// host entry a DOS name stands for inside a drive's folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/dos_types.h"

namespace kestril::dospath {

// One path element as DOS keeps it: upper case, the base cut to 8
// characters and the extension to 3. nullopt for a name DOS refuses
// (empty base, two dots, a forbidden character); "*" and "?" are allowed
// only when `wildcards` is set.
std::optional<std::string> normalizeElement(std::string_view element, bool wildcards);

// The DOS name of a host entry, or nullopt when the host name is not a
// valid 8.3 name as it stands (such entries are invisible to DOS).
std::optional<std::string> dosNameOf(std::string_view hostName);

// The device a name stands for ("CON", "NUL", "PRN", "AUX", "LPT1".."LPT3";
// any extension is ignored), or nullopt.
std::optional<std::string> deviceName(std::string_view element);

struct DosPath {
  char drive = 'C';
  std::vector<std::string> elements;  // from the root, normalized
  std::string directoryText() const;  // "KESTRIL\DATA"
  std::string text() const;           // "C:\KESTRIL\DATA"
};

// Parses `path` relative to the current drive and that drive's current
// directory (given as "KESTRIL\DATA"). A ".." at the root stays there.
// Errors: PathNotFound (a bad directory element), FileNotFound (a bad last
// element; wildcards allowed there when `wildcardLast`).
DosResult<DosPath> parse(std::string_view path, char currentDrive,
                         const std::function<std::string(char drive)>& currentDirectory, bool wildcardLast = false);

// The host entry found for a DOS path inside a drive's folder.
struct HostEntry {
  std::filesystem::path path;  // the entry, or where a new one would be made (upper-case name)
  bool exists = false;
  bool isDirectory = false;
  // A link to one of the machine's own files (outside the drive):
  // readable, never written through.
  bool linkedProgram = false;
};

// The host entry in `folder` whose DOS name is `dosName`, links included:
// the upper-case name itself when it is there, else the first entry (in
// name order) whose name matches it regardless of case. The entry keeps
// its type as found, so that asking it costs no further look.
std::optional<std::filesystem::directory_entry> findChild(const std::filesystem::path& folder,
                                                          const std::string& dosName);

enum class LinkKind : std::uint8_t { Inside, LinkedProgram, Refused };

// How DOS may treat the symbolic link `link` found in a drive whose folder
// is `canonicalRoot`: followed when its target lies inside the drive, read
// as a machine program when it is one of the machine's files
// (machine_files.h), refused otherwise (so no path leaves the drive).
LinkKind classifyLink(const std::filesystem::path& link, const std::filesystem::path& canonicalRoot);

// Looks `elements` up under `driveRoot`, each element matched
// case-insensitively against the visible host names. Errors: PathNotFound
// when a directory on the way is missing, AccessDenied for a link that
// leaves the drive. A missing last element is not an error (exists false).
DosResult<HostEntry> lookup(const std::filesystem::path& driveRoot, const std::vector<std::string>& elements);

}  // namespace kestril::dospath
