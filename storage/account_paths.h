#pragma once
// Paths of data directories and accounts, as DOS texts ("C:\DATA",
// "C:\", "A:").
#include <string>
#include <string_view>

namespace kestril {

// `directory` and `name` with one "\" between them ("C:" + "X" is "C:X",
// the current directory of drive C).
[[nodiscard]] std::string joinPath(std::string_view directory, std::string_view name);

// The directory part of an account's base path: up to its last "\", the
// root keeping its "\"; a name without directory gets the drive of
// `dataDirectory`.
[[nodiscard]] std::string directoryOfBasePath(std::string_view basePath, std::string_view dataDirectory);

// A typed account text split into what leads up to the name and the name
// itself ("C:\DATA\HOME" gives "C:\DATA" and "HOME", "A:HOME" gives "A:"
// and "HOME", "C:\HOME" gives "C:\" and "HOME"); no directory for a bare name.
struct SplitName {
  std::string directory;
  std::string name;
};
[[nodiscard]] SplitName splitTypedName(std::string_view text);

// The drive letter of a text that starts with "X:", else 0.
[[nodiscard]] char leadingDrive(std::string_view text);

}  // namespace kestril
