// find-first / find-next: wildcard matching as DOS does it, on the
// eleven-character name-and-extension form.
#include <algorithm>

#include "platform/machine/dos_entries.h"
#include "platform/machine/dos_impl.h"

namespace kestril {

namespace fs = std::filesystem;

namespace {

// Entries with one of these bits are listed if the caller asks for that bit. Read-only and archive
// are left out, so they hide nothing.
constexpr std::uint8_t kSpecialBits = fileattr::Hidden | fileattr::System | fileattr::Directory;

// "K.PTA" -> "K       PTA"; "*.KCH" -> "????????KCH". A "*" fills the
// rest of its part with "?".
std::string elevenCharacterForm(std::string_view name) {
  // Taken as base and extension, both names would come out as eleven blanks.
  if (name == "." || name == "..") return std::string(name) + std::string(11 - name.size(), ' ');
  const auto dot = name.find('.');
  auto part = [](std::string_view text, std::size_t width) {
    std::string out;
    for (char c : text.substr(0, width)) {
      if (c == '*') break;
      out += c;
    }
    const bool star = text.substr(0, width).find('*') != std::string_view::npos;
    out.resize(width, star ? '?' : ' ');
    return out;
  };
  // Without a dot the extension is blank, so the mask "*" finds just names that have no extension.
  return part(name.substr(0, dot), 8) + part(dot == std::string_view::npos ? "" : name.substr(dot + 1), 3);
}

// Both strings must be eleven characters long. "?" also matches the padding, so "K?.PTA" finds
// "K.PTA".
bool matches(const std::string& mask, const std::string& name) {
  for (std::size_t i = 0; i < 11; ++i)
    if (mask[i] != '?' && mask[i] != name[i]) return false;
  return true;
}

// A volume label as find-first reports it: a dot after the eighth character.
std::string labelEntryName(const std::string& label) {
  // "KESTRILDATA" becomes "KESTRILD.ATA"; a label of up to eight characters stays as it is.
  return label.size() > 8 ? label.substr(0, 8) + "." + label.substr(8) : label;
}

void addEntry(FindState& state, const std::string& name, const HostInfo& info) {
  state.matches.push_back(DirEntry{name, info.attributes, info.size, info.date, info.time});
}

}  // namespace

// Collects every match into `state` at once and hands out the first through findNext. Entries
// created or removed between the calls therefore do not change the listing.
DosResult<DirEntry> Dos::findFirst(std::string_view pattern, std::uint8_t attributes, FindState& state) {
  state = FindState{};
  auto parsed = impl_->parse(pattern, true);
  if (!parsed.ok()) return DosResult<DirEntry>::failure(parsed.error);
  // A pattern that comes down to the root, such as "C:\", has no last element to use as a mask.
  if (parsed.value.elements.empty()) return DosResult<DirEntry>::failure(DosError::NoMoreFiles);
  const std::string mask = elevenCharacterForm(parsed.value.elements.back());
  dospath::DosPath folder = parsed.value;
  folder.elements.pop_back();
  if (auto ready = impl_->guard(folder.drive, Access::Look); !ready.ok())
    return DosResult<DirEntry>::failure(ready.error);
  auto directory = impl_->lookup(folder);
  if (!directory.ok() || !directory.value.exists || !directory.value.isDirectory)
    return DosResult<DirEntry>::failure(DosError::PathNotFound);
  const fs::path& host = directory.value.path;

  if (attributes & fileattr::VolumeLabel) {
    // Asked for the label, DOS gives the label alone (it lives in the root).
    auto label = volumeLabel(folder.drive - 'A');
    if (folder.elements.empty() && label.ok() && !label.value.empty()) {
      // matches reads eleven characters, so a shorter label is filled with blanks first.
      std::string padded = label.value;
      padded.resize(11, ' ');
      if (matches(mask, padded)) {
        // The label carries the date and time of the root directory, or zeros when that cannot be
        // read.
        HostInfo info = hostInfo(directory.value).value_or(HostInfo{});
        info.attributes = fileattr::VolumeLabel;
        addEntry(state, labelEntryName(label.value), info);
      }
    }
    return findNext(state);
  }

  std::vector<std::pair<std::string, dospath::HostEntry>> entries;
  // The root has no "." and ".." entries.
  if (!folder.elements.empty()) {
    entries.push_back({".", directory.value});
    entries.push_back({"..", dospath::HostEntry{host.parent_path(), true, true, false}});
  }
  std::error_code failure;
  const fs::path root = fs::canonical(impl_->profile.driveFolder(folder.drive), failure);
  for (const auto& item : fs::directory_iterator(host, failure)) {
    auto name = dospath::dosNameOf(item.path().filename().string());
    // Host names that are no DOS name, such as "index.html", are left out.
    if (!name) continue;
    dospath::HostEntry entry{item.path(), true, item.is_directory(failure), false};
    if (item.is_symlink(failure)) {
      const dospath::LinkKind kind = dospath::classifyLink(item.path(), root);
      // lookup answers such a link with AccessDenied, so it is not listed either.
      if (kind == dospath::LinkKind::Refused) continue;
      entry.linkedProgram = kind == dospath::LinkKind::LinkedProgram;
    }
    entries.push_back({*name, entry});
  }
  // The host gives entries in no particular order; sorting makes the listing repeatable.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [name, entry] : entries) {
    auto info = hostInfo(entry);
    if (!info || !matches(mask, elevenCharacterForm(name))) continue;
    // Each special bit an entry has must be asked for: a hidden directory needs both Hidden and
    // Directory in `attributes`.
    if ((info->attributes & kSpecialBits & ~attributes) != 0) continue;
    addEntry(state, name, *info);
  }
  return findNext(state);
}

DosResult<DirEntry> Dos::findNext(FindState& state) {
  // `next` stays put at the end, so further calls give the same answer.
  if (state.next >= state.matches.size()) return DosResult<DirEntry>::failure(DosError::NoMoreFiles);
  return {state.matches[state.next++]};
}

}  // namespace kestril
