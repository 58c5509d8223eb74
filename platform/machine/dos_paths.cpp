/*
 * Turns DOS path text into a drive and a list of upper-case 8.3 elements, then finds the host
 * entry those elements name. parse works on text alone and settles the current directory, "." and
 * ".."; lookup then walks the host folders from the drive's root, one element at a time, through
 * findChild. Links met on the way go through classifyLink, which decides whether they may be
 * followed. Host names and typed names have separate rules: a typed name that is too long is cut,
 * while a host name that is too long has no DOS name.
 */
#include "platform/machine/dos_paths.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/machine/machine_files.h"

namespace kestril::dospath {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kForbidden = "\"*+,/:;<=>?[\\]| ";

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string upper(std::string_view text) {
  std::string result(text);
  // Changes ASCII letters alone, whatever the locale; other bytes stay as they are.
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

bool isNameCharacter(char c, bool wildcards) {
  // Bytes from 0x80 up are allowed in names. Where char is signed they would be negative without
  // the cast and fail the test for control characters.
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F) return false;
  if (wildcards && (c == '*' || c == '?')) return true;
  return kForbidden.find(c) == std::string_view::npos;
}

bool allNameCharacters(std::string_view text, bool wildcards) {
  return std::all_of(text.begin(), text.end(), [wildcards](char c) { return isNameCharacter(c, wildcards); });
}

// `path` lies inside `root` (both canonical) or is the root itself.
bool isInside(const fs::path& path, const fs::path& root) {
  // Compares whole path components, not characters, so "/disks/c2" does not count as inside
  // "/disks/c".
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

}  // namespace

std::optional<fs::directory_entry> findChild(const fs::path& folder, const std::string& dosName) {
  std::error_code failure;
  const fs::directory_entry exact(folder / dosName, failure);
  // is_symlink is asked first because a link with a missing target does not "exist", yet it is an
  // entry and must be classified.
  if (exact.is_symlink(failure) || exact.exists(failure)) return exact;
  std::optional<fs::directory_entry> found;
  for (const auto& entry : fs::directory_iterator(folder, failure)) {
    const std::string name = entry.path().filename().string();
    // Several host names can share one DOS name. The smallest is taken, so of "Notes.txt" and
    // "notes.txt" it is "Notes.txt", in whatever order the host lists them.
    if (dosNameOf(name) == dosName && (!found || name < found->path().filename().string())) found = entry;
  }
  return found;
}

std::optional<std::string> normalizeElement(std::string_view element, bool wildcards) {
  const auto dot = element.find('.');
  const std::string_view base = element.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : element.substr(dot + 1);
  if (base.empty() || extension.find('.') != std::string_view::npos) return std::nullopt;
  if (!allNameCharacters(base, wildcards) || !allNameCharacters(extension, wildcards)) return std::nullopt;
  // Parts that are too long are cut, not refused: "longfilename.text" becomes "LONGFILE.TEX". A
  // dot with nothing after it is dropped.
  const std::string name = upper(base.substr(0, 8));
  return extension.empty() ? name : name + "." + upper(extension.substr(0, 3));
}

std::optional<std::string> dosNameOf(std::string_view hostName) {
  const auto dot = hostName.find('.');
  const std::string_view base = hostName.substr(0, dot);
  // Nothing is cut here: a cut name could stand for several host files. "readme.md" gives
  // "README.MD", while "index.html" has no DOS name.
  if (base.empty() || base.size() > 8) return std::nullopt;
  if (dot != std::string_view::npos) {
    const std::string_view extension = hostName.substr(dot + 1);
    if (extension.empty() || extension.size() > 3 || !allNameCharacters(extension, false)) return std::nullopt;
  }
  if (!allNameCharacters(base, false)) return std::nullopt;
  return upper(hostName);
}

std::optional<std::string> deviceName(std::string_view element) {
  static constexpr std::array<std::string_view, 7> kDevices = {"CON", "NUL", "PRN", "AUX", "LPT1", "LPT2", "LPT3"};
  // The extension is ignored, so "nul.txt" names the NUL device.
  const std::string base = upper(element.substr(0, element.find('.')));
  for (std::string_view device : kDevices)
    if (base == device) return std::string(device);
  return std::nullopt;
}

std::string DosPath::directoryText() const {
  std::string text;
  // The separator goes between elements only, so the root gives an empty text and text() gives
  // "C:\".
  for (const auto& element : elements) text += (text.empty() ? "" : "\\") + element;
  return text;
}

std::string DosPath::text() const { return std::string(1, drive) + ":\\" + directoryText(); }

DosResult<DosPath> parse(std::string_view path, char currentDrive,
                         const std::function<std::string(char drive)>& currentDirectory, bool wildcardLast) {
  DosPath result;
  result.drive = currentDrive;
  // The drive letter is taken off first, so "D:DATA" starts from the current directory of D, not
  // from that of the current drive.
  if (path.size() >= 2 && path[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(path[0]))) return DosResult<DosPath>::failure(DosError::InvalidDrive);
    result.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    path.remove_prefix(2);
  }
  if (!path.empty() && isSeparator(path.front())) {
    path.remove_prefix(1);
  } else {
    // The leading backslash makes the inner call absolute, so the recursion goes one level deep.
    auto start = parse(std::string("\\") + currentDirectory(result.drive), result.drive, currentDirectory);
    if (!start.ok()) return start;
    result.elements = start.value.elements;
  }
  // One closing separator is allowed, so "C:\DATA\" names DATA.
  if (!path.empty() && isSeparator(path.back())) path.remove_suffix(1);
  while (!path.empty()) {
    const auto end = std::find_if(path.begin(), path.end(), isSeparator);
    const std::string_view part(path.data(), static_cast<std::size_t>(end - path.begin()));
    const bool last = end == path.end();
    path.remove_prefix(last ? path.size() : part.size() + 1);
    if (part == ".") continue;
    if (part == "..") {
      // ".." in the root stays in the root, so no path can climb above the drive.
      if (!result.elements.empty()) result.elements.pop_back();
      continue;
    }
    // An empty part, from two separators in a row, is an error. Wildcards pass in the last part
    // alone, and there only if the caller allows them.
    auto name = part.empty() ? std::nullopt : normalizeElement(part, last && wildcardLast);
    // The error tells which part was bad: the last one is a missing file, an earlier one a missing
    // path.
    if (!name) return DosResult<DosPath>::failure(last ? DosError::FileNotFound : DosError::PathNotFound);
    result.elements.push_back(*name);
  }
  return {result};
}

