#pragma once
// Reading a data directory through DOS: its K.DIR and the names of its
// account data files. Nothing is written and no data file is opened.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "duewatch/directory_entries.h"

namespace kestril {
class Dos;
}

namespace kestril::duewatch {

// `directory` joined with `name`: trailing blanks of the directory are cut,
// and a "\" goes between unless the directory is empty or ends in ":" or "\".
[[nodiscard]] std::string joinPath(std::string_view directory, std::string_view name);

// Up to `most` bytes from the start of the file at `path`, opened read-only;
// nullopt when it cannot be opened. A read error ends the bytes early, as
// the end of the file would.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readFileStart(Dos& dos, const std::string& path,
                                                                     std::size_t most);

// The accounts of `directory` that have a data file, with their K.DIR
// dates (see accountsWithDataFiles). A missing K.DIR counts as empty.
[[nodiscard]] std::vector<AccountDates> scanDataDirectory(Dos& dos, std::string_view directory);

}  // namespace kestril::duewatch
