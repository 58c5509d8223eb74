#pragma once
// The video id in the desktop environment's configuration file VAVER.CFG:
// the byte 13 places after the first "vev_config" (any case) of the file.
// Nothing else of the file is read for meaning or changed.
//
// Only the first kMostConfigBytes bytes of the file are looked at: a
// longer file keeps everything beyond them as it is, and a mark whose id
// byte would lie beyond them, or beyond the end of the file, counts as no
// mark.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestril {
class Dos;
class Machine;
}  // namespace kestril

namespace kestril::ptvid {

inline constexpr std::size_t kMostConfigBytes = 200;
inline constexpr std::string_view kConfigMark = "vev_config";
inline constexpr std::size_t kIdAfterMark = 13;
inline constexpr std::string_view kConfigName = "vaver.cfg";
// The environment variables whose directory lists are searched, in order.
inline constexpr std::string_view kSearchVariables[] = {"PTRESCFG", "PTCONFIG"};

// `path` with a backslash that doubles the first one taken out
// ("C:\\PANTILE\vaver.cfg" becomes "C:\PANTILE\vaver.cfg").
[[nodiscard]] std::string singleFirstBackslash(std::string path);

// The path of the first vaver.cfg in the directories (";" between them)
// of PTRESCFG, then of PTCONFIG; nothing when none has one.
[[nodiscard]] std::optional<std::string> get_cfg_path(Machine& machine);

// Up to kMostConfigBytes bytes from the start of the open file.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> read_cfg_file(Dos& dos, int handle);

// Writes `id` at the mark + 13; false, leaving `buffer` as it was, when it
// has no mark or the id byte lies beyond it.
[[nodiscard]] bool set_video_id(std::vector<std::uint8_t>& buffer, std::uint8_t id);

// Writes the whole buffer back over the start of the open file.
[[nodiscard]] bool write_cfg_file(Dos& dos, int handle, const std::vector<std::uint8_t>& buffer);

// Stores `id` in the file at `path`: open for update, read, mark, write
// back, close. False when the file cannot be used or has no mark.
[[nodiscard]] bool storeInConfigFile(Dos& dos, const std::string& path, std::uint8_t id);

}  // namespace kestril::ptvid