LinkKind classifyLink(const fs::path& link, const fs::path& canonicalRoot) {
  std::error_code failure;
  // Follows a chain of links to its end. It fails for a missing target or a loop, and such links
  // are refused.
  const fs::path target = fs::canonical(link, failure);
  if (failure) return LinkKind::Refused;
  if (isInside(target, canonicalRoot)) return LinkKind::Inside;
  if (isMachineFile(target)) return LinkKind::LinkedProgram;
  return LinkKind::Refused;
}

DosResult<HostEntry> lookup(const fs::path& driveRoot, const std::vector<std::string>& elements) {
  std::error_code failure;
  if (!fs::is_directory(driveRoot, failure)) return DosResult<HostEntry>::failure(DosError::PathNotFound);
  // Entries below the root are found by name, so they lie inside it; only a
  // link needs the root resolved, to tell where the link leads.
  std::optional<fs::path> root;
  HostEntry entry{fs::absolute(driveRoot, failure), true, true, false};
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const bool last = i + 1 == elements.size();
    if (!entry.isDirectory) return DosResult<HostEntry>::failure(DosError::PathNotFound);
    auto child = findChild(entry.path, elements[i]);
    if (!child) {
      if (!last) return DosResult<HostEntry>::failure(DosError::PathNotFound);
      // A missing last element is a success with `exists` false: create needs the host path where
      // the new file belongs.
      return {HostEntry{entry.path / elements[i], false, false, false}};
    }
    fs::path host = child->path();
    if (child->is_symlink(failure)) {
      if (!root) root = fs::canonical(driveRoot, failure);
      switch (classifyLink(host, *root)) {
        // The walk goes on from the resolved path, so later elements are looked up in the real
        // folder.
        case LinkKind::Inside: host = fs::canonical(host, failure); break;
        case LinkKind::LinkedProgram:
          if (!last) return DosResult<HostEntry>::failure(DosError::PathNotFound);
          // Keeps the path of the link, not of its target, so that create unlinks the link and
          // leaves the program alone.
          return {HostEntry{host, true, false, true}};
        case LinkKind::Refused: return DosResult<HostEntry>::failure(DosError::AccessDenied);
      }
    }
    // is_directory follows links, so a link to a folder inside the drive can be walked through
    // like a folder.
    entry = HostEntry{host, true, child->is_directory(failure), false};
  }
  return {entry};
}

}  // namespace kestril::dospath
