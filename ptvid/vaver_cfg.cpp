/*
 * Finds the configuration file through two environment variables and changes one byte of it in
 * place. storeInConfigFile drives the update on a single open handle: the start of the file is
 * read into a buffer, the id is set there, and the same bytes are written back over the start.
 * get_cfg_path is a separate step that supplies the path.
 */
#include "ptvid/vaver_cfg.h"

#include <algorithm>

#include "platform/machine/dos.h"
#include "platform/machine/machine.h"

namespace kestril::ptvid {

namespace {

char lower(std::uint8_t c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

std::optional<std::size_t> findMark(const std::vector<std::uint8_t>& buffer) {
  // Only the file's byte is folded, so kConfigMark has to stay in lower case.
  const auto found = std::search(buffer.begin(), buffer.end(), kConfigMark.begin(), kConfigMark.end(),
                                 [](std::uint8_t byte, char mark) { return lower(byte) == mark; });
  if (found == buffer.end()) return std::nullopt;
  return static_cast<std::size_t>(found - buffer.begin());
}

std::vector<std::string> directoriesOf(std::string_view list) {
  std::vector<std::string> directories;
  std::size_t start = 0;
  while (start <= list.size()) {
    // Without a further ";" the end becomes the list's size, and end + 1 then stops the loop.
    // Empty items are dropped, so "A:;;C:\X" gives two directories and get_cfg_path can call
    // back() on each.
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (end > start) directories.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return directories;
}

bool isFile(Dos& dos, const std::string& path) {
  const auto attributes = dos.attributes(path);
  return attributes.ok() && (attributes.value & fileattr::Directory) == 0;
}

}  // namespace

std::string singleFirstBackslash(std::string path) {
  const auto first = path.find('\\');
  if (first != std::string::npos && first + 1 < path.size() && path[first + 1] == '\\') path.erase(first + 1, 1);
  return path;
}

std::optional<std::string> get_cfg_path(Machine& machine) {
  for (const std::string_view variable : kSearchVariables) {
    const auto list = machine.environmentVariable(variable);
    if (!list) continue;
    for (const std::string& directory : directoriesOf(*list)) {
      // A bare "A:" gets no backslash and so names the current directory of that drive.
      const bool endsInSeparator = directory.back() == '\\' || directory.back() == ':';
      const std::string path =
          singleFirstBackslash(directory + (endsInSeparator ? "" : "\\") + std::string(kConfigName));
      if (isFile(machine.dos(), path)) return path;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read_cfg_file(Dos& dos, int handle) {
  std::vector<std::uint8_t> buffer(kMostConfigBytes);
  std::size_t filled = 0;
  // A read may deliver less than asked, so reading goes on until the buffer is full or a read
  // gives 0.
  while (filled < buffer.size()) {
    const auto count = dos.read(handle, std::span(buffer).subspan(filled));
    if (!count.ok()) return std::nullopt;
    if (count.value == 0) break;
    filled += count.value;
  }
  buffer.resize(filled);
  return buffer;
}

bool set_video_id(std::vector<std::uint8_t>& buffer, std::uint8_t id) {
  const auto mark = findMark(buffer);
  // A mark at offset 0 needs at least 14 bytes; in a full buffer of 200 the mark can start no
  // later than 186.
  if (!mark || *mark + kIdAfterMark >= buffer.size()) return false;
  buffer[*mark + kIdAfterMark] = id;
  return true;
}

bool write_cfg_file(Dos& dos, int handle, const std::vector<std::uint8_t>& buffer) {
  // Reading has moved the file position, so it goes back to the start before the write.
  if (!dos.seek(handle, 0, SeekOrigin::Start).ok()) return false;
  const auto written = dos.write(handle, buffer);
  return written.ok() && written.value == buffer.size();
}

bool storeInConfigFile(Dos& dos, const std::string& path, std::uint8_t id) {
  const auto handle = dos.open(path, OpenMode::ReadWrite);
  if (!handle.ok()) return false;
  auto buffer = read_cfg_file(dos, handle.value);
  const bool stored = buffer && set_video_id(*buffer, id) && write_cfg_file(dos, handle.value, *buffer);
  // Closed whichever step above failed; a failing close also makes the result false.
  const bool closed = dos.close(handle.value).ok();
  return stored && closed;
}

}  // namespace kestril::ptvid
